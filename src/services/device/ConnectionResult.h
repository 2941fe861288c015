#pragma once
// The answer of an internet check, and the callback that receives it.
#include <functional>

namespace TrelixInternetAvailability {

enum class ConnectionResult {
    Working = 0,             // one of the probe sites answered without error
    NetorkCardDisabled = 1,  // no check was made: one is running or the internet already works
    CannotReachWebsite = 2,  // every probe site failed
};

using CompleteMethod = std::function<void(ConnectionResult)>;

}  // namespace TrelixInternetAvailability
