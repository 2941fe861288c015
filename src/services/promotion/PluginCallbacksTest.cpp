#include "services/promotion/PluginCallbacksTest.h"

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneSystem.h"
#include "platform/core/Screen.h"

using namespace engine;

namespace {
using Handler = void (PluginCallbacksTest::*)();

struct Binding {
    AdEvent<std::function<void()>>* event;
    Handler handler;
};

// Every event the receiver listens to, with its handler.
const Binding kBindings[] = {
    {&AdController::gaveRewardMethod, &PluginCallbacksTest::EarnedReward},
    {&AdController::cancelRewardedAdMethod, &PluginCallbacksTest::CancelRewardedAd},
    {&AdController::noRewardedVideoMethod, &PluginCallbacksTest::NoRewardedVideo},
    {&AdController::loadNextScene, &PluginCallbacksTest::LoadScene},
    {&AdController::reviewDialogMethod, &PluginCallbacksTest::promptReviewDialog},
    {&AdController::rewardedAdShowingMethod, &PluginCallbacksTest::ShowingRewardedAd},
    {&AdController::rewardedAdShowingFailedMethod, &PluginCallbacksTest::ShowingFailedRewardedAd},
    {&AdController::rewardedAdLoadMethod, &PluginCallbacksTest::RewardedAdLoaded},
    {&AdController::rewardedAdLoadFailedMethod, &PluginCallbacksTest::RewardedAdLoadFailed},
    {&AdController::rewardedInterstitialAdShowingMethod, &PluginCallbacksTest::ShowingInterstitialRewardedAd},
    {&AdController::rewardedInterstitialAdShowingFailedMethod, &PluginCallbacksTest::ShowingFailedRewardedInterstitialAd},
    {&AdController::rewardedInterstitialAdLoadMethod, &PluginCallbacksTest::RewardedInterstitialAdLoaded},
    {&AdController::rewardedInterstitialAdLoadFailedMethod, &PluginCallbacksTest::RewardedInterstitialAdLoadFailed},
    {&AdController::bannerLoadingFailedMethod, &PluginCallbacksTest::BannerAdFailedToLoad},
    {&AdController::adaptiveBannerLoadingFailedMethod, &PluginCallbacksTest::AdaptiveBannerAdFailedToLoad},
    {&AdController::nativeBannerLoadingFailedMethod, &PluginCallbacksTest::NativeBannerAdFailedToLoad},
    {&AdController::bannerLoadingSuccessfulMethod, &PluginCallbacksTest::BannerAdLoadingSuccessful},
    {&AdController::adaptiveBannerLoadingSuccessfulMethod, &PluginCallbacksTest::AdaptiveBannerAdLoadingSuccessful},
    {&AdController::nativeBannerShowMethod, &PluginCallbacksTest::NativeBannerAdLoadingSuccessful},
    {&AdController::staticAdLoadMethod, &PluginCallbacksTest::StaticAdLoaded},
    {&AdController::staticAdLoadFailedMethod, &PluginCallbacksTest::StaticAdLoadFailed},
    {&AdController::staticAdShowingMethod, &PluginCallbacksTest::StaticAdShowing},
    {&AdController::staticAdShowingFailedMethod, &PluginCallbacksTest::StaticAdShowingFailed},
    {&AdController::staticAdClosedMethod, &PluginCallbacksTest::StaticAdClosed},
    {&AdController::videoAdLoadMethod, &PluginCallbacksTest::VideoAdLoaded},
    {&AdController::videoAdLoadFailedMethod, &PluginCallbacksTest::VideoAdLoadFailed},
    {&AdController::videoAdShowingMethod, &PluginCallbacksTest::VideoAdShowing},
    {&AdController::videoAdShowingFailedMethod, &PluginCallbacksTest::VideoAdShowingFailed},
    {&AdController::videoAdClosedMethod, &PluginCallbacksTest::VideoAdClosed},
};

void DestroyBanner(AdController::BannerAdTypes type)
{
    if (AdController::instance) AdController::instance->DestroyBannerAd(type);
}
}  // namespace

void PluginCallbacksTest::Awake()
{
    startUpScene_ = SceneManager::GetActiveScene();
    Object::DontDestroyOnLoad(gameObject());
}

void PluginCallbacksTest::OnEnable()
{
    Ref<PluginCallbacksTest> self = this;
    for (const Binding& binding : kBindings) {
        const Handler handler = binding.handler;
        DelegateToken token = binding.event->Add([self, handler] {
            if (self) (self.get()->*handler)();
        });
        subscriptions_.push_back({binding.event, token});
    }
}

void PluginCallbacksTest::OnDisable()
{
    for (const Subscription& s : subscriptions_) s.event->Remove(s.token);
    subscriptions_.clear();
}

void PluginCallbacksTest::EarnedReward()
{
    if (AdController::instance && AdController::instance->showLogs) Debug::Log("========== Earned Reward =================");
}

void PluginCallbacksTest::CancelRewardedAd() { Debug::Log("========== Cancel Reward ================="); }

void PluginCallbacksTest::NoRewardedVideo()
{
    Debug::Log(
        "=========================================================== PLUGIN No "
        "Rewards===========================================================");
}

void PluginCallbacksTest::LoadScene()
{
    if (!startUpScene_.IsValid() || SceneManager::GetActiveScene() != startUpScene_) return;
    startUpScene_ = {};
    const int count = SceneManager::sceneCountInBuildSettings();
    if (count <= 1) return;
    const int next = SceneManager::GetActiveScene().buildIndex + 1;
    if (next >= count) {
        // The last scene of the build has no next one to open.
        Debug::LogWarning("The active scene is the last of the build; no next scene to load");
        return;
    }
    SceneManager::LoadScene(next);
}

void PluginCallbacksTest::promptReviewDialog()
{
    if (!AdConstants::shouldDisplayRateMenu()) return;
    Debug::Log("Rate event called");
    const Screen::ScreenOrientation orientation = Screen::orientation();
    const bool portrait = orientation == Screen::ScreenOrientation::Portrait ||
                          orientation == Screen::ScreenOrientation::PortraitUpsideDown;
    Instantiate(Resources::LoadPrefab(portrait ? kPortraitRateDialog : kLandscapeRateDialog));
    DestroyBanner(AdController::BannerAdTypes::NATIVE);
}

void PluginCallbacksTest::ShowingRewardedAd() { Debug::Log("Showing rewarded ad"); }
void PluginCallbacksTest::ShowingFailedRewardedAd() { Debug::Log("Showing Failed rewarded ad"); }
void PluginCallbacksTest::RewardedAdLoaded() { Debug::Log("rewarded ad loaded"); }
void PluginCallbacksTest::RewardedAdLoadFailed() { Debug::Log("Fail to load rewarded ad"); }
void PluginCallbacksTest::ShowingInterstitialRewardedAd() { Debug::Log("Showing rewarded Interstitial ad"); }
void PluginCallbacksTest::ShowingFailedRewardedInterstitialAd() { Debug::Log("Showing Failed rewarded Interstitial ad"); }
void PluginCallbacksTest::RewardedInterstitialAdLoaded() { Debug::Log("rewarded Interstitial ad loaded"); }
void PluginCallbacksTest::RewardedInterstitialAdLoadFailed() { Debug::Log("Fail to load rewarded Interstitial ad"); }

void PluginCallbacksTest::BannerAdFailedToLoad()
{
    Debug::Log("banner failed to load");
    DestroyBanner(AdController::BannerAdTypes::BANNER);
}

void PluginCallbacksTest::AdaptiveBannerAdFailedToLoad()
{
    Debug::Log("adaptive banner failed to load");
    DestroyBanner(AdController::BannerAdTypes::ADAPTIVE);
}

void PluginCallbacksTest::NativeBannerAdFailedToLoad()
{
    Debug::Log("native banner failed to load");
    DestroyBanner(AdController::BannerAdTypes::NATIVE);
}

void PluginCallbacksTest::BannerAdLoadingSuccessful() { Debug::Log("banner load successful"); }
void PluginCallbacksTest::AdaptiveBannerAdLoadingSuccessful() { Debug::Log("adaptive banner load successful"); }
void PluginCallbacksTest::NativeBannerAdLoadingSuccessful() { Debug::Log("native banner load successful"); }
void PluginCallbacksTest::StaticAdLoaded() { Debug::Log("static ad Loaded Successfully"); }
void PluginCallbacksTest::StaticAdLoadFailed() { Debug::Log("static ad Load Failed"); }
void PluginCallbacksTest::StaticAdShowing() { Debug::Log("static ad Showing Successfully"); }
void PluginCallbacksTest::StaticAdShowingFailed() { Debug::Log("static ad Showing Failed"); }
void PluginCallbacksTest::StaticAdClosed() { Debug::Log("static ad closed"); }
void PluginCallbacksTest::VideoAdLoaded() { Debug::Log("video ad Loaded Successfully"); }
void PluginCallbacksTest::VideoAdLoadFailed() { Debug::Log("video ad Load Failed"); }
void PluginCallbacksTest::VideoAdShowing() { Debug::Log("video ad Showing Successfully"); }
void PluginCallbacksTest::VideoAdShowingFailed() { Debug::Log("video ad Showing Failed"); }
void PluginCallbacksTest::VideoAdClosed() { Debug::Log("video ad closed"); }

void PluginCallbacksTest::ShowCrossPromotions() { Debug::Log("Show Customized Cross Promotion Here"); }
