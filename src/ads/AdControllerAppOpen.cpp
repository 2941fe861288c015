// App-open ads: requests at the start of the game and after each one, the
// presentation over the game or at the first start, and the ad's events.
#include "ads/AdCallbackBridge.h"
#include "ads/AdController.h"
#include "platform/core/SceneSystem.h"
#include "platform/core/Screen.h"
#include "platform/services/AppOpenAd.h"

using namespace engine;

// Keeps at most one app-open ad in openAd_ and runs it in a cycle: a request drops the held ad and
// loads another, a show presents it, and a dismissal or failed presentation asks for the next.
// Load answers and ad events come back through the bridge's relays into the On... methods.
// onScreen blocks a second show and a checked request, while shown weakly records which ad is
// being presented. This request is the checked one; the start-of-game request skips these
// conditions.
void AdController::RequestAndLoadOpenAd()
{
    if (openAd_.onScreen || !AdConstants::GetInternetStatus() || UnitId(ANDROID_OPEN_ADS, IOS_OPEN_ADS).empty() ||
        !AdConstants::showAppOpenAd)
        return;
    SendOpenAdRequest();
}

void AdController::RequestAppOpenAtStartOfGame() { SendOpenAdRequest(); }

void AdController::SendOpenAdRequest()
{
    Log("---------- REQUESTING OPEN ADS ----------");
    // The old ad goes before the load starts, so openAd_.ad is null until an answer is stored, and
    // a show in between finds nothing and requests again.
    DestroyOpenAd();
    AppOpenAd::Load(UnitId(ANDROID_OPEN_ADS, IOS_OPEN_ADS), Screen::orientation(), AdRequest{},
                    Bridge().Relay<std::shared_ptr<AppOpenAd>, std::optional<AdError>>(
                        [](AdController& c, const std::shared_ptr<AppOpenAd>& ad, const std::optional<AdError>& error) {
                            c.OnOpenAdLoaded(ad, error);
                        }));
}

void AdController::OnOpenAdLoaded(std::shared_ptr<AppOpenAd> ad, const std::optional<AdError>& error)
{
    if (error || !ad) {
        Log("------ LOAD FAILED OPEN AD -------");
        return;
    }
    // Two requests may be in flight (start of game, splash): the later answer
    // replaces an earlier ad that is not on screen.
    if (openAd_.ad && openAd_.ad != openAd_.shown.lock()) openAd_.ad->Destroy();
    openAd_.ad = std::move(ad);
    Log("------ OPEN AD LOADED -------");
}

void AdController::DestroyOpenAd()
{
    if (!openAd_.ad) return;
    // The ad on screen goes with it, and no dismissal will come.
    if (openAd_.ad == openAd_.shown.lock()) {
        openAd_.onScreen = false;
        openAd_.shown.reset();
    }
    openAd_.ad->Destroy();
    openAd_.ad.reset();
}

// The flag does two jobs: true hides the banners and picks the checked request when no ad is held,
// false leaves the banners and picks the unchecked one.
void AdController::ShowAdIfAvailable() { ShowOpenAd(true); }

void AdController::ShowAppOpenAdAtFirstTimeIfAvailable() { ShowOpenAd(false); }

void AdController::ShowOpenAd(bool hideBanners)
{
    if (!openAd_.ad || AdConstants::IsAdWasShowing || openAd_.onScreen) {
        // IsAdWasShowing suppresses one show only: a call that finds it true clears it and
        // returns, so the next call can present.
        AdConstants::IsAdWasShowing = false;
        if (!openAd_.ad) {
            if (hideBanners) RequestAndLoadOpenAd();
            else RequestAppOpenAtStartOfGame();
        }
        return;
    }
    openAd_.onScreen = true;
    openAd_.shown = openAd_.ad;
    // A failed presentation can leave the same ad held, for example when the follow-up request is
    // refused offline. The next show then skips this block, so each event keeps one handler.
    if (openAd_.wired.lock() != openAd_.ad) {
        openAd_.wired = openAd_.ad;
        const AdCallbackBridge bridge = Bridge();
        openAd_.ad->OnAdDismissed.Add(bridge.Relay<>([](AdController& c) { c.OnOpenAdDismissed(); }));
        openAd_.ad->OnAdFailedToPresent.Add(bridge.Relay<AdError>([](AdController& c, const AdError&) { c.OnOpenAdFailedToPresent(); }));
        openAd_.ad->OnAdPresented.Add(bridge.Relay<>([](AdController& c) { c.OnOpenAdPresented(); }));
        if (sendAdPaidEvents) {
            const std::weak_ptr<AppOpenAd> from = openAd_.ad;
            openAd_.ad->OnAdPaid.Add(bridge.Relay<AdValue>([from](AdController&, const AdValue& value) {
                ReportPaid(from, value, "OPEN_AD", "------ PAID EVENT OPEN AD -------");
            }));
        }
    }
    if (hideBanners) {
        HideBannerAd(BannerAdTypes::BANNER);
        HideBannerAd(BannerAdTypes::NATIVE);
    }
    openAd_.ad->Show();
}

void AdController::OnOpenAdPresented()
{
    Log("------ SHOWING OPEN AD -------");
    ReportAd("OPEN AD");
}

void AdController::OnOpenAdFailedToPresent()
{
    Log("------ SHOWING FAILED OPEN AD -------");
    // Cleared before the request below, which returns at once while onScreen is true.
    openAd_.onScreen = false;
    openAd_.shown.reset();
    RequestAndLoadOpenAd();
}

void AdController::OnOpenAdDismissed()
{
    if (SceneManager::GetActiveScene().name != "Splash") ShowBannerAd();
    Log("------ CLOSED OPEN AD -------");
    openAd_.onScreen = false;
    openAd_.shown.reset();
    AdConstants::IsAdWasShowing = false;
    RequestAndLoadOpenAd();
}
