#pragma once
// Draws laid-out text into a 2D batch with the font atlases, glyphs snapped
// to whole pixels, and an input field's caret as a thin bar.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/render/Batch2D.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureCache.h"

namespace engine {

class TextRenderer {
public:
    TextRenderer(FontLibrary& fonts, TextureCache& textures) : fonts_(fonts), textures_(textures) {}

    // Lays out and draws; `showCaret` draws the box's caret (when it has one).
    TextLayoutResult Draw(Batch2D& batch, const std::vector<StyledChar>& text, const TextBox& box, bool showCaret,
                          Color caretColor);
    // Plain text in one look.
    TextLayoutResult Draw(Batch2D& batch, const std::string& text, const TextLook& look, const TextBox& box);

private:
    FontLibrary& fonts_;
    TextureCache& textures_;
};

}  // namespace engine
