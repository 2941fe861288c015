// The three banner views: requested once, then held, hidden and shown again
// until they fail to load or a caller destroys them. The banner background
// is told each view's size, a default area, or that the banner is gone.
#include "ads/AdCallbackBridge.h"
#include "ads/AdController.h"
#include "services/device/BannerBgManager.h"

using namespace engine;

// What tells the three banner kinds apart.
struct AdController::BannerKind {
    // Pointers to members let one static table serve every controller: the value is read through
    // this at the time of use.
    std::string AdController::*androidUnit;
    std::string AdController::*iosUnit;
    // Held as a pointer, so each request reads the flag's current value rather than the one at
    // table creation.
    engine::ClassWide<bool>* showFlag;
    // The default area on refusal is reserved even without network reachability.
    bool defaultAlwaysOnRefusal;
    // A held view is shown before its background is sized.
    bool showBeforeSizing;
    AdPosition AdController::*position;
    void (AdController::*success)();
    void (AdController::*failure)();
    const char* requesting;
    const char* loaded;
    const char* loadFailed;
    const char* opening;
    const char* paid;
    // Analytics names: on load, on opening (empty: none), and the paid-event kind.
    const char* loadedReport;
    const char* openingReport;
    const char* paidKind;
    // The paid line follows the paid report instead of preceding it.
    bool paidLogAfterReport;
};

// The tables are built on first use and live until exit, so the returned reference stays valid. A
// new kind needs a table here, a case below, and cases in the size and background switches.
const AdController::BannerKind& AdController::KindOf(BannerAdTypes type)
{
    static const BannerKind kBanner{&AdController::ANDROID_Banner,
                                    &AdController::IOS_Banner,
                                    &AdConstants::showBannerAd,
                                    true,
                                    false,
                                    &AdController::banner_Position,
                                    &AdController::BannerAdLoadingSuccessful,
                                    &AdController::BannerLoadingFailed,
                                    "------ REQUESTING BANNER AD -------",
                                    "------ BANNER AD LOADED -------",
                                    "------ LOAD FAILED BANNER AD -------",
                                    "------ SHOWING BANNER AD -------",
                                    "------ PAID EVENT BannerAd -------",
                                    "BANNER",
                                    "BANNER",
                                    "BANNER",
                                    false};
    // Shares its unit ids with the plain banner. What differs is the flag, the position, the
    // events, the texts and the order in which a held view is shown and sized.
    static const BannerKind kAdaptive{&AdController::ANDROID_Banner,
                                      &AdController::IOS_Banner,
                                      &AdConstants::showAdaptiveBannerAd,
                                      false,
                                      true,
                                      &AdController::adaptiveBannerPosition,
                                      &AdController::AdaptiveBannerAdLoadingSuccessful,
                                      &AdController::AdaptiveBannerLoadingFailed,
                                      "------ REQUESTING ADAPTIVE BANNER AD -------",
                                      "------ ADAPTIVE BANNER AD LOADED -------",
                                      "------ LOAD FAILED ADAPTIVE BANNER AD -------",
                                      "------ SHOWING ADAPTIVE BANNER AD -------",
                                      "------ PAID EVENT Adaptive BannerAd -------",
                                      "ADAPTIVE_BANNER",
                                      "ADAPTIVE_BANNER",
                                      "ADAPTIVE",
                                      false};
    // The empty opening report keeps OnBannerOpening from sending analytics for this kind, though
    // the opening is still logged.
    static const BannerKind kNative{&AdController::ANDROID_NativeBanner,
                                    &AdController::IOS_NativeBanner,
                                    &AdConstants::showNativeBannerAd,
                                    false,
                                    false,
                                    &AdController::nativebannerPosition,
                                    &AdController::NativeBannerShow,
                                    &AdController::NativeBannerLoadingFailed,
                                    "------ REQUESTING NATIVE BANNER AD -------",
                                    "------ NATIVE BANNER AD LOADED -------",
                                    "------ LOAD FAILED NATIVE BANNER AD -------",
                                    "------ SHOWING NATIVE BANNER AD -------",
                                    "------ PAID EVENT NATIVE BANNER -------",
                                    "NATIVE_BANNER",
                                    "",
                                    "NATIVE",
                                    true};
    switch (type) {
    case BannerAdTypes::ADAPTIVE: return kAdaptive;
    case BannerAdTypes::NATIVE: return kNative;
    case BannerAdTypes::BANNER: break;
    }
    // BANNER leaves the switch to end here, so a value outside the enumerators also gets the plain
    // banner's table.
    return kBanner;
}

// ---- entry points ----------------------------------------------------------

void AdController::ShowBannerAd()
{
    // The remote switch guards only this overload. A call that passes BANNER as a type goes past
    // it, and the adaptive banner has no such switch.
    if (RemoteBool("Banner_Ad_Active")) ShowBannerAd(BannerAdTypes::BANNER);
}

void AdController::showNativeBannerAd()
{
    if (RemoteBool("BigBanner_Ad_Active")) ShowBannerAd(BannerAdTypes::NATIVE);
}

void AdController::ShowAdaptiveBannerAd() { ShowBannerAd(BannerAdTypes::ADAPTIVE); }

void AdController::HideBannerAd() { HideBannerAd(BannerAdTypes::BANNER); }

void AdController::hideNativeBannerAd() { HideBannerAd(BannerAdTypes::NATIVE); }

void AdController::HideAdaptiveBannerAd() { HideBannerAd(BannerAdTypes::ADAPTIVE); }

void AdController::ShowBannerAd(BannerAdTypes type)
{
    // Each case returns, so the default area below is reached only when GetInternetStatus is
    // false. When it is true, RequestBanner makes its own choice about that area.
    if (AdConstants::GetInternetStatus()) {
        switch (type) {
        case BannerAdTypes::BANNER: RequestBannerAd(); return;
        case BannerAdTypes::ADAPTIVE: RequestAdaptiveBannerAd(); return;
        case BannerAdTypes::NATIVE: RequestNativeBannerAd(0, nativebannerPosition); return;
        }
    }
    // Offline but with some network: keep the banner's area for when it comes.
    if (AdConstants::isInternetReachable()) DefaultBackground(type);
}

void AdController::HideBannerAd(BannerAdTypes type)
{
    // The view stays in its slot and a load in flight goes on, so a later show reuses the view
    // instead of loading again.
    if (const auto& view = Banner(type).ad) view->Hide();
    ClearBackground(type);
}

void AdController::DestroyBannerAd(BannerAdTypes type)
{
    // With the slot empty and the flag cleared, the next request creates a new view. Without the
    // clearing, a destroy during a load would leave that kind refused for good.
    Banner(type).Drop();
    // A destroyed view answers nothing, so its load is no longer in flight.
    Banner(type).requesting = false;
    ClearBackground(type);
}

void AdController::RequestBannerAd() { RequestBanner(BannerAdTypes::BANNER); }

void AdController::RequestAdaptiveBannerAd() { RequestBanner(BannerAdTypes::ADAPTIVE); }

// Both arguments are ignored: the position comes from the kind's table, which points at
// nativebannerPosition.
void AdController::RequestNativeBannerAd(int, AdPosition) { RequestBanner(BannerAdTypes::NATIVE); }

// ---- the request -----------------------------------------------------------

void AdController::RequestBanner(BannerAdTypes type)
{
    // There are three ways through: a refused request reserves at most the default area, a held
    // view is shown again, and an empty slot gets a new view whose load is started. The success
    // event is fired here only for the held view; for a new one it waits for OnBannerLoaded.
    const BannerKind& kind = KindOf(type);
    // A reference into the slot, so setting it at the end marks the slot itself as loading.
    bool& requesting = Banner(type).requesting;
    // A second call during a load also stops here, so one kind never has two loads running through
    // this path.
    if (UnitId(this->*kind.androidUnit, this->*kind.iosUnit).empty() || requesting || !*kind.showFlag) {
        // With no network at all, the plain banner still reserves its default area, while the
        // adaptive and native kinds leave the background as it is.
        if (kind.defaultAlwaysOnRefusal || AdConstants::isInternetReachable()) DefaultBackground(type);
        return;
    }
    Log(kind.requesting);

    // Also a reference: the view created below is stored in the slot by the assignment, before any
    // handler is attached.
    std::shared_ptr<engine::BannerView>& view = Banner(type).ad;
    if (view) {
        // A held view is shown again; nothing is loaded.
        if (kind.showBeforeSizing) view->Show();
        // The adaptive view is shown before this step and the other two after it. Without
        // reachability the background is not resized, but the view is shown all the same.
        if (AdConstants::isInternetReachable()) SizeBackground(type, *view);
        if (!kind.showBeforeSizing) view->Show();
        (this->*kind.success)();
        return;
    }

    AdSize size = AdSize::Banner();
    switch (type) {
    case BannerAdTypes::BANNER:
        size = HasSmartbanner ? AdSize::SmartBanner() : AdSize::Banner();
        // Recorded for the plain banner only, and only when a new view is made; showing a held
        // view leaves it as it was.
        Banner_adSize = size;
        break;
    case BannerAdTypes::ADAPTIVE: size = AdSize::LandscapeAnchoredAdaptive(AdSize::kFullWidth); break;
    case BannerAdTypes::NATIVE: size = AdSize::MediumRectangle(); break;
    }
    view = engine::BannerView::Create(UnitId(this->*kind.androidUnit, this->*kind.iosUnit), size, this->*kind.position);
    // The area is sized from the new view before its load starts, so the background does not wait
    // for the ad.
    if (AdConstants::isInternetReachable()) SizeBackground(type, *view);

    const AdCallbackBridge bridge = Bridge();
    // The handlers are stored in the view itself, so a shared pointer captured there would keep
    // the view alive through its own events. The weak one also tells the handlers which view is
    // speaking.
    const std::weak_ptr<engine::BannerView> from = view;
    view->OnAdLoaded.Add(bridge.Relay<>([type, from](AdController& c) { c.OnBannerLoaded(type, from); }));
    view->OnAdFailedToLoad.Add(bridge.Relay<AdError>([type, from](AdController& c, const AdError&) { c.OnBannerLoadFailed(type, from); }));
    view->OnAdOpening.Add(bridge.Relay<>([type, from](AdController& c) { c.OnBannerOpening(type, from); }));
    if (sendAdPaidEvents)
        view->OnAdPaid.Add(bridge.Relay<AdValue>([type, from](AdController&, const AdValue& value) {
            const BannerKind& kind = KindOf(type);
            // Unlike the other three events, this one is not checked against the slot, so a
            // payment is passed to ReportPaid even if the slot has moved on to another view.
            ReportPaid(from, value, kind.paidKind, kind.paid, kind.paidLogAfterReport);
        }));
    // Set before LoadAd, so an answer that arrived during the call would clear the flag afterwards
    // instead of having it overwritten with true.
    requesting = true;
    view->LoadAd(AdRequest{});
}

// ---- the background ----------------------------------------------------------

void AdController::SizeBackground(BannerAdTypes type, const engine::BannerView& view)
{
    BannerBgManager* background = bannerBGScript.get();
    // Without a background object the banners still load and show; only the area handling is
    // skipped, here and in the two methods below.
    if (!background) return;
    switch (type) {
    case BannerAdTypes::BANNER: background->SetBannerSize(view); return;
    case BannerAdTypes::ADAPTIVE: background->SetAdaptivBannerSize(view); return;
    case BannerAdTypes::NATIVE: background->SetNativeSize(view); return;
    }
}

void AdController::DefaultBackground(BannerAdTypes type)
{
    BannerBgManager* background = bannerBGScript.get();
    if (!background) return;
    switch (type) {
    case BannerAdTypes::BANNER: background->SetDefaultBannerSize(); return;
    case BannerAdTypes::ADAPTIVE: background->SetDefaultAdaptiveBannerSize(); return;
    case BannerAdTypes::NATIVE: background->SetDefaultNativeSize(); return;
    }
}

void AdController::ClearBackground(BannerAdTypes type)
{
    BannerBgManager* background = bannerBGScript.get();
    if (!background) return;
    switch (type) {
    case BannerAdTypes::BANNER: background->DestroyBannerBG(); return;
    case BannerAdTypes::ADAPTIVE: background->DestroyAdaptiveBannerBG(); return;
    case BannerAdTypes::NATIVE: background->DestroyNativeG(); return;
    }
}

// ---- banner events ---------------------------------------------------------

void AdController::OnBannerLoaded(BannerAdTypes type, const std::weak_ptr<engine::BannerView>& from)
{
    // A late answer from a view that has left the slot must not clear the requesting flag of its
    // successor or fire the success event for it.
    if (!Banner(type).Holds(from)) return;
    const BannerKind& kind = KindOf(type);
    Log(kind.loaded);
    ReportAd(kind.loadedReport);
    // Cleared before the success event, so a subscriber that asks for the banner again reaches the
    // held view instead of being refused as still loading.
    Banner(type).requesting = false;
    (this->*kind.success)();
}

void AdController::OnBannerLoadFailed(BannerAdTypes type, const std::weak_ptr<engine::BannerView>& from)
{
    if (!Banner(type).Holds(from)) return;
    const BannerKind& kind = KindOf(type);
    Log(kind.loadFailed);
    // Both the flag and the view are gone before the failure event, so a subscriber that requests
    // again starts a fresh load.
    Banner(type).requesting = false;
    // Not retried, and the background keeps its area: a failure subscriber
    // may destroy the banner, which frees it.
    Banner(type).Drop();
    (this->*kind.failure)();
}

void AdController::OnBannerOpening(BannerAdTypes type, const std::weak_ptr<engine::BannerView>& from)
{
    if (!Banner(type).Holds(from)) return;
    const BannerKind& kind = KindOf(type);
    Log(kind.opening);
    Banner(type).requesting = false;
    // Tests the first character: "BANNER" starts with B and is reported, while the native kind's
    // "" starts with the terminator and is skipped.
    if (*kind.openingReport) ReportAd(kind.openingReport);
}
