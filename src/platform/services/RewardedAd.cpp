/*
 * Hands out rewarded ads in shared ownership; make_shared cannot reach the private constructor.
 */
#include "platform/services/RewardedAd.h"

namespace engine {

std::shared_ptr<RewardedAd> RewardedAd::Create(const std::string& unitId)
{
    return std::shared_ptr<RewardedAd>(new RewardedAd(unitId));
}

}  // namespace engine
