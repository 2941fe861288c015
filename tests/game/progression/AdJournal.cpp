/*
 * Writes the game's ad and analytics calls as text into one list, so tests can check them and
 * their order. The analytics recorder writes through the ad recorder it is linked to, which keeps
 * both in one sequence. RemoteBool and CustomEvent still run the base class after recording; the
 * ad calls are only recorded.
 */
#include "AdJournal.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/RemoteConfig.h"

using namespace engine;

namespace progression_test {

// The entry is stored before the observer runs, so the observer finds it in the list.
void RecordingAdController::Write(const std::string& entry) const
{
    calls.push_back(entry);
    if (observe) observe(entry);
}

void RecordingAdController::HideBannerAd(BannerAdTypes type)
{
    Write(type == BannerAdTypes::BANNER   ? "HideBannerAd(BANNER)"
          : type == BannerAdTypes::NATIVE ? "HideBannerAd(NATIVE)"
                                          : "HideBannerAd(ADAPTIVE)");
}

void RecordingAdController::ShowAd(AdType type)
{
    Write(type == AdType::INTERSTITIAL ? "ShowAd(INTERSTITIAL)" : "ShowAd(other)");
}

bool RecordingAdController::RemoteBool(const std::string& key) const
{
    Write("RemoteBool(" + key + ")");
    return AdController::RemoteBool(key);
}

void RecordingAnalytics::CustomEvent(const std::string& text)
{
    // Without a linked journal the event still reaches the base class.
    if (journal) journal->Write("CustomEvent(" + text + ")");
    TrelixAnalysisManager::CustomEvent(text);
}

RecordingAdController* AddRecordingAdLayer()
{
    GameObject* go = GameObject::Create("AdController");
    Object::DontDestroyOnLoad(go);
    auto* ads = go->AddComponent<RecordingAdController>();
    auto* analytics = go->AddComponent<RecordingAnalytics>();
    analytics->journal = ads;
    ads->analyticsHandler = analytics;
    return ads;
}

void SetRemoteSwitches(const std::vector<std::pair<std::string, bool>>& switches)
{
    JsonValue::Object values;
    for (const auto& [key, on] : switches) values.emplace_back(key, JsonValue(on));
    Engine::current().GetSystem<RemoteConfig>().SetDefaults(JsonValue(std::move(values)));
}

}  // namespace progression_test
