/*
 * Runs a moment's ad work on the live controller: the caller's banner step, then the optional
 * interstitial and event. The two ready-made steps hide one kind of banner before showing the
 * other.
 */
#include "game/progression/AdMoment.h"

#include "services/analytics/TrelixAnalysisManager.h"

void AdMoment::Run(const BannerStep& banner, const std::string& remoteKey, const std::string& analyticsEvent)
{
    AdController* ad = AdController::instance.get();
    if (!ad) return;
    if (banner) banner(*ad);
    // The empty key is tested first, so such a moment makes no remote lookup.
    if (!remoteKey.empty() && ad->RemoteBool(remoteKey)) ad->ShowAd(AdController::AdType::INTERSTITIAL);
    if (!analyticsEvent.empty() && ad->analyticsHandler) ad->analyticsHandler->CustomEvent(analyticsEvent);
}

void AdMoment::HideStandardShowNative(AdController& ad)
{
    ad.HideBannerAd();
    ad.showNativeBannerAd();
}

void AdMoment::HideNativeShowStandard(AdController& ad)
{
    ad.hideNativeBannerAd();
    ad.ShowBannerAd();
}
