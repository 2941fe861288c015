/*
 * Checks how the ad layer gets from nothing to ready: internet check, consent, remote
 * configuration, initialisation of the ad network, and the staggered first loads. Most tests set
 * up the simulated services first, then create the controller and run until the completion or
 * failure line appears in the log, which is also the zero point for later times. Two fixtures
 * extend the common one: RemoteFetch serves configuration from a file, and FetchOutcome adds a
 * local server and a table of fetch results. The last tests cover logging, low memory and focus
 * changes once the controller exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "AdsTest.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/services/ConsentService.h"
#include "platform/services/LoopbackResponder.h"
#include "platform/services/MemoryControl.h"
#include "platform/services/NetworkEnvironment.h"
#include "platform/services/RemoteConfig.h"
#include "services/device/Network.h"

using namespace engine;
using ads_test::AdsTest;
using ads_test::EventCount;

namespace {

// The tests wait for these two lines to learn how the start-up ended, and measure later steps from
// them.
constexpr const char* kStartUpCompleted = "------ ADS INITIALIZING COMPLETED SUCCESSFULLY -------";
constexpr const char* kFailed = "------ ADS INITIALIZING FAILED -------";

// ---- the start-up sequence with a real internet check ----------------------

class StartUpSchedule : public AdsTest, public ::testing::WithParamInterface<float> {};

// Runs the whole start-up at normal speed and with game time stopped. The same times must hold in
// both, so every delay in the sequence has to run on real time.
TEST_P(StartUpSchedule, InternetAnswerThenInitialisationThenTheStaggeredLoadsAndTheDeviceReport)
{
    AdNetworkBehaviour behaviour = network().behaviour();
    // Leaves one adapter unready. Initialisation must still complete, with a line of its own for
    // that adapter.
    behaviour.adapters[2].ready = false;
    network().set_behaviour(behaviour);
    // The event is static, so it can be watched before any controller exists, and must be, because
    // it fires during the start-up.
    EventCount loadNextScene(AdController::loadNextScene);
    Time::set_timeScale(GetParam());

    AdController* controller = CreateController();
    ASSERT_TRUE(RunUntil([&] { return Logged(kStartUpCompleted); }, 5.0));
    const double answered = LogTime("------Internet Available------");
    const double completed = LogTime(kStartUpCompleted);
    // The probes settle for 2 s before the check answers; the SDK takes its 0.5 s.
    EXPECT_GT(answered, 1.9);
    EXPECT_NEAR(completed - answered, 0.5, 0.05);
    EXPECT_EQ(loadNextScene.count, 1);
    EXPECT_TRUE(AdController::isInitialized);
    EXPECT_TRUE(Logged("------ Adapter: simads.mediation.SimAdsAdapter is initialized. ------"));
    EXPECT_TRUE(Logged("------ Adapter: simads.mediation.TarnAdapter not ready. ------"));
    // The adapter lines may carry the same time as the completion line but not a later one; the
    // tiny margin only absorbs rounding.
    EXPECT_LT(LogTime("------ Adapter: simads.mediation.TarnAdapter not ready. ------"), completed + 1e-9);
    // The request configuration and the adapters' consent come from the settings file.
    EXPECT_EQ(network().requestConfiguration().testDeviceIds,
              (std::vector<std::string>{RequestConfiguration::kSimulatorDeviceId, "sim-test-device-0001"}));
    EXPECT_EQ(network().adapterUserConsent("simads.mediation.OrchidAdapter"), std::optional<bool>(true));
    EXPECT_EQ(network().adapterConsentMetaData("simads.mediation.TarnAdapter", "gdpr_consent"), "true");
    // Initialised does not yet mean that ads may be shown. That opens later, after the first
    // loads, and is checked again below.
    EXPECT_FALSE(controller->CanShowAds());
    EXPECT_EQ(Screen::sleepTimeout(), Screen::SleepTimeout::NeverSleep);
    EXPECT_TRUE(controller->iapInstance);

    // Just past the device report, which is due 10 s after completion.
    Seconds(10.5);
    const auto appOpen = AdsOfUnit("sim-android-app-open", "load");
    const auto interstitial = AdsOfUnit("sim-android-interstitial", "load");
    const auto staticAd = AdsOfUnit("sim-android-static", "load");
    ASSERT_EQ(appOpen.size(), 1u);
    ASSERT_EQ(interstitial.size(), 1u);
    ASSERT_EQ(staticAd.size(), 1u);
    // The loads are spread out: app-open at once, the interstitial after 2 s and the static ad
    // after 4 s, each exactly once. They are compared in real time, since game time stands still
    // in the paused run.
    EXPECT_NEAR(appOpen[0].realTime - completed, 0.0, 0.02);
    EXPECT_NEAR(interstitial[0].realTime - completed, 2.0, 0.05);
    EXPECT_NEAR(staticAd[0].realTime - completed, 4.0, 0.05);
    ASSERT_EQ(analytics->Count("DeviceSettings(NONE)"), 1);
    for (std::size_t i = 0; i < analytics->calls.size(); ++i) {
        // calls and times run in parallel, so the index of the call also gives its time.
        if (analytics->calls[i] == "DeviceSettings(NONE)") {
            EXPECT_NEAR(analytics->times[i] - completed, 10.0, 0.05);
        }
    }
    EXPECT_TRUE(controller->CanShowAds());
    EXPECT_TRUE(controller->IsFirstAdsFlowDone());

    // A repeated initialisation must do nothing. The SDK needs 0.5 s, so 60 frames would be enough
    // for a second completion line to appear.
    controller->InitializeAdNetwork();
    Frames(60);
    EXPECT_EQ(loadNextScene.count, 1);
    EXPECT_EQ(LogCount(kStartUpCompleted), 1);
}

INSTANTIATE_TEST_SUITE_P(TimeScale, StartUpSchedule, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param == 0.0f ? "Paused" : "Playing"; });

class StartUp : public AdsTest {};

// Without internet the ad network is never initialised, yet the first-ads flow counts as done, so
// nothing that waits for it hangs.
TEST_F(StartUp, WithoutInternetInitialisationFailsAndAdsAreShowableAtOnce)
{
    // Makes the probes fail rather than the network disappear, so the check runs and comes to a
    // negative answer.
    engine().GetSystem<NetworkEnvironment>().set_simulatedOnline(false);
    AdController* controller = CreateController();
    ASSERT_TRUE(RunUntil([&] { return Logged(kFailed); }, 5.0));
    EXPECT_TRUE(Logged("------No Internet Available------"));
    // In the same frame as the failure line.
    EXPECT_TRUE(controller->CanShowAds());
    EXPECT_TRUE(controller->IsFirstAdsFlowDone());
    EXPECT_FALSE(network().initialized());
    for (const auto& line : LogLines()) EXPECT_EQ(line.find("------ Adapter: "), std::string::npos) << line;

    const double failed = LogTime(kFailed);
    Seconds(10.5);
    ASSERT_EQ(analytics->Count("DeviceSettings(NONE)"), 1);
    // Uses the last recorded time, which relies on the device report being the final analytics
    // call of this run.
    EXPECT_NEAR(analytics->times.back() - failed, 10.0, 0.05);
    EXPECT_TRUE(Ads("interstitial", "load").empty());
    EXPECT_FALSE(Logged(kStartUpCompleted));
}

TEST_F(StartUp, AnInitialisationAskedForDuringTheInternetCheckWaitsForItsAnswer)
{
    EventCount loadNextScene(AdController::loadNextScene);
    AdController* controller = CreateController();
    // A few frames in, the start-up's check is running but far from its answer, which takes about
    // 2 s.
    Frames(5);
    ASSERT_TRUE(AdConstants::isInternetBeingChecked);
    // As the consent flow does on a server error or an early answer, twice.
    controller->InitializeAdNetwork();
    controller->InitializeAdNetwork();
    // Both calls are held until the check has answered. Taking the unfinished check for a missing
    // connection would end in the failure line instead.
    EXPECT_FALSE(AdController::isInitialized);
    ASSERT_TRUE(RunUntil([&] { return Logged(kStartUpCompleted); }, 5.0));
    // Half a second more, the time one initialisation takes, so a second one started by the
    // duplicate call would show up in the counts.
    Frames(30);
    EXPECT_FALSE(Logged(kFailed));
    EXPECT_TRUE(network().initialized());
    EXPECT_EQ(LogCount(kStartUpCompleted), 1);
    EXPECT_EQ(loadNextScene.count, 1);
}

// Consent has to be answered, and then initialisation has to be asked for again: the answer alone
// is not tested as a trigger. Calls made before the answer must leave everything untouched.
TEST_F(StartUp, ConsentRequiredHoldsInitialisationUntilACallAfterTheUserAnswered)
{
    engine().settings().Set("consent.requireConsent", JsonValue(true));
    ConsentService& consent = engine().GetSystem<ConsentService>();
    consent.RequestConsentInfoUpdate({}, {});
    ASSERT_TRUE(RunUntil([&] { return consent.consentStatus() == ConsentStatus::Required; }, 2.0));
    // Takes the internet check out of the picture, so whatever holds the start-up back during the
    // next 3 s is the missing consent.
    InternetKnownWorking();
    EventCount loadNextScene(AdController::loadNextScene);

    AdController* controller = CreateController();
    Seconds(3.0);
    EXPECT_EQ(loadNextScene.count, 0);
    EXPECT_FALSE(AdController::isInitialized);
    EXPECT_FALSE(network().initialized());
    controller->InitializeAdNetwork();
    EXPECT_FALSE(AdController::isInitialized);

    consent.LoadConsentForm([](std::shared_ptr<ConsentForm> form, std::optional<FormError>) {
        // The form is null when loading it failed, and the wait for the presentation below then
        // fails the test.
        if (form) form->Show({});
    });
    ASSERT_TRUE(RunUntil([&] { return consent.formPresented(); }, 2.0));
    consent.AnswerForm(ConsentChoice::Consent);
    // Called twice to show that the second call does not start another initialisation while the
    // first is still running.
    controller->InitializeAdNetwork();
    controller->InitializeAdNetwork();
    ASSERT_TRUE(RunUntil([&] { return Logged(kStartUpCompleted); }, 2.0));
    Frames(30);
    EXPECT_EQ(loadNextScene.count, 1);
    EXPECT_EQ(LogCount(kStartUpCompleted), 1);
}

TEST_F(StartUp, WithoutRemoteConfigNothingIsFetchedAndTheBuiltInDocumentIsUsed)
{
    InternetKnownWorking();
    AdController* controller = CreateController();
    ASSERT_TRUE(RunUntil([&] { return Logged(kStartUpCompleted); }, 2.0));
    // Covers all the fetch outcomes at once, because each of them is reported under this name. The
    // device report has a different name and is checked separately.
    for (const auto& call : analytics->calls) EXPECT_EQ(call.find("sendRemoteConfigAnalytics"), std::string::npos) << call;
    EXPECT_EQ(analytics->Count("sendRemoteConfigDeviceAnalytics(ONLINE_JSON)"), 0);
    EXPECT_EQ(analytics->Count("sendRemoteConfigDeviceAnalytics(LOCAL_JSON)"), 0);
    for (const auto& line : LogLines()) EXPECT_EQ(line.find("Fetch"), std::string::npos) << line;
    // The document in use is the one from the settings, written out as text. No fetched values may
    // be left beside it.
    EXPECT_EQ(controller->getJsonRemoteConfigValue(), engine().settings().Get("ads.jsonDefaultValue").Dump());
    EXPECT_TRUE(controller->fetchValue.empty());
}

TEST_F(StartUp, AnInternetCheckAlreadyRunningIsWaitedForInsteadOfTakenAsNoInternet)
{
    // Another component of the first scene started a check just before.
    TrelixInternetAvailability::Network::IsAvailable({});
    ASSERT_TRUE(AdConstants::isInternetBeingChecked);
    // The controller finds a check it did not start. It must wait for that result, and the test
    // accepts either ending first so that a wrong one fails quickly instead of timing out.
    CreateController();
    ASSERT_TRUE(RunUntil([&] { return Logged(kStartUpCompleted) || Logged(kFailed); }, 5.0));
    EXPECT_TRUE(Logged(kStartUpCompleted));
    EXPECT_TRUE(Logged("------Internet Available------"));
    EXPECT_FALSE(Logged("------No Internet Available------"));
}

TEST_F(StartUp, ASecondControllerRemovesItselfAndTheFirstStays)
{
    InternetKnownWorking();
    AdController* first = CreateController();
    // Filled in by the scene function, which runs while the next scene loads.
    GameObject* secondObject = nullptr;
    LoadScene("Next", [&] {
        secondObject = GameObject::Create("AdController");
        secondObject->AddComponent<AdController>();
    });
    // A Ref notices when its object is destroyed and then tests false. The raw pointer could not
    // be asked after the second controller has removed itself.
    Ref<GameObject> second(secondObject);
    Frames(2);
    // The first controller has to survive the scene change, and the duplicate must not take over
    // the shared instance before it goes.
    EXPECT_EQ(AdController::instance.get(), first);
    EXPECT_FALSE(second);
    Seconds(2.0);
    EXPECT_EQ(LogCount(kStartUpCompleted), 1);
}

// ---- remote configuration --------------------------------------------------

class RemoteFetch : public AdsTest {
protected:
    ~RemoteFetch() override
    {
        // The overload with an error code does not throw, which matters in a destructor. It also
        // copes with a test that never wrote a file and left the path empty.
        std::error_code ec;
        std::filesystem::remove(file_, ec);
    }
    std::string WriteValues(const std::string& json)
    {
        file_ = dataDir() / "remote.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its address is handed out.
        std::ofstream(file_) << json;
        return "file://" + file_.string();
    }
    // Points the remote service at the source before the controller exists, because the start-up
    // begins the fetch. The caller's own settings are applied after useRemoteConfig and can
    // therefore override it.
    AdController* StartFetching(const std::string& source, const Configure& configure = {})
    {
        engine().GetSystem<RemoteConfig>().SetSource(source);
        InternetKnownWorking();
        return CreateController([&](AdController& c) {
            c.useRemoteConfig = true;
            if (configure) configure(c);
        });
    }
    // Lists the fetch reports in the order they were made. Searching backwards from position 0
    // tests for a prefix, so both the plain and the device variant of the name are taken in.
    std::vector<std::string> RemoteConfigCalls() const
    {
        std::vector<std::string> out;
        // The device check hands its shortage keys over the same way; they are not fetch outcomes.
        for (const auto& call : analytics->calls)
            if (call.rfind("sendRemoteConfig", 0) == 0 && call.find("(LOW_") == std::string::npos) out.push_back(call);
        return out;
    }
    std::filesystem::path file_;
};

// One remote document and the variable name it is scanned for. A null expectation means that no
// key fits and the built-in document stays in use.
struct KeyScanCase {
    const char* name;
    const char* variable;
    const char* values;    // the remote source's JSON object
    const char* expected;  // the document then in use; null: the built-in one
};

class KeyScan : public RemoteFetch, public ::testing::WithParamInterface<KeyScanCase> {};

// The key has to occur inside the variable name, not the other way round, and the first such key
// in sorted order wins. The fetch itself succeeds in every row, so the reports and log lines are
// the same even when no key matches.
TEST_P(KeyScan, TheFirstEnumeratedKeyThatOccursInTheVariableNameCarriesTheDocument)
{
    const KeyScanCase& c = GetParam();
    std::vector<std::string> seenKeys;
    const auto token = AdController::onRemoteConfigSuccess.Add([&](const AdController::RemoteValues& values) {
        for (const auto& [key, value] : values) seenKeys.push_back(key);
    });
    AdController* controller = StartFetching(WriteValues(c.values), [&](AdController& ac) { ac.remoteConfigJsonVariablsName = c.variable; });
    // Read before any frame has run, while the built-in document is still in use.
    const std::string builtIn = controller->getJsonRemoteConfigValue();
    ASSERT_TRUE(RunUntil([&] { return Logged(kStartUpCompleted); }, 3.0));
    // The event is static and would outlive this test, while its handler writes to a local vector.
    AdController::onRemoteConfigSuccess.Remove(token);

    EXPECT_EQ(controller->getJsonRemoteConfigValue(), c.expected ? std::string(c.expected) : builtIn);
    EXPECT_EQ(RemoteConfigCalls(), (std::vector<std::string>{"sendRemoteConfigAnalytics(FETCH_COMPLETED)",
                                                             "sendRemoteConfigDeviceAnalytics(ONLINE_JSON)"}));
    EXPECT_TRUE(Logged("Fetch completed successfully!"));
    EXPECT_TRUE(Logged(AdConstants::Colorize("Remote configuration loaded: using the online JSON", "Green", true)));
    EXPECT_TRUE(Logged("Remote data loaded and ready (last fetch time 2024-01-01T00:00:00Z)."));
    std::vector<std::string> fetchedKeys;
    for (const auto& [key, value] : controller->fetchValue) fetchedKeys.push_back(key);
    // The listeners must have received the same keys, in the same order, as the controller keeps.
    // An empty result would satisfy that too, so it is ruled out next.
    EXPECT_EQ(seenKeys, fetchedKeys);
    EXPECT_FALSE(fetchedKeys.empty());
}

// In OrdinalOrderDecides both keys occur in "XDeviceJson". "DeviceJson" sorts before "Json", so it
// wins although the source lists it second. In ShorterKeyFirstWins "Device" sorts before
// "DeviceJson", so the better match loses. "DeviceJsonV2" is longer than the variable name and
// cannot occur in it.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyScan,
    ::testing::Values(KeyScanCase{"ExactName", "DeviceJson", R"({"DeviceJson": "exact", "Other": "x"})", "exact"},
                      KeyScanCase{"ShorterKeyFirstWins", "DeviceJson", R"({"Device": "short", "DeviceJson": "long"})", "short"},
                      KeyScanCase{"OrdinalOrderDecides", "XDeviceJson", R"({"Json": "j", "DeviceJson": "d"})", "d"},
                      KeyScanCase{"LongerKeyIsNoSubstring", "DeviceJson", R"({"DeviceJsonV2": "v2"})", nullptr},
                      KeyScanCase{"CaseMatters", "DeviceJson", R"({"devicejson": "lower"})", nullptr}),
    [](const auto& info) { return info.param.name; });

TEST_F(RemoteFetch, TheRemoteDocumentIsAppliedAndALimitedDevicePreloadsNothing)
{
    DeviceSystem& device = engine().GetSystem<DeviceSystem>();
    DeviceProfile profile = device.profile();
    // Below the document's threshold of 8192, so the low-memory settings apply. The thresholds for
    // graphics memory and battery are 0, which this device exceeds, so memory alone decides.
    profile.systemMemoryMB = 4096;
    profile.graphicsMemoryMB = 1024;
    profile.batteryLevel = 0.9f;
    device.set_profile(profile);
    // The document travels as a string value inside another JSON object, so its quotes need a
    // backslash. Raw literals keep those backslashes as they are written.
    const std::string document =
        R"({\"platform\":\"Android\",\"androidSettings\":[{\"os\":\"Any\",\"deviceHardware\":{\"threshold_SystemMemory\":8192,)"
        R"(\"onLowMemorySettings\":{\"lowEndDevice\":false,\"limitAds\":true},\"threshold_GraphicsMemory\":0,)"
        R"(\"threshold_BatteryLevel\":0},\"threshold_BatteryLevel\":-200}],)"
        R"(\"limitadsettings\":{\"banner\":true,\"interstitialAd\":false,\"staticAd\":true,\"RewardedAd\":true}})";
    AdController* controller = StartFetching(WriteValues(R"({"DeviceSettingsJson": ")" + document + R"("})"));
    ASSERT_TRUE(RunUntil([&] { return Logged(kStartUpCompleted); }, 3.0));
    // limitAds comes from the low-memory settings, and the individual switches then follow
    // limitadsettings: interstitials off, static ads on.
    EXPECT_TRUE(AdConstants::limitAds);
    EXPECT_FALSE(AdConstants::showInterstitialAd);
    EXPECT_TRUE(AdConstants::showStaticAd);
    // Waits past the points at 2 s and 4 s where an unlimited device would have loaded its first
    // ads.
    Seconds(6.5);
    EXPECT_TRUE(Ads("interstitial", "load").empty());
    EXPECT_FALSE(controller->CanShowAds());
}

// Declared ahead because the table row takes the fixture as an argument, while the fixture is
// itself parameterised with the row.
class FetchOutcome;

struct FetchCase {
    const char* name;
    // Starts the controller fetching; returns it.
    std::function<AdController*(FetchOutcome&)> start;
    // Compared as a whole, so a missing, extra or reordered report fails the row.
    std::vector<std::string> analytics;
    std::vector<std::string> lines;  // written, in this order
    // Whether the start-up goes on to initialise the ad network after this outcome.
    bool initialises;
};

// Makes the inherited helpers public, since the start functions in the table are not members and
// could not call them otherwise.
class FetchOutcome : public RemoteFetch, public ::testing::WithParamInterface<FetchCase> {
public:
    using RemoteFetch::StartFetching;
    using RemoteFetch::WriteValues;
    // The controller's first frame, where its start-up begins.
    void FirstFrame() { Frames(1); }
    // Starts a local server that answers every request with status 429. The port is read from the
    // running responder, so the address cannot be written down in advance.
    std::string ThrottlingSource()
    {
        throttling_ = std::make_unique<LoopbackResponder>([](const std::string&) {
            return LoopbackResponder::Reply{429, "slow down\n"};
        });
        return "http://127.0.0.1:" + std::to_string(throttling_->port()) + "/config";
    }

private:
    // Held by the fixture because the server has to keep answering after the start function has
    // returned.
    std::unique_ptr<LoopbackResponder> throttling_;
};

TEST_P(FetchOutcome, EachOutcomeReportsItsNameLogsItsLineAndDecidesOnInitialisation)
{
    const FetchCase& c = GetParam();
    c.start(*this);
    // Enough for the fetch and the 0.5 s of SDK initialisation, as the internet is already known
    // to work.
    Seconds(2.0);
    EXPECT_EQ(RemoteConfigCalls(), c.analytics);
    const std::vector<std::string> log = LogLines();
    // Each search resumes at the previous match, which enforces the order but allows other lines
    // in between. Lines are compared by their beginning, so "Fetch throttled until
    // 2024-01-01T00:01:" leaves the seconds open.
    auto at = log.begin();
    for (const auto& line : c.lines) {
        at = std::find_if(at, log.end(), [&](const std::string& l) { return l.rfind(line, 0) == 0; });
        ASSERT_NE(at, log.end()) << "missing, or out of order: " << line;
    }
    EXPECT_EQ(AdController::isInitialized, c.initialises);
}

// Built by the same helper that marks up such lines elsewhere, so the table does not have to spell
// out the markup.
const std::string kLocalJson = AdConstants::Colorize("Remote configuration not fetched: using the local JSON", "Red", true);

// Failed fetches fall back to the local JSON and still initialise. The rows differ in how the
// failure is reported: a missing source adds a reason, throttling adds the time until which it
// lasts, and unreadable content adds neither. A canceled fetch is the one outcome here after which
// initialisation does not follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, FetchOutcome,
    ::testing::Values(
        FetchCase{"SourceError",
                  [](FetchOutcome& f) { return f.StartFetching("file:///nonexistent/remote.json"); },
                  {"sendRemoteConfigAnalytics(FETCH_ERROR)", "sendRemoteConfigDeviceAnalytics(LOCAL_JSON)",
                   "sendRemoteConfigAnalytics(FETCH_COMPLETED_UNZIPPING_ERROR)"},
                  {"Fetch encountered an error.", kLocalJson, "Fetch failed for unknown reason", kStartUpCompleted},
                  true},
        FetchCase{"Throttled",
                  [](FetchOutcome& f) {
                      // The refusal comes from a real request over the loopback interface, unlike
                      // the other rows, which read files.
                      return f.StartFetching(f.ThrottlingSource());
                  },
                  {"sendRemoteConfigAnalytics(FETCH_ERROR)", "sendRemoteConfigDeviceAnalytics(LOCAL_JSON)",
                   "sendRemoteConfigAnalytics(FETCH_COMPLETED_UNZIPPING_THROTTLED)"},
                  {"Fetch encountered an error.", kLocalJson, "Fetch throttled until 2024-01-01T00:01:"},
                  true},
        FetchCase{"UnreadableValues",
                  [](FetchOutcome& f) {
                      // The source can be reached, but its content cannot be parsed.
                      return f.StartFetching(f.WriteValues("not json"));
                  },
                  {"sendRemoteConfigAnalytics(FETCH_ERROR)", "sendRemoteConfigDeviceAnalytics(LOCAL_JSON)"},
                  {"Fetch encountered an error.", kLocalJson, kStartUpCompleted},
                  true},
        FetchCase{"StillPending",
                  [](FetchOutcome& f) {
                      AdController* c = f.StartFetching(f.WriteValues(R"({"a": "1"})"));
                      // One frame lets the start-up begin its own fetch, so the call below really
                      // is the second one. The first fetch then ends as pending and only the
                      // second delivers the online JSON, which is why completion is reported
                      // twice.
                      f.FirstFrame();
                      c->LowDeviceCheck();  // a second fetch is in flight when the first one ends
                      return c;
                  },
                  {"sendRemoteConfigAnalytics(FETCH_COMPLETED)", "sendRemoteConfigAnalytics(FETCH_COMPLETED_UNZIPPED_PENDING)",
                   "sendRemoteConfigAnalytics(FETCH_COMPLETED)", "sendRemoteConfigDeviceAnalytics(ONLINE_JSON)"},
                  {"Fetch completed successfully!", "Latest Fetch call still pending.", "Fetch completed successfully!",
                   kStartUpCompleted},
                  true},
        FetchCase{"Canceled",
                  [](FetchOutcome& f) {
                      AdController* c = f.StartFetching(f.WriteValues(R"({"a": "1"})"));
                      f.FirstFrame();
                      // Changing the source while the fetch is in flight cancels it. The new
                      // address is never meant to be read.
                      Engine::current().GetSystem<RemoteConfig>().SetSource("file:///elsewhere.json");
                      return c;
                  },
                  {"sendRemoteConfigAnalytics(FETCH_CANCELED)"},
                  {"Fetch canceled."},
                  false}),
    [](const auto& info) { return info.param.name; });

// ---- small operations ------------------------------------------------------

TEST_F(StartUp, TheInternetCheckOnRequestLogsWhatIsTrue)
{
    AdController* controller = CreateController([](AdController& c) { c.useRemoteConfig = true; });
    // Asked while the start-up's check runs: the answer is that check's.
    controller->CheckMyInternet();
    // No answer may be logged yet, not even a negative one, since the running check has not
    // finished.
    EXPECT_EQ(LogCount("Internet Available") + LogCount("Internet Not Available"), 0);
    ASSERT_TRUE(RunUntil([&] { return Logged("Internet Available"); }, 5.0));
    EXPECT_EQ(LogCount("Internet Not Available"), 0);

    // Known to work: no check is made, and the answer is that it works.
    ClearLog();
    controller->CheckMyInternet();
    EXPECT_EQ(LogCount("Internet Available"), 1);
    EXPECT_EQ(LogCount("Internet Not Available"), 0);
    // The probes would log their targets, so the absence of such lines shows that the known result
    // was used without a new check.
    for (const auto& line : LogLines()) EXPECT_EQ(line.find("Checking Internet at"), std::string::npos) << line;

    // Not known to work: a new check runs, and its answer is logged.
    AdConstants::isInternetAvaialble = false;
    engine().GetSystem<NetworkEnvironment>().set_simulatedOnline(false);
    controller->CheckMyInternet();
    ASSERT_TRUE(RunUntil([&] { return Logged("Internet Not Available"); }, 5.0));
    // Still the one line from the step before, as the log was not cleared in between. The failed
    // check must not add another.
    EXPECT_EQ(LogCount("Internet Available"), 1);
    EXPECT_FALSE(AdConstants::isInternetAvaialble);
}

TEST_F(StartUp, UtilitiesForInterfaceEvents)
{
    AdController* controller = CreateController([](AdController& c) { c.sendAdPaidEvents = true; });
    controller->LimitDevice();
    EXPECT_TRUE(AdConstants::limitAds);
    controller->unLimitDevice();
    EXPECT_FALSE(AdConstants::limitAds);
    controller->TimeScaleValue(0.25f);
    EXPECT_EQ(Time::timeScale(), 0.25f);
    controller->CustomAnalyticsEvent("Shop_Opened");
    EXPECT_EQ(analytics->Count("CustomEvent(Shop_Opened)"), 1);
    EXPECT_TRUE(controller->CanShowLogs());
    // The hook is a callable that could be empty, and calling an empty one would throw, so it is
    // tested first.
    ASSERT_TRUE(TrelixAnalysisManager::paidEventsEnabled);
    EXPECT_TRUE(TrelixAnalysisManager::paidEventsEnabled());
    controller->sendAdPaidEvents = false;
    // The hook follows the controller's field at the time of the call; it does not keep the value
    // from start-up.
    EXPECT_FALSE(TrelixAnalysisManager::paidEventsEnabled());
}

class Logging : public AdsTest, public ::testing::WithParamInterface<bool> {};

// Runs the same ad activity with showLogs on and off and checks two groups of lines. The first
// group must appear exactly when the switch is on, the second in both runs.
TEST_P(Logging, TheLinesMarkedForLoggingFollowShowLogsAndTheOthersAlwaysCome)
{
    const bool showLogs = GetParam();
    SetRemote({{"Banner_Ad_Active", true}});
    AdController* controller = ReadyController([&](AdController& c) {
        c.showLogs = showLogs;
        c.sendAdPaidEvents = true;
    });
    controller->ShowBannerAd();
    controller->ShowAppOpenAdAtFirstTimeIfAvailable();  // leaves the banner up
    // Gives the banner time to load and both ads time to report their paid events.
    Seconds(3.0);
    for (const char* line : {"---------- REQUESTING OPEN ADS ----------", "------ OPEN AD LOADED -------",
                             "------ REQUESTING INTERSITIAL AD -------", "------ REQUESTING STATIC AD -------",
                             "------ REQUESTING BANNER AD -------", "------ BANNER AD LOADED -------",
                             "------ SHOWING OPEN AD -------"})
        EXPECT_EQ(Logged(line), showLogs) << line;
    // These lines do not depend on the switch. Other tests wait for the completion line, so making
    // it conditional would break them whenever logging is off.
    for (const char* line : {"(------ INTERSTITIAL AD LOADED ------", "------ STATIC AD LOADED -------",
                             "------ PAID EVENT BannerAd -------", "------ PAID EVENT OPEN AD -------", kStartUpCompleted})
        EXPECT_TRUE(Logged(line)) << line;
}

INSTANTIATE_TEST_SUITE_P(ShowLogs, Logging, ::testing::Bool(), [](const auto& info) { return info.param ? "On" : "Off"; });

// ---- low memory and focus --------------------------------------------------

TEST_F(StartUp, TwoLowMemoryWarningsAreHandledOnce)
{
    AdController* controller = ReadyController();
    MemoryControl& memory = engine().GetSystem<MemoryControl>();
    // Disabled beforehand so that the handling has something to change: a low-memory warning must
    // switch the collector back on.
    memory.set_collectorMode(MemoryControl::CollectorMode::Disabled);
    // No frame passes between the two warnings, so the second arrives right after the first was
    // handled and must be ignored.
    memory.RaiseLowMemory();
    memory.RaiseLowMemory();
    EXPECT_EQ(LogCount("---------Device is on Low Memory Settings---------"), 1);
    EXPECT_EQ(controller->deviceSettingMode, AdController::DeviceSetting::TrimMemory);
    EXPECT_EQ(memory.collectorMode(), MemoryControl::CollectorMode::Enabled);
    // The settings file's low-memory switches.
    EXPECT_TRUE(AdConstants::showBannerAd);
    EXPECT_FALSE(AdConstants::showInterstitialAd);
    EXPECT_FALSE(AdConstants::showAppOpenAd);
    Seconds(9.0);
    // The device report now carries the low-memory mode. The ordinary report with NONE must not
    // follow it.
    EXPECT_EQ(analytics->Count("DeviceSettings(TrimMemory)"), 1);
    EXPECT_EQ(analytics->Count("DeviceSettings(NONE)"), 0);
}

// The app-open ad is loaded as soon as initialisation completes, but ads may not be shown until
// later. A focus change in that gap must not bring the ad up, although it is at hand.
TEST_F(StartUp, FocusRegainedBeforeAdsMayBeShownBringsNoAppOpenAd)
{
    SetRemote({{"AppOpen_Ad_Active", true}});
    InternetKnownWorking();
    AdController* controller = CreateController();
    ASSERT_TRUE(RunUntil([&] { return Logged("------ OPEN AD LOADED -------"); }, 2.0));
    // Makes sure that the test really is inside the gap; otherwise the missing ad would prove
    // nothing.
    ASSERT_FALSE(controller->CanShowAds());
    engine().SetFocus(false);
    engine().SetFocus(true);
    Frames(5);
    EXPECT_TRUE(Logged("=============== GAME PAUSED ==================="));
    EXPECT_TRUE(Logged("=============== GAME UNPAUSED ==================="));
    EXPECT_TRUE(Ads("app_open", "show").empty());

    ASSERT_TRUE(RunUntil([&] { return controller->CanShowAds(); }, 3.0));
    // The same focus change once ads may be shown. This time it brings up exactly one app-open ad,
    // so the earlier silence was due to the timing.
    engine().SetFocus(false);
    engine().SetFocus(true);
    Frames(2);
    ASSERT_EQ(Ads("app_open", "show").size(), 1u);
    EXPECT_TRUE(ShowingUnit("sim-android-app-open"));
}

}  // namespace
