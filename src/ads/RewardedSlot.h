#pragma once
// The rewarded kind of the controller: the held ad with its flags, and its
// steps (send a request with the network's events attached, show, and what
// each event of the held ad does).
#include <memory>
#include <string>

#include "ads/HeldAd.h"
#include "platform/services/RewardedAd.h"

class AdController;

class RewardedSlot {
public:
    // A new ad of `unit` replaces the held one, and its load is in flight.
    void Send(AdController& controller, const std::string& unit);
    bool Ready() const { return held.ad && held.ad->IsLoaded(); }
    // Shows the held ad, marking that an ad was showing.
    void ShowHeld();

    HeldAd<engine::RewardedAd> held;

private:
    void OnLoaded(AdController& controller, const std::weak_ptr<engine::RewardedAd>& from);
    void OnLoadFailed(AdController& controller, const std::weak_ptr<engine::RewardedAd>& from);
    // A load answer came: the flags say so, then `event` fires.
    void Answered(AdController& controller, void (AdController::*event)());
    void OnOpening(AdController& controller, const std::weak_ptr<engine::RewardedAd>& from);
    void OnEarned(const AdController& controller, const std::weak_ptr<engine::RewardedAd>& from);
    void OnShowFailed(AdController& controller, const std::weak_ptr<engine::RewardedAd>& from);
    void OnClosed(AdController& controller, const std::weak_ptr<engine::RewardedAd>& from);
};
