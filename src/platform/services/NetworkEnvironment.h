#pragma once
// The network the run sees. The settings' "network" switch: "simulated" (the
// default) answers the connectivity probes on loopback, so the game and its
// offline ad network run anywhere without touching the internet; "real"
// leaves the probes to the configured public sites. The "connectivity" group
// holds the probe sites, a reachability override and, simulated, whether the
// internet works.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class Engine;
class LoopbackResponder;

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class NetworkEnvironment : public EngineSystem {
public:
    explicit NetworkEnvironment(Engine& engine);
    ~NetworkEnvironment() override;

    bool simulated() const { return simulated_; }
    // The configured public probe sites ("connectivity.probeSites").
    const std::vector<std::string>& configuredProbeSites() const { return configured_; }
    // The addresses to probe. Simulated: one loopback address per configured
    // site, its path naming the site; the responder starts on first use.
    std::vector<std::string> probeSites();
    // 0 while no responder runs.
    int responderPort() const;

    // Settings "connectivity.reachability" (a name below), else simulated:
    // the local-area network; real: read from the machine.
    NetworkReachability reachability() const { return reachability_; }
    void set_reachability(NetworkReachability r) { reachability_ = r; }
    // The internet works: reachable, and simulated also "connectivity.simulatedOnline".
    // A simulated network that is offline answers every probe with 503.
    bool online() const;
    void set_simulatedOnline(bool online) { simulatedOnline_->store(online); }

    // "NotReachable", "CarrierDataNetwork", "LocalAreaNetwork".
    static const char* ReachabilityName(NetworkReachability r);
    static bool ParseReachability(const std::string& name, NetworkReachability* out);
    // A network interface other than loopback that is up: wireless or wired is
    // the local-area network, a mobile modem the carrier network.
    static NetworkReachability ReadMachineReachability(const std::filesystem::path& sysClassNet = "/sys/class/net");

private:
    bool simulated_;
    std::vector<std::string> configured_;
    NetworkReachability reachability_;
    std::shared_ptr<std::atomic<bool>> simulatedOnline_;
    std::unique_ptr<LoopbackResponder> responder_;
};

}  // namespace engine
