#pragma once
// One of the two interstitial-format kinds of the controller, static or
// interstitial: the held ad with its flags, the kind's log lines, events and
// request, and its steps (send a request with the network's events attached,
// show, destroy, and what each event of the held ad does).
#include <memory>
#include <string>

#include "adapi/AdPlacement.h"
#include "ads/HeldAd.h"
#include "platform/services/InterstitialAd.h"

class AdController;

class FullScreenSlot {
public:
    using Step = void (AdController::*)();
    struct Kind {
        const char* requesting;
        const char* loaded;
        const char* loadFailed;
        const char* showing;
        const char* showFailed;
        const char* closed;
        const char* paid;
        const char* analytics;  // opening report and paid-event kind
        Step loadedEvent;
        Step loadFailedEvent;
        Step showingEvent;
        Step showFailedEvent;
        Step closedEvent;
        // The kind's request, sent again once its ad closed: the static one
        // before the closed event, the interstitial one after it.
        Step request;
        bool requestBeforeClosedEvent;
    };
    static const Kind kStatic;
    static const Kind kInterstitial;

    // `self` is where the controller keeps this slot; the held ad's events
    // find it there once they reach the main thread.
    FullScreenSlot(const Kind& kind, FullScreenSlot AdController::*self) : kind_(kind), self_(self) {}

    // A new ad of `unit` replaces the held one, and its load is in flight.
    void Send(AdController& controller, const std::string& unit);
    // A destroyed ad answers nothing: no request of it is in flight any more.
    void Destroy();
    bool Ready() const { return held.ad && held.ad->IsLoaded(); }
    // Shows the held ad, when there is one, marking that an ad was showing.
    void ShowHeld();

    HeldAd<engine::InterstitialAd> held;

private:
    void Attach(AdController& controller);
    void OnLoaded(AdController& controller, const std::weak_ptr<engine::InterstitialAd>& from);
    void OnLoadFailed(AdController& controller, const std::weak_ptr<engine::InterstitialAd>& from);
    // A load answer came: the flags say so, then `event` fires.
    void Answered(AdController& controller, Step event);
    void OnOpening(AdController& controller, const std::weak_ptr<engine::InterstitialAd>& from);
    void OnShowFailed(AdController& controller, const std::weak_ptr<engine::InterstitialAd>& from);
    void OnClosed(AdController& controller, const std::weak_ptr<engine::InterstitialAd>& from);

    const Kind& kind_;
    FullScreenSlot AdController::*self_;
};
