#pragma once
// A recording stand-in for the ad layer: every call the game makes on the
// ad controller and on its analytics manager lands, in order, in one journal.
// Remote switches are read from the engine's real remote configuration.
#include <functional>
#include <string>
#include <vector>

#include "ads/AdController.h"
#include "platform/core/Ref.h"
#include "services/analytics/TrelixAnalysisManager.h"

namespace progression_test {

class RecordingAdController : public AdController {
public:
    mutable std::vector<std::string> calls;
    // Called after each entry is written, to look at the scene at that moment.
    std::function<void(const std::string&)> observe;

    void Write(const std::string& entry) const;

    void CheckMyInternet() override { Write("CheckMyInternet"); }
    void ShowBannerAd() override { Write("ShowBannerAd"); }
    void HideBannerAd() override { Write("HideBannerAd"); }
    void HideBannerAd(BannerAdTypes type) override;
    void showNativeBannerAd() override { Write("showNativeBannerAd"); }
    void hideNativeBannerAd() override { Write("hideNativeBannerAd"); }
    void ShowAd(AdType type) override;
    bool RemoteBool(const std::string& key) const override;
};

class RecordingAnalytics : public TrelixAnalysisManager {
public:
    engine::Ref<RecordingAdController> journal;
    void CustomEvent(const std::string& text) override;
};

// A live ad controller (kept across scene loads) with its analytics manager.
RecordingAdController* AddRecordingAdLayer();

// Sets the remote configuration's values (key -> "true"/"false").
void SetRemoteSwitches(const std::vector<std::pair<std::string, bool>>& switches);

}  // namespace progression_test
