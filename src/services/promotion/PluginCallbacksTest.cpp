/*
 * Connects the ad controller's class-wide events to member functions through one table. OnEnable
 * walks the table and stores a token for each subscription, and OnDisable hands those tokens back,
 * so the receiver hears events only while enabled. Most handlers just log. The others load the
 * scene after the start-up scene, open the rating dialog or destroy a banner whose load failed.
 * Awake records the start-up scene, which LoadScene later compares with the active one.
 */
#include "services/promotion/PluginCallbacksTest.h"

#include "adapi/AdConstants.h"
#include "adapi/AdPlacement.h"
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

// Pairs an event with the member function that answers it. Adding a row to the table is enough to
// subscribe and unsubscribe a new handler, provided both take no arguments.
struct Binding {
    AdEvent<std::function<void()>>* event;
    Handler handler;
};

// Every event the receiver listens to, with its handler.
const Binding kBindings[] = {
    {&AdPlacement::gaveRewardMethod, &PluginCallbacksTest::EarnedReward},
    {&AdPlacement::cancelRewardedAdMethod, &PluginCallbacksTest::CancelRewardedAd},
    {&AdPlacement::noRewardedVideoMethod, &PluginCallbacksTest::NoRewardedVideo},
    {&AdPlacement::loadNextScene, &PluginCallbacksTest::LoadScene},
    {&AdPlacement::reviewDialogMethod, &PluginCallbacksTest::promptReviewDialog},
    {&AdPlacement::rewardedAdShowingMethod, &PluginCallbacksTest::ShowingRewardedAd},
    {&AdPlacement::rewardedAdShowingFailedMethod, &PluginCallbacksTest::ShowingFailedRewardedAd},
    {&AdPlacement::rewardedAdLoadMethod, &PluginCallbacksTest::RewardedAdLoaded},
    {&AdPlacement::rewardedAdLoadFailedMethod, &PluginCallbacksTest::RewardedAdLoadFailed},
    {&AdPlacement::rewardedInterstitialAdShowingMethod, &PluginCallbacksTest::ShowingInterstitialRewardedAd},
    {&AdPlacement::rewardedInterstitialAdShowingFailedMethod, &PluginCallbacksTest::ShowingFailedRewardedInterstitialAd},
    {&AdPlacement::rewardedInterstitialAdLoadMethod, &PluginCallbacksTest::RewardedInterstitialAdLoaded},
    {&AdPlacement::rewardedInterstitialAdLoadFailedMethod, &PluginCallbacksTest::RewardedInterstitialAdLoadFailed},
    {&AdPlacement::bannerLoadingFailedMethod, &PluginCallbacksTest::BannerAdFailedToLoad},
    {&AdPlacement::adaptiveBannerLoadingFailedMethod, &PluginCallbacksTest::AdaptiveBannerAdFailedToLoad},
    {&AdPlacement::nativeBannerLoadingFailedMethod, &PluginCallbacksTest::NativeBannerAdFailedToLoad},
    {&AdPlacement::bannerLoadingSuccessfulMethod, &PluginCallbacksTest::BannerAdLoadingSuccessful},
    {&AdPlacement::adaptiveBannerLoadingSuccessfulMethod, &PluginCallbacksTest::AdaptiveBannerAdLoadingSuccessful},
    {&AdPlacement::nativeBannerShowMethod, &PluginCallbacksTest::NativeBannerAdLoadingSuccessful},
    {&AdPlacement::staticAdLoadMethod, &PluginCallbacksTest::StaticAdLoaded},
    {&AdPlacement::staticAdLoadFailedMethod, &PluginCallbacksTest::StaticAdLoadFailed},
    {&AdPlacement::staticAdShowingMethod, &PluginCallbacksTest::StaticAdShowing},
    {&AdPlacement::staticAdShowingFailedMethod, &PluginCallbacksTest::StaticAdShowingFailed},
    {&AdPlacement::staticAdClosedMethod, &PluginCallbacksTest::StaticAdClosed},
    {&AdPlacement::videoAdLoadMethod, &PluginCallbacksTest::VideoAdLoaded},
    {&AdPlacement::videoAdLoadFailedMethod, &PluginCallbacksTest::VideoAdLoadFailed},
    {&AdPlacement::videoAdShowingMethod, &PluginCallbacksTest::VideoAdShowing},
    {&AdPlacement::videoAdShowingFailedMethod, &PluginCallbacksTest::VideoAdShowingFailed},
    {&AdPlacement::videoAdClosedMethod, &PluginCallbacksTest::VideoAdClosed},
};

// Does nothing when no controller exists, which can happen because this object outlives scene
// changes.
void DestroyBanner(AdPlacement::BannerAdTypes type)
{
    if (AdPlacement::current) AdPlacement::current->DestroyBannerAd(type);
}
}  // namespace

void PluginCallbacksTest::Awake()
{
    // The scene active at this moment is the only one LoadScene will move on from.
    startUpScene_ = SceneManager::GetActiveScene();
    Object::DontDestroyOnLoad(gameObject());
}

void PluginCallbacksTest::OnEnable()
{
    Ref<PluginCallbacksTest> self = this;
    for (const Binding& binding : kBindings) {
        // The handler is copied into the listener, which checks its reference to the receiver
        // before each call.
        const Handler handler = binding.handler;
        DelegateToken token = binding.event->Add([self, handler] {
            if (self) (self.get()->*handler)();
        });
        // The event is kept beside its token because a token has to be returned to the event that
        // issued it.
        subscriptions_.push_back({binding.event, token});
    }
}

void PluginCallbacksTest::OnDisable()
{
    for (const Subscription& s : subscriptions_) s.event->Remove(s.token);
    // Emptied so that the next OnEnable starts a fresh list and old tokens are not removed a
    // second time.
    subscriptions_.clear();
}

void PluginCallbacksTest::EarnedReward()
{
    // Unlike the other log handlers, this one speaks only when a controller exists and its
    // showLogs is on.
    if (AdPlacement::current && AdPlacement::current->showLogs) Debug::Log("========== Earned Reward =================");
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
    // After the first accepted event the stored scene is invalid, so later events stop here. They
    // also stop here if another scene has become active in the meantime.
    if (!startUpScene_.IsValid() || SceneManager::GetActiveScene() != startUpScene_) return;
    // Cleared before the checks below, so the one chance is spent even when there turns out to be
    // no next scene.
    startUpScene_ = {};
    const int count = SceneManager::sceneCountInBuildSettings();
    if (count <= 1) return;
    // With three scenes in the build, active scene 0 loads 1, while active scene 2 gives 3, which
    // is past the end and only logs a warning.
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
    // When the rating menu is not due, neither the dialog nor the native banner is touched.
    if (!AdConstants::shouldDisplayRateMenu()) return;
    Debug::Log("Rate event called");
    const Screen::ScreenOrientation orientation = Screen::orientation();
    // Anything other than the two portrait values, including both landscape ones, gets the
    // landscape dialog.
    const bool portrait = orientation == Screen::ScreenOrientation::Portrait ||
                          orientation == Screen::ScreenOrientation::PortraitUpsideDown;
    Instantiate(Resources::LoadPrefab(portrait ? kPortraitRateDialog : kLandscapeRateDialog));
    // The native banner is destroyed here rather than hidden, so showing it again later takes more
    // than a show call on the old one.
    DestroyBanner(AdPlacement::BannerAdTypes::NATIVE);
}

void PluginCallbacksTest::ShowingRewardedAd() { Debug::Log("Showing rewarded ad"); }
void PluginCallbacksTest::ShowingFailedRewardedAd() { Debug::Log("Showing Failed rewarded ad"); }
void PluginCallbacksTest::RewardedAdLoaded() { Debug::Log("rewarded ad loaded"); }
void PluginCallbacksTest::RewardedAdLoadFailed() { Debug::Log("Fail to load rewarded ad"); }
void PluginCallbacksTest::ShowingInterstitialRewardedAd() { Debug::Log("Showing rewarded Interstitial ad"); }
void PluginCallbacksTest::ShowingFailedRewardedInterstitialAd() { Debug::Log("Showing Failed rewarded Interstitial ad"); }
void PluginCallbacksTest::RewardedInterstitialAdLoaded() { Debug::Log("rewarded Interstitial ad loaded"); }
void PluginCallbacksTest::RewardedInterstitialAdLoadFailed() { Debug::Log("Fail to load rewarded Interstitial ad"); }

// Each of the three failure handlers destroys only its own banner type, so a failed standard
// banner leaves the adaptive and native ones in place.
void PluginCallbacksTest::BannerAdFailedToLoad()
{
    Debug::Log("banner failed to load");
    DestroyBanner(AdPlacement::BannerAdTypes::BANNER);
}

void PluginCallbacksTest::AdaptiveBannerAdFailedToLoad()
{
    Debug::Log("adaptive banner failed to load");
    DestroyBanner(AdPlacement::BannerAdTypes::ADAPTIVE);
}

void PluginCallbacksTest::NativeBannerAdFailedToLoad()
{
    Debug::Log("native banner failed to load");
    DestroyBanner(AdPlacement::BannerAdTypes::NATIVE);
}

void PluginCallbacksTest::BannerAdLoadingSuccessful() { Debug::Log("banner load successful"); }
void PluginCallbacksTest::AdaptiveBannerAdLoadingSuccessful() { Debug::Log("adaptive banner load successful"); }
// Bound to nativeBannerShowMethod, the same event the cross-promotion dialog uses to hide the
// banner, so this line is logged when that event fires.
void PluginCallbacksTest::NativeBannerAdLoadingSuccessful() { Debug::Log("native banner load successful"); }
void PluginCallbacksTest::StaticAdLoaded() { Debug::Log("static ad Loaded Successfully"); }
void PluginCallbacksTest::StaticAdLoadFailed() { Debug::Log("static ad Load Failed"); }
void PluginCallbacksTest::StaticAdShowing() { Debug::Log("static ad Showing Successfully"); }
void PluginCallbacksTest::StaticAdShowingFailed() { Debug::Log("static ad Showing Failed"); }
// Only logs; resuming play after a closed ad is not handled by this receiver. The same holds for
// VideoAdClosed.
void PluginCallbacksTest::StaticAdClosed() { Debug::Log("static ad closed"); }
void PluginCallbacksTest::VideoAdLoaded() { Debug::Log("video ad Loaded Successfully"); }
void PluginCallbacksTest::VideoAdLoadFailed() { Debug::Log("video ad Load Failed"); }
void PluginCallbacksTest::VideoAdShowing() { Debug::Log("video ad Showing Successfully"); }
void PluginCallbacksTest::VideoAdShowingFailed() { Debug::Log("video ad Showing Failed"); }
void PluginCallbacksTest::VideoAdClosed() { Debug::Log("video ad closed"); }

void PluginCallbacksTest::ShowCrossPromotions() { Debug::Log("Show Customized Cross Promotion Here"); }
