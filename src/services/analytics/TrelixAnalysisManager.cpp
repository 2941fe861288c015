/*
 * Routes reports from the game and the ad layer to the engine's analytics or to the analytics
 * service. The methods that honour analyticsType give SendBySink both forms of an event and it
 * sends one; others go straight to a fixed sink. SendToService turns exceptions into a false
 * result, and its callers use that to decide whether state may change: isFirstTime is cleared, and
 * a saved revenue total reset, only after a successful send.
 */
#include "services/analytics/TrelixAnalysisManager.h"

#include <exception>
#include <optional>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/analytics/DecimalNumber.h"

using namespace engine;

namespace {

constexpr const char* kNoAnalytics = "No analytics sent";

}  // namespace

void TrelixAnalysisManager::Awake()
{
    // Taking over `instance` and surviving scene changes keep one manager, and its isFirstTime
    // flag, in use for the run.
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
}

void TrelixAnalysisManager::AdAnalysis(const std::string& adType)
{
    // The engine entry has the version as its key and the ad type as its value; the service
    // parameter carries the ad type alone.
    SendBySink("Ads_Analysis", {{Application::version(), adType}}, "Ads_Analysis", {{"Ads", adType}});
    if (isFirstTime) GameVersion();
}

void TrelixAnalysisManager::PaidAdAnalytics(const std::string& adString, const ResponseInfo& info,
                                            const AdValue& args, const std::string&)
{
    // The function is tested before it is called, because calling an empty std::function throws.
    if (!paidEventsEnabled || !paidEventsEnabled()) return;
    switch (analyticsType) {
    case AnalyticsType::ENGINE_ANALYTICS:
        // Every impression, as it comes: nothing is totalled on this path.
        Analytics::CustomEvent("paid_ad_impressions", {{"valueMicros", std::to_string(args.valueMicros)},
                                                       {"currency", args.currencyCode},
                                                       {"precision", AdValue::PrecisionName(args.precision)},
                                                       {"network", info.adapterClassName}});
        return;
    case AnalyticsType::NONE: Debug::Log(kNoAnalytics); return;
    case AnalyticsType::SOCIAL_ANALYTICS: return;
    case AnalyticsType::ANALYTICS_SERVICE: AccumulateRevenue(adString, info, args); return;
    }
}

// Adds one impression to the saved total of its ad kind, then either saves the sum or reports it.
// Three impressions of 0.004 give 0.004 and 0.008, which are saved, and then 0.012, which is sent
// whole and the saved total set back to "0".
void TrelixAnalysisManager::AccumulateRevenue(const std::string& adString, const ResponseInfo& info,
                                              const AdValue& args)
{
    // The network's micros pass through a 32-bit float, as the value reaches
    // the game; rounding to 7 digits takes the float's binary tail off again.
    const float revenue = static_cast<float>(args.valueMicros) / 1'000'000.0f;
    // 3000 micros become the float nearest to 0.003 and come out here as exactly 0.003.
    const std::optional<DecimalNumber> impression = DecimalNumber::FromFloat(revenue);
    if (!impression) {
        Debug::LogWarning("Impression revenue not counted: " + std::to_string(args.valueMicros) + " micros");
        return;
    }
    Debug::Log("currentImpressionRevenue    " + impression->ToString());

    // Each ad kind has its own key, so small amounts of one kind never push another over the
    // threshold.
    const std::string key = kRevenueCachePrefix + adString;
    // The default "0" lets the first impression of a kind take the same path as later ones.
    const std::string cached = PlayerPrefs::GetString(key, "0");
    std::optional<DecimalNumber> previous = DecimalNumber::Parse(cached);
    if (!previous) {
        // Only this code writes the cache; text it cannot read would otherwise stop the kind's
        // revenue from ever being reported again, so the count starts over.
        Debug::LogWarning("Revenue cache " + key + " holds no number (\"" + cached + "\"); counting from 0");
        previous = DecimalNumber();
    }
    Debug::Log("previousTroasCache    " + previous->ToString());

    const std::optional<DecimalNumber> total = previous->Add(*impression);
    // Returning before any write leaves the previously saved text intact.
    if (!total) {
        Debug::LogWarning("Revenue cache " + key + " left as it is: the total is too large to hold");
        return;
    }
    Debug::Log("currentTroasCache    " + total->ToString());

    // Parsed from text because 0.01 has no exact binary form; the literal is valid, so the result
    // is never empty. Built once, on first use.
    static const DecimalNumber kThreshold = *DecimalNumber::Parse("0.01");
    // Strictly below: a total of exactly 0.01 is already reported.
    if (total->Compare(kThreshold) < 0) {
        PlayerPrefs::SetString(key, total->ToString());
        return;
    }
    // A failed send keeps the total, so it is reported with a later impression.
    if (SendToService("paid_ad_impressions_new", {{"value", total->ToDouble()},
                                                  {"currency", args.currencyCode},
                                                  {"precision", AdValue::PrecisionName(args.precision)},
                                                  {"network", info.adapterClassName}}))
        PlayerPrefs::SetString(key, "0");
}

void TrelixAnalysisManager::LevelStartAnalysis(const std::string& level)
{
    // The engine gets a separate event name for each level outcome, while the service gets one
    // "Levels" event whose parameter name tells the outcome. The complete, win and lose reports
    // follow the same pattern, so renaming one form leaves the other as it was.
    SendBySink("level_start", {{"level_index", level}}, "Levels", {{"Started", level}});
}

void TrelixAnalysisManager::LevelCompleteAnalysis(const std::string& level)
{
    SendBySink("level_complete", {{"level_index", level}}, "Levels", {{"Completed", level}});
}

void TrelixAnalysisManager::LevelWinAnalysis(const std::string& level)
{
    SendBySink("level_Win", {{"level_index", level}}, "Levels", {{"Win", level}});
}

void TrelixAnalysisManager::LevelLoseAnalysis(const std::string& level)
{
    SendBySink("level_Lose", {{"level_index", level}}, "Levels", {{"Lose", level}});
}

void TrelixAnalysisManager::miniEvents(const std::string& eventType)
{
    SendBySink("Mini_Events", {{"Events", eventType}}, "Mini_Events", {{"Events", eventType}});
}

void TrelixAnalysisManager::DeviceSettings(const std::string& Analysis)
{
    // The parameter is called "Type" for the engine but "Device_Type" for the service.
    SendBySink("Device_Settings", {{"Type", Analysis}}, "Device_Settings", {{"Device_Type", Analysis}});
}

void TrelixAnalysisManager::GameVersion()
{
    // Goes to the service whatever analyticsType says. The flag falls only on success, so after a
    // failure the next AdAnalysis tries again.
    if (SendToService("Game_Version", {{"Version", "V_" + Application::version()}})) isFirstTime = false;
}

void TrelixAnalysisManager::checkGraphicMemory(const std::string& deviceModel, const std::string& DeviceGraphicsMemory)
{
    // Model and memory are joined with an underscore into a single parameter value.
    SendToService("Graphic_Memory", {{"Device_Info_Memory", deviceModel + "_" + DeviceGraphicsMemory}});
}

void TrelixAnalysisManager::CustomEvent(const std::string& text) { SendToService(text, {}); }

void TrelixAnalysisManager::AdStates(const std::string& adType)
{
    // Goes to the engine regardless of analyticsType, with the version as the entry's key;
    // CrossPromoAds does the same.
    Analytics::CustomEvent("Ads_States", {{Application::version(), adType}});
}

void TrelixAnalysisManager::CrossPromoAds(const std::string& adType, const std::string& status)
{
    Analytics::CustomEvent("CrossPromotions", {{Application::version(), adType + "_" + status}});
}

void TrelixAnalysisManager::sendRemoteConfigAnalytics(const std::string&) {}

void TrelixAnalysisManager::sendRemoteConfigDeviceAnalytics(const std::string&) {}

void TrelixAnalysisManager::SendBySink(const std::string& engineName, const AnalyticsData& entries,
                                       const std::string& serviceName, const std::vector<AnalyticsParameter>& parameters)
{
    // Each sink has its case and there is no default, so a compiler that checks enum switches can
    // point out a newly added value.
    switch (analyticsType) {
    case AnalyticsType::ENGINE_ANALYTICS: Analytics::CustomEvent(engineName, entries); return;
    case AnalyticsType::ANALYTICS_SERVICE: SendToService(serviceName, parameters); return;
    case AnalyticsType::SOCIAL_ANALYTICS: return;
    case AnalyticsType::NONE: Debug::Log(kNoAnalytics); return;
    }
}

bool TrelixAnalysisManager::SendToService(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    try {
        // The lookup is inside the try block too, so an exception from finding the service is
        // handled like one from sending.
        Engine::current().GetSystem<AnalyticsService>().LogEvent(name, parameters);
        // True means only that LogEvent returned without throwing, not that the event was
        // delivered.
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        return false;
    }
}
