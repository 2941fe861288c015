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
#include <unordered_set>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class Engine;
class LoopbackResponder;

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class NetworkEnvironment : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::NetworkEnvironment;
    explicit NetworkEnvironment(Engine& engine);
    ~NetworkEnvironment() override;

    bool simulated() const { return simulated_; }
    // The public sites the internet checks probe ("connectivity.probeSites"),
    // as configured: whatever answers them, logs and traces name these.
    const std::vector<std::string>& probeSites() const { return probeSites_; }
    // Where a request for `url` goes. Simulated, a probe site is answered by
    // the loopback responder (started on first use) at an address whose path
    // names the site; any other address, and every address of the real
    // network, goes where it says.
    std::string Route(const std::string& url);
    // 0 while no responder runs; the port is the system's choice.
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
    std::vector<std::string> probeSites_;
    // The same sites for Route's look-up: a run may configure many thousands.
    std::unordered_set<std::string> probeSiteSet_;
    NetworkReachability reachability_;
    std::shared_ptr<std::atomic<bool>> simulatedOnline_;
    std::unique_ptr<LoopbackResponder> responder_;
};

}  // namespace engine
