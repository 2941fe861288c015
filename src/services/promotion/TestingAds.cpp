#include "services/promotion/TestingAds.h"

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/device/Network.h"

using namespace engine;
using TrelixInternetAvailability::ConnectionResult;

namespace {
AdController* Controller() { return AdController::instance.get(); }

void ShowInState(AdConstants::States state)
{
    AdController* controller = Controller();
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
    if (AdController* c = Controller()) c->ShowBannerAd();
}
void TestingAds::HideBanner()
{
    if (AdController* c = Controller()) c->HideBannerAd();
}
void TestingAds::DestroyBanner()
{
    if (AdController* c = Controller()) c->DestroyBannerAd(AdController::BannerAdTypes::BANNER);
}
void TestingAds::ShowAdaptiveBanner()
{
    if (AdController* c = Controller()) c->ShowAdaptiveBannerAd();
}
void TestingAds::HideAdaptiveBanner()
{
    if (AdController* c = Controller()) c->HideAdaptiveBannerAd();
}
void TestingAds::DestroyAdaptiveBanner()
{
    if (AdController* c = Controller()) c->DestroyBannerAd(AdController::BannerAdTypes::ADAPTIVE);
}
void TestingAds::ShowNativeBanner()
{
    if (AdController* c = Controller()) c->showNativeBannerAd();
}
void TestingAds::HideNativeBanner()
{
    if (AdController* c = Controller()) c->hideNativeBannerAd();
}
void TestingAds::DestroyNativeBanner()
{
    if (AdController* c = Controller()) c->DestroyBannerAd(AdController::BannerAdTypes::NATIVE);
}
void TestingAds::RequestStaticAd()
{
    if (AdController* c = Controller()) c->LoadAd(AdController::AdType::STATIC);
}
void TestingAds::RequestInterstitilAd()
{
    if (AdController* c = Controller()) c->LoadAd(AdController::AdType::INTERSTITIAL);
}
void TestingAds::RequestRewardedInterstitialAd()
{
    if (AdController* c = Controller()) c->LoadAd(AdController::AdType::REWARDED_INTERSTITIAL);
}
void TestingAds::RequestRewardedAd()
{
    AdController* c = Controller();
    if (c && !c->IsRewardedAdAvailable()) c->LoadAd(AdController::AdType::REWARDED);
}
void TestingAds::ShowStaticAd() { ShowInState(AdConstants::States::OnPause); }
void TestingAds::ShowInterstitilAd() { ShowInState(AdConstants::States::OnGameOver); }
void TestingAds::ShowRewardedAd() { ShowInState(AdConstants::States::OnRewarded); }
void TestingAds::ShowRewardedInterstitialAd() { ShowInState(AdConstants::States::OnRewardedInterstitial); }

void TestingAds::CheckInternet()
{
    Ref<TestingAds> self = this;
    TrelixInternetAvailability::Network::IsAvailable([self](ConnectionResult result) {
        if (self) self->InternetCallback(result);
    });
}

void TestingAds::InternetCallback(ConnectionResult result)
{
    Debug::Log(result == ConnectionResult::Working ? "========== Internet Available =========="
                                                   : "========== Internet Not Available ==========");
}
