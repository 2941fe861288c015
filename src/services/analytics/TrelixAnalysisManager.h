#pragma once
// The one gateway through which the ad layer and the game report analytics:
// ad openings, paid impressions, levels, device classes and named moments,
// each sent to the engine's analytics facility or to the analytics service.
// Impression revenue is totalled per ad kind in the saved preferences and
// reported once a kind's total reaches one hundredth of a currency unit.
#include <functional>
#include <string>
#include <vector>

#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/EngineAnalytics.h"

class TrelixAnalysisManager : public engine::Behaviour, public SingletonStorage<TrelixAnalysisManager> {
public:
    // The sink of the operations that choose one.
    enum class AnalyticsType { ENGINE_ANALYTICS = 0, ANALYTICS_SERVICE = 1, SOCIAL_ANALYTICS = 2, NONE = 3 };

    // The revenue below the reporting threshold of one ad kind, as decimal text.
    static constexpr const char* kRevenueCachePrefix = "tROAS";

    // The live manager; a newer one replaces an older one.
    using SingletonStorage<TrelixAnalysisManager>::instance;
    // Whether the ad controller has paid events switched on. The ad layer sits
    // above this one, so it installs the answer; unset reads as off.
    static inline engine::ClassWide<std::function<bool()>> paidEventsEnabled;

    AnalyticsType analyticsType = AnalyticsType::ENGINE_ANALYTICS;
    // The game version has not been reported yet in this run.
    bool isFirstTime = true;

    void Awake() override;

    // Chosen sink. AdAnalysis also reports the game version until that succeeds once.
    virtual void AdAnalysis(const std::string& adType);
    // An impression earned money: the engine gets every one, the service the
    // kind's total once it reaches 0.01. `t` is not used.
    virtual void PaidAdAnalytics(const std::string& adString, const engine::ResponseInfo& info,
                                 const engine::AdValue& args, const std::string& t = "");
    virtual void LevelStartAnalysis(const std::string& level);
    virtual void LevelCompleteAnalysis(const std::string& level);
    virtual void LevelWinAnalysis(const std::string& level);
    virtual void LevelLoseAnalysis(const std::string& level);
    virtual void miniEvents(const std::string& eventType);
    virtual void DeviceSettings(const std::string& Analysis);

    // Fixed sinks.
    virtual void GameVersion();
    virtual void checkGraphicMemory(const std::string& deviceModel, const std::string& DeviceGraphicsMemory);
    // An analytics-service event named `text`, without parameters.
    virtual void CustomEvent(const std::string& text);
    virtual void AdStates(const std::string& adType);
    virtual void CrossPromoAds(const std::string& adType, const std::string& status);
    // Outcomes of the remote configuration and the device check are accepted and not sent.
    virtual void sendRemoteConfigAnalytics(const std::string& eventName);
    virtual void sendRemoteConfigDeviceAnalytics(const std::string& eventName);

private:
    // Sends by analyticsType: the engine event or the service event; logs or skips otherwise.
    void SendBySink(const std::string& engineName, const engine::AnalyticsData& entries,
                    const std::string& serviceName, const std::vector<engine::AnalyticsParameter>& parameters);
    // A failure of the service is logged with its description; false then.
    static bool SendToService(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters);
    void AccumulateRevenue(const std::string& adString, const engine::ResponseInfo& info, const engine::AdValue& args);
};
