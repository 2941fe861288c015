/*
 * Draws the simulated ads and the consent form over the game and decides which presses belong to
 * them. LayoutFor turns the window's size into rectangles for both Draw and HandlePress, so a
 * button reacts where it was painted as long as both get the same size. What is showing is asked
 * of AdNetwork and ConsentService on each call, and either may be absent; the overlay itself holds
 * only its two drawing helpers. Draw paints banners, then the ad card, then the form, and
 * HandlePress tests them in the opposite order, so the upper layer gets the press first.
 */
#include "platform/render/ServiceOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/BannerView.h"
#include "platform/services/ConsentService.h"

namespace engine {

namespace {

const Color kBackdrop{0.03f, 0.03f, 0.05f, 0.97f};
const Color kCard{0.96f, 0.96f, 0.97f, 1.0f};
const Color kInk{0.1f, 0.1f, 0.12f, 1.0f};
const Color kAccent{0.16f, 0.42f, 0.86f, 1.0f};
const Color kQuiet{0.82f, 0.83f, 0.86f, 1.0f};

const char* KindTitle(AdKind kind)
{
    switch (kind) {
    case AdKind::Banner: return "Banner";
    case AdKind::Interstitial: return "Interstitial";
    case AdKind::Rewarded: return "Rewarded video";
    case AdKind::RewardedInterstitial: return "Rewarded interstitial";
    case AdKind::AppOpen: return "App open";
    }
    // Reached only by a value outside the listed kinds, so the card's text still has a first line.
    return "Ad";
}

bool Rewarded(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

}  // namespace

// Y grows upwards, so yMax is a top edge: the close button hangs from the card's top right corner
// and the answers stand on its bottom edge. At 1280 × 720 the card is 792 × 504 at (244, 108), the
// close button 50 square at (978, 554), and the answers 372 × 58 at x 260 and 648.
ServiceOverlayLayout ServiceOverlay::LayoutFor(int width, int height)
{
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    ServiceOverlayLayout l;
    // The width follows the height on wide windows but keeps within half to four fifths of the
    // window: 1280 × 720 gives 792, while 720 × 1280 is held to 576.
    float cardW = std::min(w * 0.8f, std::max(h * 1.1f, w * 0.5f)), cardH = h * 0.7f;
    l.card = Rect((w - cardW) * 0.5f, (h - cardH) * 0.5f, cardW, cardH);
    // Below about 514 pixels of height the 7% share would fall under 36, so the button stops
    // shrinking there.
    float closeSize = std::max(36.0f, std::round(h * 0.07f));
    l.close = Rect(l.card.xMax() - closeSize - 8.0f, l.card.yMax() - closeSize - 8.0f, closeSize, closeSize);
    float buttonH = std::max(36.0f, std::round(h * 0.08f));
    // Three gaps of 16 are taken off: left of, between and right of the two answers.
    float buttonW = (cardW - 3.0f * 16.0f) * 0.5f;
    l.doNotConsent = Rect(l.card.x + 16.0f, l.card.y + 16.0f, buttonW, buttonH);
    l.consent = Rect(l.card.x + 32.0f + buttonW, l.card.y + 16.0f, buttonW, buttonH);
    return l;
}

// Reads the same two conditions that make HandlePress swallow a press wherever it lands.
bool ServiceOverlay::Modal(Engine& engine)
{
    auto* ads = engine.FindSystem<AdNetwork>();
    auto* consent = engine.FindSystem<ConsentService>();
    return (ads && ads->presentation()) || (consent && consent->formPresented());
}

bool ServiceOverlay::HandlePress(Engine& engine, Vector2 p, int width, int height)
{
    const ServiceOverlayLayout l = LayoutFor(width, height);
    // The form comes before the ads because it is painted over them. A press that misses its
    // buttons is still taken, so nothing underneath reacts.
    if (auto* consent = engine.FindSystem<ConsentService>(); consent && consent->formPresented()) {
        if (l.consent.Contains(p))
            consent->AnswerForm(ConsentChoice::Consent);
        else if (l.doNotConsent.Contains(p))
            consent->AnswerForm(ConsentChoice::DoNotConsent);
        else if (l.close.Contains(p))
            consent->DismissForm();
        return true;
    }
    auto* ads = engine.FindSystem<AdNetwork>();
    if (!ads) return false;
    if (ads->presentation()) {
        // Until the ad allows closing, a press on the corner is swallowed without effect, matching
        // DrawAdCard, which leaves the button out until then.
        if (l.close.Contains(p) && ads->closeAvailable()) ads->CloseFullScreenAd();
        return true;
    }
    for (const auto& banner : ads->VisibleBanners())
        if (banner->screenRect().Contains(p)) {
            // Returning at once means one press clicks one banner at most, and the list is not
            // walked further after the click has been handled.
            ads->ClickBanner(*banner);
            return true;
        }
    return false;
}

void ServiceOverlay::Box(Batch2D& batch, Rect r, Color c)
{
    // A white texture leaves the quad's colour to come from c alone.
    batch.SetTexture(textures_.white());
    batch.Quad(r, {0, 0, 1, 1}, c);
}

void ServiceOverlay::Label(Batch2D& batch, const std::string& text, Rect r, float size, Color c, TextAnchor anchor,
                           FontStyle style)
{
    TextBox box;
    box.rect = r;
    box.alignment = anchor;
    box.style = style;
    box.size = size;
    text_.Draw(batch, text, TextLook{style, size, c, 1.0f}, box);
}

void ServiceOverlay::Draw(Batch2D& batch, Engine& engine)
{
    // Drops whatever clip earlier drawing left in the batch, which could otherwise cut off banners
    // or the card.
    batch.SetClip(std::nullopt);
    const ServiceOverlayLayout layout = LayoutFor(batch.width(), batch.height());
    if (auto* ads = engine.FindSystem<AdNetwork>()) {
        for (const auto& banner : ads->VisibleBanners()) {
            Rect r = banner->screenRect();
            Box(batch, r, Color(0.12f, 0.13f, 0.18f, 1.0f));
            Box(batch, Rect(r.x, r.y, r.width, 2.0f), kAccent);
            // Text takes 36% of the banner's height within limits: a banner 50 high gets 18, one
            // 90 high would get 32.4 and is held to 28.
            float size = std::clamp(r.height * 0.36f, 10.0f, 28.0f);
            Label(batch, "Test Ad  \xC2\xB7  " + std::to_string(static_cast<int>(r.width)) + "\xC3\x97" +
                             std::to_string(static_cast<int>(r.height)),
                  r, size, Color::white(), TextAnchor::MiddleCenter, FontStyle::Bold);
        }
        // The presentation is copied into a local, so the reference handed to DrawAdCard stays
        // valid for the whole call.
        if (const std::optional<AdPresentation> shown = ads->presentation())
            DrawAdCard(batch, *ads, *shown, engine.clock().Now(), layout);
    }
    if (auto* consent = engine.FindSystem<ConsentService>(); consent && consent->formPresented())
        DrawConsentForm(batch, layout);
}

void ServiceOverlay::DrawAdCard(Batch2D& batch, const AdNetwork& ads, const AdPresentation& shown, double now,
                                const ServiceOverlayLayout& l)
{
    const float h = static_cast<float>(batch.height());
    Box(batch, Rect(0, 0, static_cast<float>(batch.width()), h), kBackdrop);
    Box(batch, l.card, kCard);
    // The header is the card's top 30%; the body below keeps 24 pixels clear on every side, which
    // is why 48 comes off both its width and its height.
    Rect header(l.card.x, l.card.yMax() - l.card.height * 0.3f, l.card.width, l.card.height * 0.3f);
    Box(batch, header, kAccent);
    float big = std::max(18.0f, h * 0.06f), normal = std::max(12.0f, h * 0.03f);
    Label(batch, shown.testAd ? "Test Ad" : "Ad", header, big, Color::white(), TextAnchor::MiddleCenter,
          FontStyle::Bold);
    Rect body(l.card.x + 24.0f, l.card.y + 24.0f, l.card.width - 48.0f, header.y - l.card.y - 48.0f);
    std::string text = std::string(KindTitle(shown.kind)) + "\n" + shown.adapterClassName + "\n" + shown.unitId;
    if (Rewarded(shown.kind)) {
        double left = shown.length - (now - shown.openedAt);
        // Rounds up so a started second still counts: with a length of 30, opened at 100 and now
        // 112.4, 17.6 are left and 18 is shown. The floor of 1 keeps zero or a negative number off
        // the card if the time has run out before `earned` is set.
        int seconds = std::max(1, static_cast<int>(std::ceil(left)));
        text += shown.earned ? std::string("\nReward earned") : "\nReward in " + std::to_string(seconds) + " s";
    }
    Label(batch, text, body, normal, kInk, TextAnchor::MiddleCenter);
    if (ads.closeAvailable()) {
        Box(batch, l.close, Color(0.0f, 0.0f, 0.0f, 0.55f));
        Label(batch, "\xC3\x97", l.close, l.close.height * 0.8f, Color::white(), TextAnchor::MiddleCenter,
              FontStyle::Bold);
    }
}

void ServiceOverlay::DrawConsentForm(Batch2D& batch, const ServiceOverlayLayout& l)
{
    const float h = static_cast<float>(batch.height());
    Box(batch, Rect(0, 0, static_cast<float>(batch.width()), h), Color(0.0f, 0.0f, 0.0f, 0.6f));
    Box(batch, l.card, kCard);
    float big = std::max(18.0f, h * 0.05f), normal = std::max(12.0f, h * 0.027f);
    Rect title(l.card.x + 24.0f, l.card.yMax() - big * 2.5f, l.card.width - 48.0f, big * 2.0f);
    Label(batch, "Your privacy", title, big, kInk, TextAnchor::MiddleLeft, FontStyle::Bold);
    // The text fills what lies between the answers and the title, 16 pixels from each. At a height
    // of 720 the answers end at 182 and the title starts at 522, so the body runs from 198 to 506.
    Rect body(l.card.x + 24.0f, l.consent.yMax() + 16.0f, l.card.width - 48.0f, title.y - l.consent.yMax() - 32.0f);
    Label(batch,
          "This game and its partners would like to use data from this device to show ads that suit you and to "
          "measure how the game is played. You can change your choice at any time in the settings.",
          body, normal, kInk, TextAnchor::UpperLeft);
    Box(batch, l.doNotConsent, kQuiet);
    Label(batch, "Do not consent", l.doNotConsent, normal * 1.1f, kInk, TextAnchor::MiddleCenter, FontStyle::Bold);
    Box(batch, l.consent, kAccent);
    Label(batch, "Consent", l.consent, normal * 1.1f, Color::white(), TextAnchor::MiddleCenter, FontStyle::Bold);
    Label(batch, "\xC3\x97", l.close, l.close.height * 0.7f, kInk, TextAnchor::MiddleCenter, FontStyle::Bold);
}

}  // namespace engine
