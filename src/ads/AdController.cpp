// The controller's existence, settings, start-up, remote configuration and lifecycle.
#include "ads/AdController.h"

#include <array>
#include <exception>

#include "ads/AdCallbackBridge.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/services/AppOpenAd.h"
#include "platform/services/ConsentService.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/MemoryControl.h"
#include "platform/services/RewardedAd.h"
#include "platform/services/RewardedInterstitialAd.h"
#include "services/analytics/TrelixAnalysisManager.h"
#include "services/device/BannerBgManager.h"
#include "services/device/DeviceSettingsManager.h"
#include "services/device/Network.h"
#include "services/promotion/CrossPromoManager.h"
#include "services/promotion/InappReviewManager.h"

using namespace engine;
using TrelixInternetAvailability::ConnectionResult;
using TrelixInternetAvailability::Network;

bool AdController::isInitialized = false;
std::string AdController::adtypeToShow = "Interstial";

namespace {

const bool kRegistered = ResetRegistry::Add([] {
    AdController::instance = {};
    AdController::current = {};
    AdController::isInitialized = false;
    AdController::adtypeToShow = "Interstial";
    AdController::reviewDialogMethod.Clear();
    AdController::loadNextScene.Clear();
    AdController::rewardedInterstitialAdLoadMethod.Clear();
    AdController::rewardedInterstitialAdLoadFailedMethod.Clear();
    AdController::rewardedInterstitialAdShowingMethod.Clear();
    AdController::rewardedInterstitialAdShowingFailedMethod.Clear();
    AdController::gaveRewardMethod.Clear();
    AdController::rewardedAdLoadMethod.Clear();
    AdController::rewardedAdLoadFailedMethod.Clear();
    AdController::rewardedAdShowingMethod.Clear();
    AdController::rewardedAdShowingFailedMethod.Clear();
    AdController::noRewardedVideoMethod.Clear();
    AdController::cancelRewardedAdMethod.Clear();
    AdController::bannerLoadingSuccessfulMethod.Clear();
    AdController::bannerLoadingFailedMethod.Clear();
    AdController::adaptiveBannerLoadingSuccessfulMethod.Clear();
    AdController::adaptiveBannerLoadingFailedMethod.Clear();
    AdController::nativeBannerShowMethod.Clear();
    AdController::nativeBannerLoadingFailedMethod.Clear();
    AdController::staticAdLoadMethod.Clear();
    AdController::staticAdLoadFailedMethod.Clear();
    AdController::staticAdShowingMethod.Clear();
    AdController::staticAdShowingFailedMethod.Clear();
    AdController::staticAdClosedMethod.Clear();
    AdController::videoAdLoadMethod.Clear();
    AdController::videoAdLoadFailedMethod.Clear();
    AdController::videoAdShowingMethod.Clear();
    AdController::videoAdShowingFailedMethod.Clear();
    AdController::videoAdClosedMethod.Clear();
    AdController::adsLoadingUIMethod.Clear();
    AdController::onRemoteConfigSuccess.Clear();
});

// The settings file's group of per-installation values. Each member is
// optional: a missing one leaves the field at its initial value.
constexpr const char* kSettingsGroup = "ads";

// A named member of the group and the field it sets.
template <class T>
struct Setting {
    const char* name;
    T AdController::*field;
};
using TextSetting = Setting<std::string>;
using FlagSetting = Setting<bool>;
using SecondsSetting = Setting<float>;
using PositionSetting = Setting<AdPosition>;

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

constexpr std::array<std::pair<AdPosition, const char*>, 7> kPositionNames{{
    {AdPosition::Top, "Top"},
    {AdPosition::Bottom, "Bottom"},
    {AdPosition::TopLeft, "TopLeft"},
    {AdPosition::TopRight, "TopRight"},
    {AdPosition::BottomLeft, "BottomLeft"},
    {AdPosition::BottomRight, "BottomRight"},
    {AdPosition::Center, "Center"},
}};

constexpr std::array<std::pair<AdController::DeviceSetting, const char*>, 7> kDeviceSettingNames{{
    {AdController::DeviceSetting::NONE, "NONE"},
    {AdController::DeviceSetting::Device_8_1, "Device_8_1"},
    {AdController::DeviceSetting::Device_8_1_LoWMemory, "Device_8_1_LoWMemory"},
    {AdController::DeviceSetting::LowMemory, "LowMemory"},
    {AdController::DeviceSetting::LowGraphicMemory, "LowGraphicMemory"},
    {AdController::DeviceSetting::LowBattery, "LowBattery"},
    {AdController::DeviceSetting::TrimMemory, "TrimMemory"},
}};

const char* DeviceSettingName(AdController::DeviceSetting setting)
{
    for (const auto& [value, name] : kDeviceSettingNames)
        if (value == setting) return name;
    return "NONE";
}

constexpr float kScheduleStepSeconds = 2.0f;
constexpr float kDeviceReportSeconds = 10.0f;

}  // namespace

AdController::AdController() { ReadInstallationSettings(Engine::current().settings()); }

AdController::~AdController() = default;

void AdController::ReadInstallationSettings(const Settings& settings)
{
    const JsonValue& group = settings.Get(kSettingsGroup);
    if (!group.isObject()) return;
    // A member of another type reads as the field's current value.
    for (const auto& s : kTextSettings) this->*s.field = group.Get(s.name).AsString(this->*s.field);
    for (const auto& s : kFlagSettings) this->*s.field = group.Get(s.name).AsBool(this->*s.field);
    for (const auto& s : kSecondsSettings)
        this->*s.field = static_cast<float>(group.Get(s.name).AsDouble(this->*s.field));
    for (const auto& s : kPositionSettings) {
        const std::string name = group.Get(s.name).AsString();
        for (const auto& [position, positionName] : kPositionNames)
            if (name == positionName) this->*s.field = position;
    }
    // The built-in device-settings document may be kept as JSON or as its text.
    const JsonValue& document = group.Get("jsonDefaultValue");
    if (document.isString()) jsonDefaultValue = document.AsString();
    else if (document.isObject()) jsonDefaultValue = document.Dump();
}

// ---- lifecycle -------------------------------------------------------------

void AdController::Awake()
{
    if (instance && instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    current = this;
    TrelixAnalysisManager::paidEventsEnabled = [] {
        AdController* controller = instance.get();
        return controller && controller->sendAdPaidEvents;
    };
    crossPromoManager = GetComponent<CrossPromoManager>();
    if (showBannerBackground) {
        BannerBgManager* background = GetComponent<BannerBgManager>();
        if (!background) background = gameObject()->AddComponent<BannerBgManager>();
        bannerBGScript = background;
    }
    if (Prefab settings = Resources::LoadPrefab("RemoteDeviceSettings")) {
        if (GameObject* go = Instantiate(settings, transform())) remoteDeviceSettings = go->GetComponent<DeviceSettingsManager>();
    }
    if (Active_DontdestroyOnLoad) Object::DontDestroyOnLoad(gameObject());
}

void AdController::OnEnable()
{
    // A second controller removes itself in Awake; until its object goes, it stays out.
    if (instance.get() != this) return;
    Ref<AdController> self(this);
    loadingUIToken_ = adsLoadingUIMethod.Add([self] {
        if (self) self->OnAdLoadingComplete();
    });
    noRewardToken_ = noRewardedVideoMethod.Add([self] {
        if (self) self->RewardedAdNotAvailable();
    });
}

void AdController::OnDisable()
{
    adsLoadingUIMethod.Remove(loadingUIToken_);
    noRewardedVideoMethod.Remove(noRewardToken_);
    loadingUIToken_ = {};
    noRewardToken_ = {};
}

void AdController::OnDestroy()
{
    if (lowMemoryToken_) {
        if (MemoryControl* memory = Engine::current().FindSystem<MemoryControl>()) memory->RemoveLowMemoryListener(lowMemoryToken_);
        lowMemoryToken_ = {};
    }
}

void AdController::Start()
{
    if (instance.get() != this) return;
    Screen::set_sleepTimeout(Screen::SleepTimeout::NeverSleep);
    iapInstance = GetComponent<InappReviewManager>();
    WhenInternetKnown([](AdController& controller, bool working) { controller.OnInternetAnswer(working); });
}

void AdController::WhenInternetKnown(std::function<void(AdController&, bool working)> answer)
{
    Ref<AdController> self(this);
    Network::IsAvailable([self, answer = std::move(answer)](ConnectionResult result) {
        AdController* controller = self.get();
        if (!controller) return;
        // "Not checked" means the internet is known to work, or a check is
        // already running (another component started one first). Neither is
        // a failure: take what is known, or wait for the running check.
        if (result != ConnectionResult::NetorkCardDisabled) return answer(*controller, result == ConnectionResult::Working);
        controller->AfterRunningCheck([answer](AdController& c) { answer(c, AdConstants::isInternetAvaialble); });
    });
}

void AdController::AfterRunningCheck(std::function<void(AdController&)> then)
{
    if (!AdConstants::isInternetBeingChecked) return then(*this);
    StartCoroutine([](Ref<AdController> self, std::function<void(AdController&)> next) -> Routine {
        co_await WaitWhile([] { return AdConstants::isInternetBeingChecked; });
        if (self) next(*self);
    }(Ref<AdController>(this), std::move(then)));
}

void AdController::OnInternetAnswer(bool working)
{
    Debug::Log(working ? "------Internet Available------" : "------No Internet Available------");
    // The rewarded follow-up is queued on the dispatcher; make sure it runs.
    Engine::current().GetSystem<MainThreadDispatcher>();
    if (useRemoteConfig) FetchRemoteConfig();
    else InitializeAdNetwork();
}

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

// ---- remote configuration --------------------------------------------------

void AdController::LowDeviceCheck()
{
    if (useRemoteConfig) FetchRemoteConfig();
}

void AdController::FetchRemoteConfig()
{
    try {
        Ref<AdController> self(this);
        Engine::current().GetSystem<RemoteConfig>().FetchAsync(0.0, [self](FetchTaskState state) {
            if (self) self->OnFetchComplete(state);
        });
    } catch (const std::exception& e) {
        // Initialisation is then left to the consent flow.
        Debug::Log(e.what());
    }
}

void AdController::OnFetchComplete(FetchTaskState state)
{
    try {
        TrelixAnalysisManager* analytics = Analytics();
        auto report = [analytics](const char* name) {
            if (analytics) analytics->sendRemoteConfigAnalytics(name);
        };
        switch (state) {
        case FetchTaskState::Canceled:
            report("FETCH_CANCELED");
            Debug::Log("Fetch canceled.");
            break;
        case FetchTaskState::Faulted:
            report("FETCH_ERROR");
            Debug::Log("Fetch encountered an error.");
            break;
        case FetchTaskState::Completed:
            report("FETCH_COMPLETED");
            Debug::Log("Fetch completed successfully!");
            break;
        }
        RemoteConfig& config = Engine::current().GetSystem<RemoteConfig>();
        const ConfigInfo info = config.info();
        switch (info.lastFetchStatus) {
        case LastFetchStatus::Success:
            config.ActivateAsync([](bool) {
                RemoteConfig& activated = Engine::current().GetSystem<RemoteConfig>();
                Debug::Log("Remote data loaded and ready (last fetch time " +
                           activated.FormatTime(activated.info().fetchTime) + ").");
            });
            ScanRemoteKeys();
            break;
        case LastFetchStatus::Failure:
            if (analytics) analytics->sendRemoteConfigDeviceAnalytics("LOCAL_JSON");
            Debug::Log(AdConstants::Colorize("Remote configuration not fetched: using the local JSON", "Red", true));
            InitializeAdNetwork();
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
                report("FETCH_COMPLETED_UNZIPPING_THROTTLED");
                Debug::Log("Fetch throttled until " + config.FormatTime(info.throttledEndTime));
            } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
                report("FETCH_COMPLETED_UNZIPPING_ERROR");
                Debug::Log("Fetch failed for unknown reason");
            }
            break;
        case LastFetchStatus::Pending:
            report("FETCH_COMPLETED_UNZIPPED_PENDING");
            Debug::Log("Latest Fetch call still pending.");
            break;
        case LastFetchStatus::NoFetchYet: break;
        }
    } catch (const std::exception& e) {
        Debug::Log(e.what());
    }
}

void AdController::ScanRemoteKeys()
{
    try {
        fetchValue = Engine::current().GetSystem<RemoteConfig>().AllValues();
        onRemoteConfigSuccess.Invoke(fetchValue);
        // The first key, in the service's order, that occurs in the configured name wins.
        for (const auto& [key, value] : fetchValue) {
            if (remoteConfigJsonVariablsName.find(key) != std::string::npos) {
                jsonDefaultValue = value.StringValue();
                break;
            }
        }
    } catch (const std::exception& e) {
        Debug::Log(e.what());
    }
    if (TrelixAnalysisManager* analytics = Analytics()) analytics->sendRemoteConfigDeviceAnalytics("ONLINE_JSON");
    Debug::Log(AdConstants::Colorize("Remote configuration loaded: using the online JSON", "Green", true));
    InitializeAdNetwork();
}

std::string AdController::getJsonRemoteConfigValue() const { return jsonDefaultValue; }

// ---- initialisation --------------------------------------------------------

void AdController::InitializeAdNetwork()
{
    Engine& engine = Engine::current();
    // The consent flow calls again once the user has answered the form.
    if (engine.GetSystem<ConsentService>().consentStatus() == ConsentStatus::Required) return;
    if (isInitialized) return;
    // A consent answer or error may come while the internet check still runs;
    // only its answer tells whether the network can start.
    if (AdConstants::isInternetBeingChecked) {
        if (initializationAwaitsCheck_) return;
        initializationAwaitsCheck_ = true;
        return AfterRunningCheck([](AdController& c) {
            c.initializationAwaitsCheck_ = false;
            c.InitializeAdNetwork();
        });
    }
    isInitialized = true;

    if (remoteDeviceSettings) remoteDeviceSettings->GetJson(jsonDefaultValue);
    Ref<AdController> self(this);
    lowMemoryToken_ = engine.GetSystem<MemoryControl>().AddLowMemoryListener([self] {
        if (self) self->OnLowMemory();
    });
    LoadNextSceneMethod();

    if (!AdConstants::GetInternetStatus()) {
        Debug::Log("------ ADS INITIALIZING FAILED -------");
        isFirstAdsFlowdone = true;
        canShowAds = true;
        BeginLoadingSchedule();
        return;
    }

    AdNetwork& network = engine.GetSystem<AdNetwork>();
    RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    configuration.testDeviceIds.push_back(RequestConfiguration::kSimulatorDeviceId);
    if (!android_TestingDeviceId.empty()) configuration.testDeviceIds.push_back(android_TestingDeviceId);
    // The two mediation adapters that take consent from the app, one through
    // its user-consent flag and one through its consent metadata.
    const Settings& settings = engine.settings();
    const std::string flagAdapter = settings.GetString("ads.consent.userConsentAdapter");
    const std::string metaDataAdapter = settings.GetString("ads.consent.metaDataAdapter");
    if (!flagAdapter.empty()) network.SetAdapterUserConsent(flagAdapter, true);
    if (!metaDataAdapter.empty())
        network.SetAdapterConsentMetaData(metaDataAdapter, settings.GetString("ads.consent.metaDataKey", "consent"), "true");
    network.SetRequestConfiguration(std::move(configuration));
    network.Initialize(Bridge().Relay<InitializationStatus>(
        [](AdController& controller, const InitializationStatus& status) { controller.OnInitializationComplete(status); }));
}

void AdController::OnInitializationComplete(const InitializationStatus& status)
{
    for (const auto& adapter : status.adapters) {
        Debug::Log(adapter.state == AdapterStatus::State::Ready ? "------ Adapter: " + adapter.name + " is initialized. ------"
                                                                : "------ Adapter: " + adapter.name + " not ready. ------");
    }
    Debug::Log("------ ADS INITIALIZING COMPLETED SUCCESSFULLY -------");
    BeginLoadingSchedule();
    RequestAppOpenAtStartOfGame();
}

void AdController::BeginLoadingSchedule()
{
    StartCoroutine(DeviceReport());
    StartCoroutine(Preload());
}

Routine AdController::DeviceReport()
{
    co_await WaitForSecondsRealtime(kDeviceReportSeconds);
    TrelixAnalysisManager* analytics = Analytics();
    if (!analytics) co_return;
    analytics->DeviceSettings(DeviceSettingName(deviceSettingMode));
    if (!deviceModel.empty() && !deviceGraphicsMemory.empty()) analytics->checkGraphicMemory(deviceModel, deviceGraphicsMemory);
}

Routine AdController::Preload()
{
    // Weak or ad-limited devices preload nothing; rewarded loads open ads up later.
    if (AdConstants::isLowEndDevice || AdConstants::limitAds) co_return;
    co_await WaitForSecondsRealtime(kScheduleStepSeconds);
    canShowAds = true;
    isFirstAdsFlowdone = true;
    LoadAd(AdType::INTERSTITIAL);
    co_await WaitForSecondsRealtime(kScheduleStepSeconds);
    LoadAd(AdType::STATIC);
    co_await WaitForSecondsRealtime(kScheduleStepSeconds);
}

void AdController::OnLowMemory()
{
    if (lowMemoryHandled_) return;
    lowMemoryHandled_ = true;
    deviceSettingMode = DeviceSetting::TrimMemory;
    Debug::Log("---------Device is on Low Memory Settings---------");
    if (remoteDeviceSettings) remoteDeviceSettings->ApplyLowMemorySettings();
    AdConstants::EnableGC();
    MemoryControl& memory = Engine::current().GetSystem<MemoryControl>();
    memory.UnloadUnusedAssets();
    memory.RemoveLowMemoryListener(lowMemoryToken_);
    lowMemoryToken_ = {};
}

// ---- small utilities -------------------------------------------------------

void AdController::LimitDevice() { AdConstants::limitAds = true; }

void AdController::unLimitDevice() { AdConstants::limitAds = false; }

void AdController::CheckMyInternet()
{
    WhenInternetKnown([](AdController&, bool working) {
        Debug::Log(working ? "Internet Available" : "Internet Not Available");
    });
}

void AdController::TimeScaleValue(float val) { Time::set_timeScale(val); }

void AdController::CustomAnalyticsEvent(const std::string& text)
{
    if (analyticsHandler) analyticsHandler->CustomEvent(text);
}

bool AdController::CanShowLogs() const { return showLogs; }

bool AdController::RemoteBool(const std::string& key) const
{
    const RemoteConfig* config = Engine::current().FindSystem<RemoteConfig>();
    return config && config->GetValue(key).BooleanValue();
}

void AdController::Log(const std::string& text) const
{
    if (showLogs) Debug::Log(text);
}

AdCallbackBridge AdController::Bridge() { return AdCallbackBridge(*this); }

const std::string& AdController::UnitId(const std::string& android, const std::string& ios) const
{
    return Application::platform() == "IPhonePlayer" ? ios : android;
}

TrelixAnalysisManager* AdController::Analytics() { return TrelixAnalysisManager::Instance.get(); }

void AdController::ReportAd(const std::string& type)
{
    if (TrelixAnalysisManager* analytics = Analytics()) analytics->AdAnalysis(type);
}
