#pragma once
// Draws the UI canvases in their drawing order: images (sprites or plain
// boxes, linear and radial fills), raw images, and texts with the UI font,
// rich-text markup and a blinking caret in the focused input field. Each
// item is clipped to its mask. Control looks (pressed, disabled, toggled,
// slider fill) and canvas-group alpha arrive already in the items' colours.
#include "platform/render/Batch2D.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"

namespace engine {

struct UIDrawItem;

class UiPass {
public:
    static constexpr double kCaretBlinkSeconds = 0.5;

    UiPass(TextureCache& textures, TextRenderer& text) : textures_(textures), text_(text) {}
    // `realTime` paces the caret's blinking.
    void Draw(Batch2D& batch, double realTime);

private:
    void DrawItem(Batch2D& batch, const UIDrawItem& item, float unitScale, bool caretVisible);

    TextureCache& textures_;
    TextRenderer& text_;
};

}  // namespace engine
