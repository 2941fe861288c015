#pragma once
// What the outside services put over the game in a window: the simulated ad
// network's banners, its full-screen ad as a card (a close button once the
// ad allows closing: at once, or after a rewarded ad's length), and the
// consent form with its two answers. Presses on them are theirs: a banner
// click, the close button, an answer; while a card or the form is up, the
// game gets no presses at all.
#include <optional>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/Batch2D.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"

namespace engine {

class AdNetwork;
class Engine;
struct AdPresentation;

struct ServiceOverlayLayout {
    Rect card;         // the full-screen ad's card, or the consent form's
    Rect close;        // the ad's close button, or the form's
    Rect consent;      // the form's answers
    Rect doNotConsent;
};

class ServiceOverlay {
public:
    ServiceOverlay(TextureCache& textures, TextRenderer& text) : textures_(textures), text_(text) {}

    static ServiceOverlayLayout LayoutFor(int width, int height);

    void Draw(Batch2D& batch, Engine& engine);
    // A press at a screen point (pixels, origin bottom-left); true when the overlay took it.
    static bool HandlePress(Engine& engine, Vector2 position, int width, int height);
    // A card or the form is on screen.
    static bool Modal(Engine& engine);

private:
    // `now`: the engine clock's reading, which paces a rewarded ad's count-down.
    void DrawAdCard(Batch2D& batch, const AdNetwork& ads, const AdPresentation& shown, double now,
                    const ServiceOverlayLayout& layout);
    void DrawConsentForm(Batch2D& batch, const ServiceOverlayLayout& layout);
    void Box(Batch2D& batch, Rect r, Color c);
    void Label(Batch2D& batch, const std::string& text, Rect r, float size, Color c, TextAnchor anchor,
               FontStyle style = FontStyle::Normal);

    TextureCache& textures_;
    TextRenderer& text_;
};

}  // namespace engine
