/*
 * Gates internet checks on two shared AdConstants flags: either one set brings an immediate
 * answer, otherwise the callback moves on to the connection manager for a new check.
 */
#include "services/device/Network.h"

#include "adapi/AdConstants.h"
#include "services/device/ConnectionManager.h"

namespace TrelixInternetAvailability {

void Network::IsAvailable(CompleteMethod completeMethod)
{
    if (AdConstants::isInternetBeingChecked || AdConstants::isInternetAvaialble) {
        if (completeMethod) completeMethod(ConnectionResult::NetorkCardDisabled);
        return;
    }
    ConnectionManager::Instance()->CheckConnection(std::move(completeMethod));
}

}  // namespace TrelixInternetAvailability
