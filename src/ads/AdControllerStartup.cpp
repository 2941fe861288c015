// The start-up sequence: the internet check, the optional remote
// configuration, the consent gate, the ad network's initialisation, then the
// device report and the start-up preloads.
#include <array>
#include <exception>
#include <utility>

#include "ads/AdCallbackBridge.h"
#include "ads/AdController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/ConsentService.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/MemoryControl.h"
#include "services/analytics/TrelixAnalysisManager.h"
#include "services/device/DeviceSettingsManager.h"
#include "services/device/Network.h"

using namespace engine;
using TrelixInternetAvailability::ConnectionResult;
using TrelixInternetAvailability::Network;

namespace {

// The array size is fixed at 7, so a new setting needs both a new row and a larger count.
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
    // A value without a row is reported as "NONE", the same text as the real NONE setting.
    return "NONE";
}

// Preload waits one step before each request: the interstitial is asked for after 2 seconds and
// the static ad after 4.
constexpr float kScheduleStepSeconds = 2.0f;
constexpr float kDeviceReportSeconds = 10.0f;

}  // namespace

// ---- the internet check ----------------------------------------------------

void AdController::WhenInternetKnown(std::function<void(AdController&, bool working)> answer)
{
    // The check answers later, so the callback holds a reference and drops the answer if the
    // controller no longer exists.
    Ref<AdController> self(this);
    Network::IsAvailable([self, answer = std::move(answer)](ConnectionResult result) {
        AdController* controller = self.get();
        if (!controller) return;
        // "Not checked" means the internet is known to work, or a check is
        // already running (another component started one first). Neither is
        // a failure: take what is known, or wait for the running check.
        if (result != ConnectionResult::NetorkCardDisabled) return answer(*controller, result == ConnectionResult::Working);
        // This result says nothing about the connection itself, so the shared flag is read
        // instead, and only after any running check has finished.
        controller->AfterRunningCheck([answer](AdController& c) { answer(c, AdConstants::isInternetAvaialble); });
    });
}

// Calls the continuation at once, within this call, when no check is running; otherwise a
// coroutine calls it later. Callers must cope with both timings.
void AdController::AfterRunningCheck(std::function<void(AdController&)> then)
{
    if (!AdConstants::isInternetBeingChecked) return then(*this);
    // The lambda captures nothing on purpose: its parameters are copied into the coroutine frame,
    // while captures would live in the temporary lambda object, which is gone by the time the
    // coroutine resumes.
    StartCoroutine([](Ref<AdController> self, std::function<void(AdController&)> next) -> Routine {
        co_await WaitWhile([]() -> bool { return AdConstants::isInternetBeingChecked; });
        if (self) next(*self);
    }(Ref<AdController>(this), std::move(then)));
}

// The argument is only logged. InitializeAdNetwork asks GetInternetStatus itself, either directly
// from here or after the remote fetch has ended.
void AdController::OnInternetAnswer(bool working)
{
    Debug::Log(working ? "------Internet Available------" : "------No Internet Available------");
    // The rewarded follow-up is queued on the dispatcher; make sure it runs.
    Engine::current().GetSystem<MainThreadDispatcher>();
    if (useRemoteConfig) FetchRemoteConfig();
    else InitializeAdNetwork();
}

// ---- remote configuration --------------------------------------------------

void AdController::LowDeviceCheck()
{
    // Repeating the fetch does not initialise twice: both the success and the failure path end in
    // InitializeAdNetwork, which returns early once isInitialized is set.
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

// Two separate switches: the task state is only reported and logged, while lastFetchStatus decides
// what happens next. Success scans the keys and then initialises, failure initialises with the
// local JSON, and the other two statuses do not start the ad network from here.
void AdController::OnFetchComplete(FetchTaskState state)
{
    try {
        TrelixAnalysisManager* analytics = Analytics();
        // The analytics manager is optional, so every report made through this helper is dropped
        // when there is none.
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
            // jsonDefaultValue has not been touched on this path, so the device settings receive
            // the value it already held. The reason for the failure is reported afterwards and
            // does not affect the start.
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
        // Listeners get the full set of values before jsonDefaultValue is updated, so one that
        // calls getJsonRemoteConfigValue at this point still reads the earlier text.
        onRemoteConfigSuccess.Invoke(fetchValue);
        // The first key, in the service's order, that occurs in the configured name wins.
        for (const auto& [key, value] : fetchValue) {
            // The key is looked for inside the configured name, not the other way round. With the
            // name "ads_config_v2", the keys "ads" and "ads_config" both match, and the one met
            // first is taken. If no key matches, jsonDefaultValue stays as it was.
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
    // Placed after the try block, so an exception while reading the values does not keep the ad
    // network from starting.
    InitializeAdNetwork();
}

std::string AdController::getJsonRemoteConfigValue() const { return jsonDefaultValue; }

// ---- initialisation --------------------------------------------------------

void AdController::InitializeAdNetwork()
{
    Engine& engine = Engine::current();
    // The consent flow calls again once the user has answered the form.
    if (engine.GetSystem<ConsentService>().consentStatus() == ConsentStatus::Required) return;
    // The internet answer, the remote fetch and the consent flow can each lead here; the first
    // call to get past the checks does the work and later ones stop at this line.
    if (isInitialized) return;
    // A consent answer or error may come while the internet check still runs;
    // only its answer tells whether the network can start.
    if (AdConstants::isInternetBeingChecked) {
        // Several callers may arrive during one check. The flag lets only the first leave a
        // continuation; the others return, since that one will call for them all.
        if (initializationAwaitsCheck_) return;
        initializationAwaitsCheck_ = true;
        return AfterRunningCheck([](AdController& c) {
            // Cleared before the retry, so that if another check has begun by then the retry can
            // queue itself again instead of returning at the flag.
            c.initializationAwaitsCheck_ = false;
            c.InitializeAdNetwork();
        });
    }
    // Set before the work below, so that a further call cannot add a second low-memory listener or
    // initialise the network again.
    isInitialized = true;

    // Has to follow the remote scan, which may have replaced jsonDefaultValue; this is the point
    // where the chosen JSON is handed on.
    if (remoteDeviceSettings) remoteDeviceSettings->GetJson(jsonDefaultValue);
    Ref<AdController> self(this);
    // The token is kept because OnLowMemory needs it to remove the listener.
    lowMemoryToken_ = engine.GetSystem<MemoryControl>().AddLowMemoryListener([self] {
        if (self) self->OnLowMemory();
    });
    LoadNextSceneMethod();

    if (!AdConstants::GetInternetStatus()) {
        Debug::Log("------ ADS INITIALIZING FAILED -------");
        // No initialisation callback will come on this path, so the start-up phase is closed here
        // and the schedule is started directly.
        isFirstAdsFlowdone = true;
        canShowAds = true;
        BeginLoadingSchedule();
        return;
    }

    AdNetwork& network = engine.GetSystem<AdNetwork>();
    RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    configuration.testDeviceIds.push_back(RequestConfiguration::kSimulatorDeviceId);
    // An empty id means no extra test device is configured; the simulator id is in the list either
    // way.
    if (!android_TestingDeviceId.empty()) configuration.testDeviceIds.push_back(android_TestingDeviceId);
    // The two mediation adapters that take consent from the app, one through
    // its user-consent flag and one through its consent metadata.
    const Settings& settings = engine.settings();
    const std::string flagAdapter = settings.GetString("ads.consent.userConsentAdapter");
    const std::string metaDataAdapter = settings.GetString("ads.consent.metaDataAdapter");
    // An empty adapter name in the settings means there is none to inform. Both adapters are told
    // before Initialize is called, as is the request configuration.
    if (!flagAdapter.empty()) network.SetAdapterUserConsent(flagAdapter, true);
    if (!metaDataAdapter.empty())
        network.SetAdapterConsentMetaData(metaDataAdapter, settings.GetString("ads.consent.metaDataKey", "consent"), "true");
    network.SetRequestConfiguration(std::move(configuration));
    // The bridge passes the result on to OnInitializationComplete, so the loading schedule starts
    // from there and not when this method returns.
    network.Initialize(Bridge().Relay<InitializationStatus>(
        [](AdController& controller, const InitializationStatus& status) { controller.OnInitializationComplete(status); }));
}

// Adapter states are only logged. One that is not ready does not hold back the schedule or the
// app-open request.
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

// Two independent coroutines: the device report still goes out on devices where Preload stops at
// once. Reached either from the completed initialisation or from the offline branch.
void AdController::BeginLoadingSchedule()
{
    StartCoroutine(DeviceReport());
    StartCoroutine(Preload());
}

Routine AdController::DeviceReport()
{
    co_await WaitForSecondsRealtime(kDeviceReportSeconds);
    // Fetched after the wait, so a manager that was created in the meantime is found and one that
    // has gone is not used.
    TrelixAnalysisManager* analytics = Analytics();
    if (!analytics) co_return;
    analytics->DeviceSettings(DeviceSettingName(deviceSettingMode));
    // The graphics memory check needs both strings; with either one empty it is skipped, while the
    // settings report above has already been sent.
    if (!deviceModel.empty() && !deviceGraphicsMemory.empty()) analytics->checkGraphicMemory(deviceModel, deviceGraphicsMemory);
}

Routine AdController::Preload()
{
    // Weak or ad-limited devices preload nothing; rewarded loads open ads up later.
    if (AdConstants::isLowEndDevice || AdConstants::limitAds) co_return;
    co_await WaitForSecondsRealtime(kScheduleStepSeconds);
    // Both flags are set before the first request, so from here on a refused or finished rewarded
    // request no longer passes along the start-up chain, and ShowAd is no longer held back by
    // canShowAds.
    canShowAds = true;
    isFirstAdsFlowdone = true;
    LoadAd(AdType::INTERSTITIAL);
    co_await WaitForSecondsRealtime(kScheduleStepSeconds);
    LoadAd(AdType::STATIC);
    co_await WaitForSecondsRealtime(kScheduleStepSeconds);
}

void AdController::OnLowMemory()
{
    // The response runs once per controller. The flag covers a repeated signal, including one that
    // arrives before the listener has been removed below.
    if (lowMemoryHandled_) return;
    lowMemoryHandled_ = true;
    // DeviceReport reads this mode after its 10-second wait, so a memory warning within that time
    // is reported as "TrimMemory".
    deviceSettingMode = DeviceSetting::TrimMemory;
    Debug::Log("---------Device is on Low Memory Settings---------");
    if (remoteDeviceSettings) remoteDeviceSettings->ApplyLowMemorySettings();
    AdConstants::EnableGC();
    MemoryControl& memory = Engine::current().GetSystem<MemoryControl>();
    memory.UnloadUnusedAssets();
    // Nothing is left to do on later warnings, so the listener goes, and with it the controller
    // reference that its callback holds.
    memory.RemoveLowMemoryListener(lowMemoryToken_);
    lowMemoryToken_ = {};
}
