#pragma once
// The ad test bench: each operation, bound to a button, requests or shows one
// ad kind through the ad controller or starts an internet check, and while
// the bench is enabled the latest log message is mirrored onto a label.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Text.h"
#include "services/device/ConnectionResult.h"

class TestingAds : public engine::Behaviour {
public:
    static constexpr const char* kMirrorHeader = "\n======================================\n";

    engine::Ref<engine::Text> debugText;
    // The label's size when the bench was last enabled.
    engine::Vector2 textSize;

    void OnEnable() override;
    void OnDisable() override;

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowAdaptiveBanner();
    void HideAdaptiveBanner();
    void DestroyAdaptiveBanner();
    void ShowNativeBanner();
    void HideNativeBanner();
    void DestroyNativeBanner();
    void RequestStaticAd();
    void RequestInterstitilAd();
    void RequestRewardedInterstitialAd();
    void RequestRewardedAd();
    void ShowStaticAd();
    void ShowInterstitilAd();
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd();
    void CheckInternet();

    void InternetCallback(TrelixInternetAvailability::ConnectionResult result);
    void ShowLogsOnText(const std::string& logString, const std::string& stackTrace, engine::LogType type);

private:
    engine::DelegateToken logListener_;
};
