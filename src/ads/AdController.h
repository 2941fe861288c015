#pragma once
// The one component through which the game reaches advertising. It starts the
// ad network once the internet check, the optional remote configuration and
// the consent gate allow it, preloads and shows the full-screen kinds (static,
// interstitial, rewarded, rewarded interstitial, app-open) and the banners
// (standard, adaptive, native), publishes what happens to ads as class-wide
// events, and falls back to cross-promotion when an ad is missing. Game code
// calls it only through `instance` and skips the call when there is none.
//
// The network calls back on its own thread; every callback is carried to the
// main thread before it touches the controller. A callback of an ad object
// the controller no longer holds is dropped, as a destroyed ad sends nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "adapi/AdConstants.h"
#include "adapi/AdPlacement.h"
#include "ads/FullScreenSlot.h"
#include "ads/HeldAd.h"
#include "ads/OpenAdSlot.h"
#include "ads/RewardedInterstitialSlot.h"
#include "ads/RewardedSlot.h"
#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdSize.h"
#include "platform/services/BannerView.h"
#include "platform/services/RemoteConfig.h"

namespace engine {
class Settings;
}  // namespace engine

class AdCallbackBridge;
class BannerBgManager;
class CrossPromoManager;
class DeviceSettingsManager;
class InappReviewManager;
class TrelixAnalysisManager;

class AdController : public AdPlacement, public SingletonStorage<AdController> {
public:
    // The device class reported to analytics; its name is what is sent.
    enum class DeviceSetting {
        NONE = 0,
        Device_8_1 = 1,
        Device_8_1_LoWMemory = 2,
        LowMemory = 3,
        LowGraphicMemory = 4,
        LowBattery = 5,
        TrimMemory = 6,
    };

    // The live controller: the first one created; later ones remove their object.
    using SingletonStorage<AdController>::instance;
    // Set by the first effective initialisation of the ad network; never cleared.
    static inline engine::ClassWide<bool> isInitialized{false};
    // Which ad the counter panel shows when its count ends: "Interstial", "Static" or "Rewarded".
    static inline engine::ClassWide<std::string> adtypeToShow{"Interstial"};

    // Per-installation settings. The constructor reads them from the "ads"
    // group of the settings file; a scene may still set them on its object.
    std::string ANDROID_Banner;  // the adaptive banner uses the same unit
    std::string ANDROID_NativeBanner;
    std::string ANDROID_Static;
    std::string ANDROID_Interstitial;
    std::string ANDROID_Rewarded;
    std::string ANDROID_Rewarded_Interstitial;
    std::string ANDROID_OPEN_ADS;
    // Read instead of the ANDROID_ set on an iOS build.
    std::string IOS_Banner;
    std::string IOS_NativeBanner;
    std::string IOS_Static;
    std::string IOS_Interstitial;
    std::string IOS_Rewarded;
    std::string IOS_Rewarded_Interstitial;
    std::string IOS_OPEN_ADS;
    std::string android_TestingDeviceId;
    // Paid-event handlers are attached to every ad and revenue is reported.
    bool sendAdPaidEvents = false;
    bool showAdsOnBecomeActive = true;
    bool Active_DontdestroyOnLoad = true;
    // Real seconds between a rewarded ad closing and the reward decision.
    float delayForGaveReward = 0.25f;
    // Real seconds before the no-ad handling.
    float delayForNoReward = 0.25f;
    bool showCrossPromotions = false;
    bool useRemoteConfig = false;
    // The remote value that carries the device-settings document (substring rule).
    std::string remoteConfigJsonVariablsName;
    // The built-in device-settings document, replaced by the remote value when one is found.
    std::string jsonDefaultValue;
    // The size chosen for the last standard banner created.
    std::optional<engine::AdSize> Banner_adSize;

    // Counter shown before a static or interstitial ad; it calls ShowAdAfterTheCounter.
    engine::Ref<engine::GameObject> AdsCounterPanel;
    // Asks the user to confirm a rewarded interstitial.
    engine::Ref<engine::GameObject> RewardConfirmationPanel;
    // Counter shown while an on-demand rewarded request loads; it calls CheckWhichAdToShow.
    engine::Ref<engine::GameObject> RewardAdsCounter;
    // Dialogs shown for 10 s: no internet, no ad.
    engine::Prefab internetNotAvailable;
    engine::Prefab rewardedAdNotAvailable;

    // The analytics manager the game sends its named events through.
    engine::Ref<TrelixAnalysisManager> analyticsHandler;
    DeviceSetting deviceSettingMode = DeviceSetting::NONE;

    // The review manager on the controller's object; the rating dialog uses it.
    engine::Ref<InappReviewManager> iapInstance;
    // Every value of the last successful remote fetch.
    RemoteValues fetchValue;
    // The format the user asked for: "Rewarded" or "RewardedInterstitial".
    std::string RewardedAdTypeToShow;

    AdController();
    ~AdController() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // ---- start-up, configuration, utilities ----
    // Only the first call that passes the consent gate does anything.
    void InitializeAdNetwork() override;
    // Fetches the remote configuration again when it is in use.
    void LowDeviceCheck();
    void LimitDevice();
    void unLimitDevice();
    // The low-memory handler; runs once per run.
    void OnLowMemory();
    std::string getJsonRemoteConfigValue() const;
    // Starts an internet check that refreshes the ad layer's internet flags.
    virtual void CheckMyInternet();
    void TimeScaleValue(float val);
    void CustomAnalyticsEvent(const std::string& text);
    bool CanShowLogs() const;
    // A placement's switch in the remote configuration; a key the service
    // does not know reads false.
    bool RemoteBool(const std::string& key) const override;
    // The start-up load chain is over / full-screen ads may be shown.
    bool IsFirstAdsFlowDone() const { return isFirstAdsFlowdone; }
    bool CanShowAds() const { return canShowAds; }

    // ---- placements ----
    // Shows a full-screen ad of `type` or its fallback; returns at once.
    void ShowAd(AdType type) override;
    void LoadAd(AdType type) override;
    void ChangeState() override;
    void ShowCrossPromo(bool isRewarded);
    bool CanShowCrossPromotions() const;

    // ---- static, interstitial, app-open ----
    void RequestAndLoadStaticlAd();
    void RequestAndLoadInterstitialAd();
    void ShowStaticAd(bool isShowLoading);
    void ShowInterstitialAd(bool isShowLoading);
    void EnableCounterBeforeAd();
    void ShowAdAfterTheCounter();
    void ShowInterstitialAfterCounter();
    void ShowStaticAdAfterCounter();
    void ShowRewardedAdAfterCounter();
    void ShowAdsLoadingUI();
    void DestroyAdsLoadingUI();
    void OnAdLoadingComplete();
    void RequestAndLoadOpenAd();
    void RequestAppOpenAtStartOfGame();
    void ShowAdIfAvailable();
    void ShowAppOpenAdAtFirstTimeIfAvailable();
    void DestroyStaticAd();
    void DestroyInterstitialAd();
    bool IsStaticAdAvailable() const;
    bool IsStaticAdIsAvailable() const;
    bool IsInterstitialAdAvailable() const;
    bool IsInterstitialAdIsAvailable() const;
    bool IsStaticAdBeingRequested() const { return staticSlot_.held.requesting; }
    void set_IsStaticAdBeingRequested(bool v) { staticSlot_.held.requesting = v; }
    bool IsInterstitialAdBeingRequested() const { return interstitialSlot_.held.requesting; }
    void set_IsInterstitialAdBeingRequested(bool v) { interstitialSlot_.held.requesting = v; }
    bool IsOpenAdBeingRequested() const { return openAd_.onScreen; }
    void set_IsOpenAdBeingRequested(bool v) { openAd_.onScreen = v; }
    bool IsStaticAdLoaded() const { return staticSlot_.held.loaded; }
    void set_IsStaticAdLoaded(bool v) { staticSlot_.held.loaded = v; }
    bool IsInterstitialLoaded() const { return interstitialSlot_.held.loaded; }
    void set_IsInterstitialLoaded(bool v) { interstitialSlot_.held.loaded = v; }

    // ---- banners ----
    // The standard banner, behind the remote key "Banner_Ad_Active".
    void ShowBannerAd() override;
    // The native banner, behind the remote key "BigBanner_Ad_Active".
    void showNativeBannerAd() override;
    void ShowAdaptiveBannerAd() override;
    void HideBannerAd() override;
    void hideNativeBannerAd() override;
    void HideAdaptiveBannerAd() override;
    void ShowBannerAd(BannerAdTypes type);
    void HideBannerAd(BannerAdTypes type) override;
    void DestroyBannerAd(BannerAdTypes type) override;
    void RequestBannerAd();
    void RequestAdaptiveBannerAd();
    // Both arguments are ignored: the native banner always uses
    // nativebannerPosition and the medium-rectangle size.
    void RequestNativeBannerAd(int width, engine::AdPosition position);
    bool IsBannerAdAvailable() const { return static_cast<bool>(Banner(BannerAdTypes::BANNER)); }
    bool IsAdaptiveBannerAdAvailable() const { return static_cast<bool>(Banner(BannerAdTypes::ADAPTIVE)); }
    bool IsNativeBannerAdAvailable() const override { return static_cast<bool>(Banner(BannerAdTypes::NATIVE)); }
    const std::shared_ptr<engine::BannerView>& BannerView() const { return Banner(BannerAdTypes::BANNER).ad; }
    void set_BannerView(std::shared_ptr<engine::BannerView> view) { Banner(BannerAdTypes::BANNER).ad = std::move(view); }
    bool IsBannerAdBeingRequested() const { return Banner(BannerAdTypes::BANNER).requesting; }
    void set_IsBannerAdBeingRequested(bool v) { Banner(BannerAdTypes::BANNER).requesting = v; }
    bool IsAdaptiveBannerBeingRequested() const { return Banner(BannerAdTypes::ADAPTIVE).requesting; }
    void set_IsAdaptiveBannerBeingRequested(bool v) { Banner(BannerAdTypes::ADAPTIVE).requesting = v; }
    bool IsNativeBannerAdBeingRequested() const { return Banner(BannerAdTypes::NATIVE).requesting; }
    void set_IsNativeBannerAdBeingRequested(bool v) { Banner(BannerAdTypes::NATIVE).requesting = v; }

    // ---- event hub: the firing operations ----
    void PromptRateMenu(bool ratePopUp);
    void LoadNextSceneMethod();
    void RewardedInterstitialAdLoaded();
    void RewardedInterstitialAdLoadFailed();
    void RewardedInterstitialAdShowing();
    void RewardedInterstitialAdShowingFailed();
    void GaveReward() override;
    void RewardedAdLoaded();
    void RewardedAdLoadFailed();
    void RewardedAdShowing();
    void RewardedAdShowingFailed();
    void NoReward();
    void CancelRewardedAd();
    void BannerAdLoadingSuccessful();
    void BannerLoadingFailed();
    void AdaptiveBannerAdLoadingSuccessful();
    void AdaptiveBannerLoadingFailed();
    void NativeBannerShow();
    void NativeBannerLoadingFailed();
    void StaticAdLoaded();
    void StaticAdLoadFailed();
    void StaticAdShowing();
    void StaticAdShowingFailed();
    void StaticAdClosed() override;
    void VideoAdLoaded();
    void VideoAdLoadFailed();
    void VideoAdShowing();
    void VideoAdShowingFailed();
    void VideoAdClosed() override;

    // ---- rewarded ----
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd();
    void ShowRewardedInterstitialAdFunc();
    void ShowRewardedAdWithOrWithoutConfirmatation(bool state);
    void CheckWhichAdToShow();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    bool IsRewardedAdAvailable() const override;
    bool IsRewardedAdIsAvailable() const;
    bool IsRewardedInterstitialAdAvailable() const;
    bool IsRewardedInterstitialAdIsAvailable() const;
    void showNoRewardedAdDialog();
    void NoRewardedAdAvailable();
    void RewardedAdNotAvailable();
    // A copy of `dialogue` at the top of the scene for 10 s of game time.
    engine::Routine ShowDialogue(engine::Prefab dialogue);
    bool IsRewardedAdBeingRequested() const { return rewarded_.held.requesting; }
    void set_IsRewardedAdBeingRequested(bool v) { rewarded_.held.requesting = v; }
    bool IsRewardedInterstitialAdBeingRequested() const { return rewardedInterstitial_.held.requesting; }
    void set_IsRewardedInterstitialAdBeingRequested(bool v) { rewardedInterstitial_.held.requesting = v; }
    bool IsRewardedAdLoaded() const { return rewarded_.held.loaded; }
    void set_IsRewardedAdLoaded(bool v) { rewarded_.held.loaded = v; }
    bool IsRewardedInterstitialLoaded() const { return rewardedInterstitial_.held.loaded; }
    void set_IsRewardedInterstitialLoaded(bool v) { rewardedInterstitial_.held.loaded = v; }

private:
    friend class FullScreenSlot;
    friend class RewardedInterstitialSlot;
    friend class RewardedSlot;
    struct BannerKind;

    // Start-up.
    void ReadInstallationSettings(const engine::Settings& settings);
    // `answer` gets whether the internet works: from a new check, from what
    // is known, or from the check already running once it ends.
    void WhenInternetKnown(std::function<void(AdController&, bool working)> answer);
    // `then` runs at once when no internet check is running, else when it ends.
    void AfterRunningCheck(std::function<void(AdController&)> then);
    void OnInternetAnswer(bool working);
    void FetchRemoteConfig();
    void OnFetchComplete(engine::FetchTaskState state);
    void ScanRemoteKeys();
    void OnInitializationComplete(const engine::InitializationStatus& status);
    void BeginLoadingSchedule();
    engine::Routine DeviceReport();
    engine::Routine Preload();
    void Log(const std::string& text) const;  // only when logging is on
    AdCallbackBridge Bridge();
    // The unit id of this build's platform.
    const std::string& UnitId(const std::string& android, const std::string& ios) const;
    static TrelixAnalysisManager* Analytics();
    static void ReportAd(const std::string& type);
    // A paid event of an ad still alive: `line` goes to the log, before the
    // value reaches the analytics under `kind` or, with `lineAfter`, after it.
    static void ReportPaid(const std::weak_ptr<engine::NetworkAd>& from, const engine::AdValue& value, const char* kind,
                           const char* line, bool lineAfter = false);

    // Request scheduling shared by both groups.
    bool DeferWhileOtherGroupBusy(AdType type, bool otherGroupInFlight);
    void ReleaseDeferredRewarded();
    void ReleaseDeferredFullScreen();
    bool FullScreenGroupBusy() const { return staticSlot_.held.requesting || interstitialSlot_.held.requesting; }
    bool RewardedGroupBusy() const { return rewarded_.held.requesting || rewardedInterstitial_.held.requesting; }
    // A load answer of `slot`: the start-up chain goes on, or deferred requests go out.
    void AfterFullScreenResult(const FullScreenSlot& slot);

    // App-open.
    void SendOpenAdRequest();
    void OnOpenAdLoaded(std::shared_ptr<engine::AppOpenAd> ad, const std::optional<engine::AdError>& error);
    void ShowOpenAd(bool hideBanners);
    void OnOpenAdPresented();
    void OnOpenAdFailedToPresent();
    void OnOpenAdDismissed();
    void DestroyOpenAd();

    // Banners.
    static const BannerKind& KindOf(BannerAdTypes type);
    HeldAd<engine::BannerView>& Banner(BannerAdTypes type) { return banners_[static_cast<std::size_t>(type)]; }
    const HeldAd<engine::BannerView>& Banner(BannerAdTypes type) const { return banners_[static_cast<std::size_t>(type)]; }
    void RequestBanner(BannerAdTypes type);
    void SizeBackground(BannerAdTypes type, const engine::BannerView& view);
    void DefaultBackground(BannerAdTypes type);
    void ClearBackground(BannerAdTypes type);
    void OnBannerLoaded(BannerAdTypes type, const std::weak_ptr<engine::BannerView>& from);
    void OnBannerLoadFailed(BannerAdTypes type, const std::weak_ptr<engine::BannerView>& from);
    void OnBannerOpening(BannerAdTypes type, const std::weak_ptr<engine::BannerView>& from);

    // Rewarded: a load answer of either format.
    void AfterRewardedResult();
    void AfterRewardedInterstitialResult();
    void QueueRewardDecision();
    engine::Routine RewardDecision();
    engine::Routine NoRewardedAdAfterDelay();

    // Run-time state.
    bool isFirstAdsFlowdone = false;
    bool canShowAds = false;
    engine::Ref<CrossPromoManager> crossPromoManager;
    engine::Ref<BannerBgManager> bannerBGScript;
    engine::Ref<DeviceSettingsManager> remoteDeviceSettings;
    std::string deviceModel;
    std::string deviceGraphicsMemory;
    // Pause alternation of ChangeState: odd shows static, even interstitial.
    int staticAdCount = 1;

    // One slot per ad kind.
    FullScreenSlot staticSlot_{FullScreenSlot::kStatic, &AdController::staticSlot_};
    FullScreenSlot interstitialSlot_{FullScreenSlot::kInterstitial, &AdController::interstitialSlot_};
    OpenAdSlot openAd_;
    RewardedSlot rewarded_;
    RewardedInterstitialSlot rewardedInterstitial_;
    // The banner set, by BannerAdTypes.
    std::array<HeldAd<engine::BannerView>, 3> banners_;
    // The deferred-load list: at most one entry per type, each to be requested
    // once the other request group is idle.
    std::vector<AdType> methodstobeloaded;

    engine::Coroutine noRewardRoutine_;
    engine::DelegateToken lowMemoryToken_;
    bool lowMemoryHandled_ = false;
    bool initializationAwaitsCheck_ = false;
    engine::DelegateToken loadingUIToken_;
    engine::DelegateToken noRewardToken_;
};
