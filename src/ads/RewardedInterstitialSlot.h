#pragma once
// The rewarded-interstitial kind of the controller: the held ad with its
// flags, and its steps (send a request, take the load answer and attach the
// ad's events, show, and what each event of the held ad does). Only the
// answer of the latest request counts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ads/HeldAd.h"
#include "platform/services/RewardedInterstitialAd.h"

class AdController;

class RewardedInterstitialSlot {
public:
    // The held ad goes, and a load of `unit` is in flight.
    void Send(AdController& controller, const std::string& unit);
    // Shows the held ad, marking that an ad was showing.
    void ShowHeld(AdController& controller);

    HeldAd<engine::RewardedInterstitialAd> held;

private:
    void OnLoad(AdController& controller, std::uint64_t request, std::shared_ptr<engine::RewardedInterstitialAd> ad,
                const std::optional<engine::AdError>& error);
    // A load answer came: the flags say so, then `event` fires.
    void Answered(AdController& controller, void (AdController::*event)());
    void Attach(AdController& controller, const std::shared_ptr<engine::RewardedInterstitialAd>& ad);
    void OnPresented(AdController& controller, const std::weak_ptr<engine::RewardedInterstitialAd>& from);
    void OnEarned(const AdController& controller, const std::weak_ptr<engine::RewardedInterstitialAd>& from);
    void OnFailedToPresent(AdController& controller, const std::weak_ptr<engine::RewardedInterstitialAd>& from);
    void OnDismissed(AdController& controller, const std::weak_ptr<engine::RewardedInterstitialAd>& from);

    std::uint64_t request_ = 0;
};
