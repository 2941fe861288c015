/*
 * Creates an interstitial ad, with plain new because make_shared cannot reach the private
 * constructor.
 */
#include "platform/services/InterstitialAd.h"

namespace engine {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(const std::string& unitId)
{
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(unitId));
}

}  // namespace engine
