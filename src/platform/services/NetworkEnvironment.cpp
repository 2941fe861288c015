/*
 * Decides from the settings whether the network is simulated and how the machine is reached, and
 * rewrites probe addresses. A reachability setting that parses wins; otherwise a simulated network
 * counts as local area and a real one is read from the machine's interfaces. Route sends simulated
 * probes to a loopback responder created on first use. The online flag is an atomic shared with
 * the responder's thread, so a change shows in its next answer.
 */
#include "platform/services/NetworkEnvironment.h"

#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LoopbackResponder.h"

namespace engine {

namespace {

std::string FirstLine(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// Any network setting other than exactly "real" means simulated, a misspelt one included.
NetworkEnvironment::NetworkEnvironment(Engine& engine)
    : simulated_(engine.settings().GetString("network", "simulated") != "real"),
      simulatedOnline_(std::make_shared<std::atomic<bool>>(engine.settings().GetBool("connectivity.simulatedOnline", true)))
{
    for (const auto& site : engine.settings().Get("connectivity.probeSites").AsArray())
        if (site.isString()) probeSites_.push_back(site.AsString());
    probeSiteSet_.insert(probeSites_.begin(), probeSites_.end());
    const std::string name = engine.settings().GetString("connectivity.reachability");
    // An empty name fails to parse too, but counts as not set and gives no warning.
    if (!ParseReachability(name, &reachability_)) {
        if (!name.empty()) Debug::LogWarning("connectivity.reachability: '" + name + "' is no reachability; ignored");
        reachability_ = simulated_ ? NetworkReachability::ReachableViaLocalAreaNetwork : ReadMachineReachability();
    }
}

NetworkEnvironment::~NetworkEnvironment() = default;

bool NetworkEnvironment::online() const
{
    return reachability_ != NetworkReachability::NotReachable && (!simulated_ || simulatedOnline_->load());
}

int NetworkEnvironment::responderPort() const { return responder_ ? responder_->port() : 0; }

std::string NetworkEnvironment::Route(const std::string& url)
{
    // Compared as the exact string: a listed address with a slash or query added is not routed
    // unless that form is listed too.
    if (!simulated_ || !probeSiteSet_.contains(url)) return url;
    if (!responder_) {
        // The lambda copies the shared_ptr instead of capturing this, so the handler keeps the
        // flag alive by itself.
        responder_ = std::make_unique<LoopbackResponder>([online = simulatedOnline_](const std::string&) {
            return online->load() ? LoopbackResponder::Reply{200, "ok\n"}
                                  : LoopbackResponder::Reply{503, "the simulated network is offline\n"};
        });
        if (!responder_->ok()) Debug::LogError("the simulated network cannot answer probes: " + responder_->error());
    }
    // Host and path together become the path on loopback: with "https" the marker is found at 5,
    // so the kept part starts at 8.
    const std::size_t scheme = url.find("://");
    return "http://127.0.0.1:" + std::to_string(responder_->port()) + "/" +
           (scheme == std::string::npos ? url : url.substr(scheme + 3));
}

const char* NetworkEnvironment::ReachabilityName(NetworkReachability r)
{
    switch (r) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "CarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: break;
    }
    return "LocalAreaNetwork";
}

bool NetworkEnvironment::ParseReachability(const std::string& name, NetworkReachability* out)
{
    // Names match exactly, case included; out is left untouched when none does.
    for (auto r : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                   NetworkReachability::ReachableViaLocalAreaNetwork}) {
        if (name == ReachabilityName(r)) {
            *out = r;
            return true;
        }
    }
    return false;
}

NetworkReachability NetworkEnvironment::ReadMachineReachability(const std::filesystem::path& sysClassNet)
{
    std::error_code ec;
    NetworkReachability best = NetworkReachability::NotReachable;
    // Because ec is passed, a directory that cannot be opened gives no entries instead of
    // throwing, and the result is NotReachable.
    for (const auto& entry : std::filesystem::directory_iterator(sysClassNet, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == "lo" || FirstLine(entry.path() / "operstate") != "up") continue;
        if (StartsWith(name, "wwan") || StartsWith(name, "rmnet") || StartsWith(name, "ppp")) {
            // A carrier link never replaces a local one, so the order of entries does not matter:
            // wwan0 and eth0, both up, give local area either way.
            if (best == NetworkReachability::NotReachable) best = NetworkReachability::ReachableViaCarrierDataNetwork;
        } else {
            best = NetworkReachability::ReachableViaLocalAreaNetwork;
        }
    }
    return best;
}

}  // namespace engine
