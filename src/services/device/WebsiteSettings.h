#pragma once
// The probe sites of an internet check: a data asset registered under
// `kResourcePath`, loaded afresh at the start of every check.
#include <string>
#include <vector>

namespace TrelixInternetAvailability {

struct WebsiteSettings {
    static constexpr const char* kResourcePath = "WebsiteSettingsData";

    std::vector<std::string> websitesToPing;

    // Registers the run's probe sites under `kResourcePath`, as configured:
    // while the network is simulated, the HTTP client has them answered on
    // loopback, so a run's log names the same sites whatever port answered.
    static void Register();
};

}  // namespace TrelixInternetAvailability
