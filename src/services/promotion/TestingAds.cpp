/*
 * Drives the ad controller from test operations and mirrors the engine's log onto a label. The ad
 * operations look the controller up on each call and do nothing when there is none. Banner and
 * load requests call it directly, while the full-screen shows go through the shared
 * AdConstants::currentState. OnEnable and OnDisable pair the log listener, so the label follows
 * the log only between them.
 */
#include "services/promotion/TestingAds.h"

#include "adapi/AdConstants.h"
#include "adapi/AdPlacement.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/device/Network.h"

using namespace engine;
using TrelixInternetAvailability::ConnectionResult;

namespace {
AdPlacement* Controller() { return AdPlacement::current.get(); }

// ChangeState takes no argument, so the state has to be stored before the call for the controller
// to see it. Without a controller the shared state is left as it was.
void ShowInState(AdConstants::States state)
{
    AdPlacement* controller = Controller();
    if (!controller) return;
    AdConstants::currentState = state;
    controller->ChangeState();
}
}  // namespace

void TestingAds::OnEnable()
{
    if (debugText)
        if (auto* rect = debugText->GetComponent<RectTransform>()) textSize = rect->sizeDelta();
    Ref<TestingAds> self = this;
    // The token is kept because OnDisable needs it to remove exactly this listener.
    logListener_ = Engine::current().log().AddListener([self](const std::string& text, LogType type) {
        // The engine's log carries no stack traces.
        if (self) self->ShowLogsOnText(text, {}, type);
    });
}

void TestingAds::OnDisable()
{
    Engine::current().log().RemoveListener(logListener_);
    logListener_ = {};
}

void TestingAds::ShowLogsOnText(const std::string& logString, const std::string& /*stackTrace*/, LogType /*type*/)
{
    if (debugText) debugText->set_text(kMirrorHeader + logString);
}

void TestingAds::ShowBanner()
{
    if (AdPlacement* c = Controller()) c->ShowBannerAd();
}
void TestingAds::HideBanner()
{
    if (AdPlacement* c = Controller()) c->HideBannerAd();
}
void TestingAds::DestroyBanner()
{
    if (AdPlacement* c = Controller()) c->DestroyBannerAd(AdPlacement::BannerAdTypes::BANNER);
}
void TestingAds::ShowAdaptiveBanner()
{
    if (AdPlacement* c = Controller()) c->ShowAdaptiveBannerAd();
}
void TestingAds::HideAdaptiveBanner()
{
    if (AdPlacement* c = Controller()) c->HideAdaptiveBannerAd();
}
void TestingAds::DestroyAdaptiveBanner()
{
    if (AdPlacement* c = Controller()) c->DestroyBannerAd(AdPlacement::BannerAdTypes::ADAPTIVE);
}
void TestingAds::ShowNativeBanner()
{
    if (AdPlacement* c = Controller()) c->showNativeBannerAd();
}
void TestingAds::HideNativeBanner()
{
    if (AdPlacement* c = Controller()) c->hideNativeBannerAd();
}
void TestingAds::DestroyNativeBanner()
{
    if (AdPlacement* c = Controller()) c->DestroyBannerAd(AdPlacement::BannerAdTypes::NATIVE);
}
void TestingAds::RequestStaticAd()
{
    if (AdPlacement* c = Controller()) c->LoadAd(AdPlacement::AdType::STATIC);
}
void TestingAds::RequestInterstitilAd()
{
    if (AdPlacement* c = Controller()) c->LoadAd(AdPlacement::AdType::INTERSTITIAL);
}
void TestingAds::RequestRewardedInterstitialAd()
{
    if (AdPlacement* c = Controller()) c->LoadAd(AdPlacement::AdType::REWARDED_INTERSTITIAL);
}
void TestingAds::RequestRewardedAd()
{
    // Unlike the other three requests, this one loads nothing when a rewarded ad is already
    // available.
    AdPlacement* c = Controller();
    if (c && !c->IsRewardedAdAvailable()) c->LoadAd(AdPlacement::AdType::REWARDED);
}
// These four name a game state, not an ad kind; what appears is decided by the controller's
// ChangeState.
void TestingAds::ShowStaticAd() { ShowInState(AdConstants::States::OnPause); }
void TestingAds::ShowInterstitilAd() { ShowInState(AdConstants::States::OnGameOver); }
void TestingAds::ShowRewardedAd() { ShowInState(AdConstants::States::OnRewarded); }
void TestingAds::ShowRewardedInterstitialAd() { ShowInState(AdConstants::States::OnRewardedInterstitial); }

void TestingAds::CheckInternet()
{
    // The answer comes through a callback, so the bench is held by a Ref and tested before use.
    Ref<TestingAds> self = this;
    TrelixInternetAvailability::Network::IsAvailable([self](ConnectionResult result) {
        if (self) self->InternetCallback(result);
    });
}

void TestingAds::InternetCallback(ConnectionResult result)
{
    // Only Working counts as available; any other result logs the second line. While the bench is
    // enabled, the line also reaches the label through the log listener.
    Debug::Log(result == ConnectionResult::Working ? "========== Internet Available =========="
                                                   : "========== Internet Not Available ==========");
}
