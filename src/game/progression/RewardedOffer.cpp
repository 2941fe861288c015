/*
 * Runs one rewarded ad as a small state machine. Ask moves the offer to Waiting, and the ad
 * events, subscribed while the component is enabled, lead to Grant or Refuse. Both ignore an event
 * unless the offer is Waiting; a refusal returns it to Idle, while Granted is final.
 */
#include "game/progression/RewardedOffer.h"

#include "ads/AdController.h"
#include "platform/core/Log.h"

using namespace engine;

void RewardedOffer::Ask()
{
    if (state_ == State::Granted) return;
    AdController* ads = AdController::instance.get();
    if (!ads) {
        Debug::Log("Rewarded offer " + gameObject()->name + ": no ad controller, no ad to watch");
        return;
    }
    // Set before the call, because Grant and Refuse would drop an answer raised inside ShowAd
    // itself.
    state_ = State::Waiting;
    ads->ShowAd(AdController::AdType::REWARDED_INTERSTITIAL);
}

void RewardedOffer::OnEnable()
{
    Ref<RewardedOffer> self = this;
    tokens_ = {AdController::gaveRewardMethod.Add([self] {
                   if (self) self->Grant();
               }),
               AdController::cancelRewardedAdMethod.Add([self] {
                   if (self) self->Refuse();
               }),
               AdController::noRewardedVideoMethod.Add([self] {
                   if (self) self->Refuse();
               })};
}

void RewardedOffer::OnDisable()
{
    // Tokens are removed by position, so their order must match the list built in OnEnable.
    if (tokens_.size() == 3) {
        AdController::gaveRewardMethod.Remove(tokens_[0]);
        AdController::cancelRewardedAdMethod.Remove(tokens_[1]);
        AdController::noRewardedVideoMethod.Remove(tokens_[2]);
    }
    tokens_.clear();
    // A reward that arrives while the offer is away is not this offer's.
    if (state_ == State::Waiting) state_ = State::Idle;
}

void RewardedOffer::Grant()
{
    if (state_ != State::Waiting) return;
    // The state changes before the listeners run, so a listener that calls Ask returns at once.
    state_ = State::Granted;
    Debug::Log("Rewarded offer " + gameObject()->name + ": granted");
    onGranted.Invoke();
}

void RewardedOffer::Refuse()
{
    if (state_ != State::Waiting) return;
    state_ = State::Idle;
    Debug::Log("Rewarded offer " + gameObject()->name + ": no reward");
    onNoReward.Invoke();
}
