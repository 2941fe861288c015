/*
 * Prepares a predictable engine for ad tests and records what happens in it. The constructor loads
 * the settings, hooks the log and the trace, registers the needed resources and fixes the device
 * profile, all before a controller exists. CreateController then builds the ad objects in a scene,
 * and ReadyController also waits until ads can be shown. Tests advance time with RunUntil or
 * CloseAdsFor and afterwards query the recorded log lines and ad events.
 */
#include "AdsTest.h"

#include <fstream>
#include <sstream>

#include "ads/AdPanels.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonValue.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/RemoteConfig.h"
#include "services/device/DeviceSettingsManager.h"
#include "services/device/WebsiteSettings.h"
#include "services/promotion/InappReviewManager.h"

using namespace engine;

namespace ads_test {

void RecordingAnalytics::PaidAdAnalytics(const std::string& adString, const ResponseInfo& info, const AdValue& args,
                                         const std::string&)
{
    // The unnamed last parameter is left out of the record. An ad string "banner" with adapter "A"
    // and 1500 micros is recorded as "PaidAdAnalytics(banner,A,1500)".
    Record("PaidAdAnalytics(" + adString + "," + info.adapterClassName + "," + std::to_string(args.valueMicros) + ")");
}

// Compares the whole recorded string, arguments included, so a bare method name does not match a
// call recorded with arguments.
int RecordingAnalytics::Count(const std::string& call) const
{
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
}

// Both lists grow together, so an entry in `times` belongs to the call at the same index.
void RecordingAnalytics::Record(std::string call)
{
    calls.push_back(std::move(call));
    times.push_back(Engine::current().time().realtimeSinceStartup);
}

void EventCount::Hit()
{
    ++count;
    times.push_back(Engine::current().time().realtimeSinceStartup);
    // The flag is only ever set here, so a single hit from another thread stays visible however
    // many main-thread hits follow.
    if (std::this_thread::get_id() != Engine::current().GetSystem<MainThreadDispatcher>().mainThread()) offMainThread = true;
}

namespace {

JsonValue SettingsFile()
{
    std::ifstream in(std::string(CHECKPOINT_SOURCE_DIR) + "/assets/settings.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto json = JsonValue::Parse(text.str(), &error);
    EXPECT_TRUE(json) << error;
    // EXPECT_TRUE reports a failed parse but does not stop, so an empty object is returned to give
    // the constructor's Merge something valid.
    return json ? *json : JsonValue::MakeObject();
}

// What the tests change against the shipped settings: a network whose timing
// is known, no remote fetch, and the optional companions off unless asked for.
constexpr const char* kTestOverrides = R"({
  "adNetwork": {"initLatency": 0.5, "fillRate": 1.0, "showFailureRate": 0.0,
                "loadLatency": {"min": 0.5, "max": 0.5}, "rewardedLength": 1.0},
  "remoteConfig": {"source": ""},
  "ads": {"useRemoteConfig": false, "showCrossPromotions": false, "showBannerBackground": false,
          "sendAdPaidEvents": false}
})";

}  // namespace

AdsTest::AdsTest() : mainThread_(std::this_thread::get_id())
{
    engine().settings().Merge(SettingsFile());
    // Merged second so that these values win over the shipped ones. The result is dereferenced
    // unchecked, so the literal must remain valid JSON.
    engine().settings().Merge(*JsonValue::Parse(kTestOverrides));
    // The engine's own clock: it lives as long as anything that logs, teardown included.
    const TimeState* time = &engine().time();
    // Lines from other threads are only counted; log_ is filled by the thread that constructed the
    // fixture.
    engine().log().AddListener([this, time](const std::string& text, LogType) {
        if (std::this_thread::get_id() != mainThread_) ++offMainThreadLines;
        else log_.push_back({text, time->realtimeSinceStartup});
    });
    // Scene lines are kept with their "t" time and ad lines with "rt"; other trace types are
    // ignored.
    engine().trace().SetObserver([this](const std::string& type, const JsonValue& line) {
        if (type == "scene") scenes_.emplace_back(line.Get("name").AsString(), line.Get("t").AsDouble());
        if (type != "ad") return;
        ads_.push_back({line.Get("kind").AsString(), line.Get("event").AsString(), line.Get("unit").AsString(),
                        line.Get("rt").AsDouble()});
    });
    // The device-settings template and the cross-promotion dialog the controller and its companion create.
    engine().resources().RegisterPrefab("RemoteDeviceSettings", Prefab{"RemoteDeviceSettings", [] {
                                            GameObject* go = GameObject::Create("RemoteDeviceSettings");
                                            go->AddComponent<DeviceSettingsManager>();
                                            return go;
                                        }});
    // A bare object under the dialog's resource path, without a CrossPromotionDialog component on
    // it.
    engine().resources().RegisterPrefab(CrossPromoManager::kDialogResource, Prefab{"CrossPromotion", [] {
                                            return GameObject::Create("CrossPromotion");
                                        }});
    AdPanels::RegisterResources(engine().resources());
    // A phone that no entry of the shipped device document counts as weak,
    // whatever machine the tests run on.
    DeviceSystem& device = engine().GetSystem<DeviceSystem>();
    // This is a copy, so the changes below take effect only through set_profile.
    DeviceProfile profile = device.profile();
    profile.operatingSystem = "Android OS 12 / API-31";
    profile.systemMemoryMB = 8192;
    profile.graphicsMemoryMB = 2048;
    profile.batteryLevel = 0.9f;
    device.set_profile(profile);
    TrelixInternetAvailability::WebsiteSettings::Register();
}

AdController* AdsTest::CreateController(const Configure& configure, const AddController& add)
{
    AdController* controller = nullptr;
    // The lambda writes the local `controller` by reference, so this relies on LoadScene running
    // it before returning. Analytics and cross-promotion are added ahead of the controller, and
    // `configure` comes last so that a test can override anything set up here.
    LoadScene("Boot", [&] {
        GameObject* go = GameObject::Create("AdController");
        analytics = go->AddComponent<RecordingAnalytics>();
        crossPromo = go->AddComponent<CrossPromoManager>();
        auto card = std::make_shared<CrossPromoCreater>();
        card->game_Title = "Another game";
        card->bundle_Id = "com.example.another";
        crossPromo->crossPromos.push_back(card);
        go->AddComponent<InappReviewManager>();
        controller = add ? add(*go) : go->AddComponent<AdController>();
        controller->analyticsHandler = analytics;
        AdPanels::Attach(*controller);
        if (configure) configure(*controller);
    });
    return controller;
}

void AdsTest::InternetKnownWorking() { AdConstants::isInternetAvaialble = true; }

AdController* AdsTest::ReadyController(const Configure& configure)
{
    // The flag is static and must be set before the controller is created, so that the controller
    // finds it from its start.
    InternetKnownWorking();
    AdController* controller = CreateController(configure);
    // Allows at most five seconds. A timeout is reported as a failure, yet the controller is still
    // returned and the test goes on.
    EXPECT_TRUE(RunUntil([controller] { return controller->CanShowAds() && controller->IsFirstAdsFlowDone(); }, 5.0));
    return controller;
}

AdNetwork& AdsTest::network() { return engine().GetSystem<AdNetwork>(); }

void AdsTest::SetNetwork(double fillRate, double showFailureRate)
{
    // Changing a copy of the current behaviour keeps the other values, such as the load latency,
    // as configured.
    AdNetworkBehaviour behaviour = network().behaviour();
    behaviour.fillRate = fillRate;
    behaviour.showFailureRate = showFailureRate;
    network().set_behaviour(behaviour);
}

void AdsTest::SetRemote(const std::vector<std::pair<std::string, bool>>& switches)
{
    JsonValue::Object values;
    for (const auto& [key, on] : switches) values.emplace_back(key, JsonValue(on));
    engine().GetSystem<RemoteConfig>().SetDefaults(JsonValue(std::move(values)));
}

// The condition is tested before the first frame, so one that already holds costs no time. It is
// evaluated again for the result, so `done` must be repeatable without side effects.
bool AdsTest::RunUntil(const std::function<bool()>& done, double seconds)
{
    const double end = Now() + seconds;
    while (!done() && Now() < end) Frames(1);
    return done();
}

// Runs for the whole period even when no ad appears, and closes at most one ad per frame.
void AdsTest::CloseAdsFor(double seconds)
{
    const double end = Now() + seconds;
    while (Now() < end) {
        if (network().presentation()) network().CloseFullScreenAd();
        Frames(1);
    }
}

int AdsTest::LogCount(const std::string& line) const
{
    int n = 0;
    for (const auto& l : log_) n += l.text == line;
    return n;
}

// Gives the time of the first matching line, or -1 when there is none; check for that before
// comparing times.
double AdsTest::LogTime(const std::string& line) const
{
    for (const auto& l : log_)
        if (l.text == line) return l.realTime;
    return -1.0;
}

std::vector<std::string> AdsTest::LogLines() const
{
    std::vector<std::string> out;
    for (const auto& l : log_) out.push_back(l.text);
    return out;
}

// Empties only the log lines; recorded ads, scenes and the off-thread count remain.
void AdsTest::ClearLog() { log_.clear(); }

// Matches come back as copies in the order in which they were traced.
std::vector<AdRecord> AdsTest::Ads(const std::string& kind, const std::string& event) const
{
    std::vector<AdRecord> out;
    for (const auto& a : ads_)
        if (a.kind == kind && a.event == event) out.push_back(a);
    return out;
}

std::vector<AdRecord> AdsTest::AdsOfUnit(const std::string& unit, const std::string& event) const
{
    std::vector<AdRecord> out;
    for (const auto& a : ads_)
        if (a.unit == unit && a.event == event) out.push_back(a);
    return out;
}

bool AdsTest::ShowingUnit(const std::string& unit)
{
    auto p = network().presentation();
    // With nothing on screen the result is false, whatever unit is asked for.
    return p && p->unitId == unit;
}

}  // namespace ads_test
