#pragma once
// The entry point of an internet check.
#include "services/device/ConnectionResult.h"

namespace TrelixInternetAvailability {

class Network {
public:
    // Answers at once with NetorkCardDisabled, and checks nothing, while a
    // check runs or once the internet is known to work; otherwise starts a
    // check whose outcome reaches `completeMethod` exactly once.
    static void IsAvailable(CompleteMethod completeMethod);
};

}  // namespace TrelixInternetAvailability
