#pragma once
// A clean engine with the settings file loaded and a predictable simulated ad
// network (every load filled after 0.5 s, nothing fails to show, rewarded
// formats earn after 1 s), plus helpers to build the ad controller with its
// companions and to read what happened: log lines, ad network records,
// analytics calls and the controller's events.
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ads/AdController.h"
#include "platform/services/AdNetwork.h"
#include "services/analytics/TrelixAnalysisManager.h"
#include "services/promotion/CrossPromoManager.h"
#include "support/EngineTest.h"

namespace ads_test {

// Every call the ad layer makes on the analytics manager, as "Name(argument)".
class RecordingAnalytics : public TrelixAnalysisManager {
public:
    std::vector<std::string> calls;
    std::vector<double> times;  // real time of each call

    void AdAnalysis(const std::string& adType) override { Record("AdAnalysis(" + adType + ")"); }
    void PaidAdAnalytics(const std::string& adString, const engine::ResponseInfo& info, const engine::AdValue& args,
                         const std::string& t) override;
    void DeviceSettings(const std::string& analysis) override { Record("DeviceSettings(" + analysis + ")"); }
    void checkGraphicMemory(const std::string& model, const std::string& memory) override
    {
        Record("checkGraphicMemory(" + model + "," + memory + ")");
    }
    void CustomEvent(const std::string& text) override { Record("CustomEvent(" + text + ")"); }
    void sendRemoteConfigAnalytics(const std::string& name) override { Record("sendRemoteConfigAnalytics(" + name + ")"); }
    void sendRemoteConfigDeviceAnalytics(const std::string& name) override
    {
        Record("sendRemoteConfigDeviceAnalytics(" + name + ")");
    }
    int Count(const std::string& call) const;

private:
    void Record(std::string call);
};

// One `ad` record of the simulated network.
struct AdRecord {
    std::string kind;
    std::string event;
    std::string unit;
    double realTime = 0.0;
};

// Counts the firings of one class-wide event, and on which thread they came.
class EventCount {
public:
    template <class Event>
    explicit EventCount(Event& event) : remove_([&event, this] { event.Remove(token_); })
    {
        token_ = event.Add([this] { Hit(); });
    }
    ~EventCount() { remove_(); }
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;

    int count = 0;
    std::vector<double> times;  // real time of each firing
    bool offMainThread = false;

private:
    void Hit();
    engine::DelegateToken token_;
    std::function<void()> remove_;
};

class AdsTest : public testing_support::EngineTest {
protected:
    // The engine ends in TearDown, before this fixture's members, so its
    // listeners never reach freed test state.
    AdsTest();

    using Configure = std::function<void(AdController&)>;
    // Adds the controller component (a test's own kind of controller, say) to its object.
    using AddController = std::function<AdController*(engine::GameObject&)>;

    // The "Boot" scene with the controller's object: analytics manager,
    // cross-promotion manager (with one card), review manager and the
    // controller, its panels attached; `configure` runs before the controller
    // wakes up.
    AdController* CreateController(const Configure& configure = {}, const AddController& add = {});
    // The internet check then answers at once that the internet works.
    static void InternetKnownWorking();
    // A controller past its start-up: the SDK initialised and ads showable.
    AdController* ReadyController(const Configure& configure = {});
    engine::AdNetwork& network();
    void SetNetwork(double fillRate, double showFailureRate = 0.0);
    // Values of the remote configuration as its defaults (key -> "true"/"false").
    void SetRemote(const std::vector<std::pair<std::string, bool>>& switches);

    // Frames until `done` holds, at most `seconds` of real time; the result of `done`.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    // Closes every full-screen ad the network puts up during `seconds`.
    void CloseAdsFor(double seconds);

    int LogCount(const std::string& line) const;
    bool Logged(const std::string& line) const { return LogCount(line) > 0; }
    // Real time the line was first written; -1 when it was not.
    double LogTime(const std::string& line) const;
    std::vector<std::string> LogLines() const;
    void ClearLog();
    std::vector<AdRecord> Ads(const std::string& kind, const std::string& event) const;
    std::vector<AdRecord> AdsOfUnit(const std::string& unit, const std::string& event) const;
    double Now() { return engine().time().realtimeSinceStartup; }
    bool ShowingUnit(const std::string& unit);
    // Scenes loaded so far, with the game time of each load.
    const std::vector<std::pair<std::string, double>>& scenes() const { return scenes_; }

    RecordingAnalytics* analytics = nullptr;
    CrossPromoManager* crossPromo = nullptr;
    // Log lines written off the main thread.
    int offMainThreadLines = 0;

private:
    struct Line {
        std::string text;
        double realTime;
    };
    std::vector<Line> log_;
    std::vector<AdRecord> ads_;
    std::vector<std::pair<std::string, double>> scenes_;
    std::thread::id mainThread_;
};

}  // namespace ads_test
