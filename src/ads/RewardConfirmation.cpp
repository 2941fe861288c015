/*
 * Both answers switch the panel off; confirming then calls the controller's rewarded show with
 * false, if a controller exists.
 */
#include "ads/RewardConfirmation.h"

#include "ads/AdController.h"
#include "platform/core/GameObject.h"

using namespace engine;

void RewardConfirmation::Confirm()
{
    gameObject()->SetActive(false);
    if (AdController* ads = AdController::instance.get()) ads->ShowRewardedAdWithOrWithoutConfirmatation(false);
}

void RewardConfirmation::Decline() { gameObject()->SetActive(false); }
