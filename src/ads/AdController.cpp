// The controller's existence, settings, start-up, remote configuration and lifecycle.
#include "ads/AdController.h"

#include <array>

#include "ads/AdCallbackBridge.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/services/AppOpenAd.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/MemoryControl.h"
#include "platform/services/RewardedAd.h"
#include "platform/services/RewardedInterstitialAd.h"
#include "services/analytics/TrelixAnalysisManager.h"
#include "services/device/BannerBgManager.h"
#include "services/device/DeviceSettingsManager.h"
#include "services/promotion/CrossPromoManager.h"
#include "services/promotion/InappReviewManager.h"

using namespace engine;

namespace {

// The settings file's group of per-installation values. Each member is
// optional: a missing one leaves the field at its initial value.
constexpr const char* kSettingsGroup = "ads";

// A named member of the group and the field it sets.
template <class T>
struct Setting {
    const char* name;
    // A pointer to member names the field without an object, so one constant table serves
    // whichever controller is being constructed.
    T AdController::*field;
};
using TextSetting = Setting<std::string>;
using FlagSetting = Setting<bool>;
using SecondsSetting = Setting<float>;
using PositionSetting = Setting<AdPosition>;

// ReadInstallationSettings walks these tables, so a new setting of a listed type needs only a
// field and a row here.
constexpr std::array kTextSettings{
    TextSetting{"ANDROID_Banner", &AdController::ANDROID_Banner},
    TextSetting{"ANDROID_NativeBanner", &AdController::ANDROID_NativeBanner},
    TextSetting{"ANDROID_Static", &AdController::ANDROID_Static},
    TextSetting{"ANDROID_Interstitial", &AdController::ANDROID_Interstitial},
    TextSetting{"ANDROID_Rewarded", &AdController::ANDROID_Rewarded},
    TextSetting{"ANDROID_Rewarded_Interstitial", &AdController::ANDROID_Rewarded_Interstitial},
    TextSetting{"ANDROID_OPEN_ADS", &AdController::ANDROID_OPEN_ADS},
    TextSetting{"IOS_Banner", &AdController::IOS_Banner},
    TextSetting{"IOS_NativeBanner", &AdController::IOS_NativeBanner},
    TextSetting{"IOS_Static", &AdController::IOS_Static},
    TextSetting{"IOS_Interstitial", &AdController::IOS_Interstitial},
    TextSetting{"IOS_Rewarded", &AdController::IOS_Rewarded},
    TextSetting{"IOS_Rewarded_Interstitial", &AdController::IOS_Rewarded_Interstitial},
    TextSetting{"IOS_OPEN_ADS", &AdController::IOS_OPEN_ADS},
    TextSetting{"android_TestingDeviceId", &AdController::android_TestingDeviceId},
    TextSetting{"remoteConfigJsonVariablsName", &AdController::remoteConfigJsonVariablsName},
};

// showLogs, showBannerBackground and HasSmartbanner are declared in AdPlacement; their member
// pointers convert implicitly to pointers into the derived AdController.
constexpr std::array kFlagSettings{
    FlagSetting{"showLogs", &AdController::showLogs},
    FlagSetting{"sendAdPaidEvents", &AdController::sendAdPaidEvents},
    FlagSetting{"showAdsOnBecomeActive", &AdController::showAdsOnBecomeActive},
    FlagSetting{"Active_DontdestroyOnLoad", &AdController::Active_DontdestroyOnLoad},
    FlagSetting{"showCrossPromotions", &AdController::showCrossPromotions},
    FlagSetting{"showBannerBackground", &AdController::showBannerBackground},
    FlagSetting{"useRemoteConfig", &AdController::useRemoteConfig},
    FlagSetting{"HasSmartbanner", &AdController::HasSmartbanner},
};

constexpr std::array kSecondsSettings{
    SecondsSetting{"delayForGaveReward", &AdController::delayForGaveReward},
    SecondsSetting{"delayForNoReward", &AdController::delayForNoReward},
};

constexpr std::array kPositionSettings{
    PositionSetting{"banner_Position", &AdController::banner_Position},
    PositionSetting{"adaptiveBannerPosition", &AdController::adaptiveBannerPosition},
    PositionSetting{"nativebannerPosition", &AdController::nativebannerPosition},
};

// Names are compared exactly, including case: "TopLeft" selects AdPosition::TopLeft, while
// "topleft" matches no row.
constexpr std::array<std::pair<AdPosition, const char*>, 7> kPositionNames{{
    {AdPosition::Top, "Top"},
    {AdPosition::Bottom, "Bottom"},
    {AdPosition::TopLeft, "TopLeft"},
    {AdPosition::TopRight, "TopRight"},
    {AdPosition::BottomLeft, "BottomLeft"},
    {AdPosition::BottomRight, "BottomRight"},
    {AdPosition::Center, "Center"},
}};

}  // namespace

// Settings are read during construction because Awake already acts on showBannerBackground and
// Active_DontdestroyOnLoad.
AdController::AdController() { ReadInstallationSettings(Engine::current().settings()); }

AdController::~AdController() = default;

void AdController::ReadInstallationSettings(const Settings& settings)
{
    // Without an object under this key the whole read is skipped and every field keeps its initial
    // value.
    const JsonValue& group = settings.Get(kSettingsGroup);
    if (!group.isObject()) return;
    // A member of another type reads as the field's current value.
    for (const auto& s : kTextSettings) this->*s.field = group.Get(s.name).AsString(this->*s.field);
    for (const auto& s : kFlagSettings) this->*s.field = group.Get(s.name).AsBool(this->*s.field);
    // The float field widens to double as the fallback and narrows back without loss, so a missing
    // delay stays exactly 0.25.
    for (const auto& s : kSecondsSettings)
        this->*s.field = static_cast<float>(group.Get(s.name).AsDouble(this->*s.field));
    // An unknown name matches no row, so the position keeps the value it had.
    for (const auto& s : kPositionSettings) {
        const std::string name = group.Get(s.name).AsString();
        for (const auto& [position, positionName] : kPositionNames)
            if (name == positionName) this->*s.field = position;
    }
    // The built-in device-settings document may be kept as JSON or as its text.
    const JsonValue& document = group.Get("jsonDefaultValue");
    // Both forms end up as text in jsonDefaultValue: a string is taken as it is, an object is
    // serialised. Any other type leaves the field alone.
    if (document.isString()) jsonDefaultValue = document.AsString();
    else if (document.isObject()) jsonDefaultValue = document.Dump();
}

// ---- lifecycle -------------------------------------------------------------

void AdController::Awake()
{
    // A later controller destroys its whole game object, not just this component, and returns
    // before it can replace the live references or build children.
    if (instance && instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    // Two references lead to the same object: game code uses `instance`, while services that know
    // only AdPlacement use `current`.
    instance = this;
    current = this;
    // The controller is looked up at each call instead of being captured, so the answer follows
    // later changes to sendAdPaidEvents and is false once no controller is live.
    TrelixAnalysisManager::paidEventsEnabled = [] {
        AdController* controller = instance.get();
        return controller && controller->sendAdPaidEvents;
    };
    crossPromoManager = GetComponent<CrossPromoManager>();
    // A background component already on the object is reused, and one is added only when it is
    // missing. With the setting off, bannerBGScript stays empty.
    if (showBannerBackground) {
        BannerBgManager* background = GetComponent<BannerBgManager>();
        if (!background) background = gameObject()->AddComponent<BannerBgManager>();
        bannerBGScript = background;
    }
    // The prefab is optional: if it cannot be loaded or instantiated, remoteDeviceSettings stays
    // empty. The copy is parented to the controller's transform.
    if (Prefab settings = Resources::LoadPrefab("RemoteDeviceSettings")) {
        if (GameObject* go = Instantiate(settings, transform())) remoteDeviceSettings = go->GetComponent<DeviceSettingsManager>();
    }
    if (Active_DontdestroyOnLoad) Object::DontDestroyOnLoad(gameObject());
}

void AdController::OnEnable()
{
    // A second controller removes itself in Awake; until its object goes, it stays out.
    if (instance.get() != this) return;
    // The events are class-wide and can outlive this object, so the callbacks hold a Ref and test
    // it before calling instead of capturing a raw pointer.
    Ref<AdController> self(this);
    loadingUIToken_ = adsLoadingUIMethod.Add([self] {
        if (self) self->OnAdLoadingComplete();
    });
    noRewardToken_ = noRewardedVideoMethod.Add([self] {
        if (self) self->RewardedAdNotAvailable();
    });
}

// Undoes OnEnable, so that disabling and enabling again leaves one subscription per event instead
// of two. The tokens are reset so a spent one is not used again.
void AdController::OnDisable()
{
    adsLoadingUIMethod.Remove(loadingUIToken_);
    noRewardedVideoMethod.Remove(noRewardToken_);
    loadingUIToken_ = {};
    noRewardToken_ = {};
}

void AdController::OnDestroy()
{
    // The token is set only if a low-memory listener was registered. FindSystem is used because
    // its result can be tested for null, so teardown does not depend on the memory system still
    // being present.
    if (lowMemoryToken_) {
        if (MemoryControl* memory = Engine::current().FindSystem<MemoryControl>()) memory->RemoveLowMemoryListener(lowMemoryToken_);
        lowMemoryToken_ = {};
    }
}

// The rest of the start-up hangs on the internet answer, which may arrive later if a check has to
// finish first; OnInternetAnswer continues from there.
void AdController::Start()
{
    if (instance.get() != this) return;
    Screen::set_sleepTimeout(Screen::SleepTimeout::NeverSleep);
    iapInstance = GetComponent<InappReviewManager>();
    WhenInternetKnown([](AdController& controller, bool working) { controller.OnInternetAnswer(working); });
}

// Losing focus only writes a log line; regaining it tries an app-open ad. RemoteBool is false
// while there is no remote configuration system, so no attempt is made then.
void AdController::OnApplicationFocus(bool hasFocus)
{
    if (instance.get() != this) return;
    if (!hasFocus) {
        Debug::Log("=============== GAME PAUSED ===================");
        return;
    }
    Debug::Log("=============== GAME UNPAUSED ===================");
    if (RemoteBool("AppOpen_Ad_Active")) ShowAd(AdType::OPEN_AD);
}

// ---- small utilities -------------------------------------------------------

void AdController::LimitDevice() { AdConstants::limitAds = true; }

void AdController::unLimitDevice() { AdConstants::limitAds = false; }

// The callback only logs the outcome; the check itself is run or joined by WhenInternetKnown.
void AdController::CheckMyInternet()
{
    WhenInternetKnown([](AdController&, bool working) {
        Debug::Log(working ? "Internet Available" : "Internet Not Available");
    });
}

void AdController::TimeScaleValue(float val) { Time::set_timeScale(val); }

// An event sent while analyticsHandler is empty is dropped, not queued.
void AdController::CustomAnalyticsEvent(const std::string& text)
{
    if (analyticsHandler) analyticsHandler->CustomEvent(text);
}

bool AdController::CanShowLogs() const { return showLogs; }

bool AdController::RemoteBool(const std::string& key) const
{
    // A missing system is tested before the lookup, so callers may ask at any time and get false,
    // which keeps the placement off.
    const RemoteConfig* config = Engine::current().FindSystem<RemoteConfig>();
    return config && config->GetValue(key).BooleanValue();
}

// Only lines sent through this method obey showLogs; direct Debug::Log calls, such as the focus
// messages, are written regardless.
void AdController::Log(const std::string& text) const
{
    if (showLogs) Debug::Log(text);
}

// Returned by value: the bridge shares ownership of the dispatch queue and holds only a Ref to the
// controller, so network callbacks can keep copies. Call it on the main thread.
AdCallbackBridge AdController::Bridge() { return AdCallbackBridge(*this); }

// Every platform other than "IPhonePlayer" gets the Android id. The result refers to one of the
// two arguments, so pass the controller's fields and not temporaries, which would leave it
// dangling.
const std::string& AdController::UnitId(const std::string& android, const std::string& ios) const
{
    return Application::platform() == "IPhonePlayer" ? ios : android;
}

// May return null, so each caller tests the result before reporting.
TrelixAnalysisManager* AdController::Analytics() { return TrelixAnalysisManager::instance.get(); }

void AdController::ReportAd(const std::string& type)
{
    if (TrelixAnalysisManager* analytics = Analytics()) analytics->AdAnalysis(type);
}

// The weak pointer keeps a pending paid event from prolonging the ad's life. An event whose ad is
// already gone is dropped entirely, with neither a log line nor a report.
void AdController::ReportPaid(const std::weak_ptr<NetworkAd>& from, const AdValue& value, const char* kind, const char* line,
                              bool lineAfter)
{
    // The locked pointer keeps the ad alive until the method returns, so GetResponseInfo is called
    // on a valid object.
    const std::shared_ptr<NetworkAd> ad = from.lock();
    if (!ad) return;
    if (!lineAfter) Debug::Log(line);
    // Without an analytics manager the value goes unreported, but `line` is still logged once, on
    // whichever side of this step lineAfter selects.
    if (TrelixAnalysisManager* analytics = Analytics()) analytics->PaidAdAnalytics(kind, ad->GetResponseInfo(), value);
    if (lineAfter) Debug::Log(line);
}
