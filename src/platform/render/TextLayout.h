#pragma once
// Places styled characters in a box: lines break at '\n' and, when wrapping,
// at the last space that keeps the line inside the box (a word longer than
// the box breaks where it must). Lines take the height of their largest
// character; the block aligns as the anchor says and may overflow the box
// vertically rather than lose lines. Positions are pixels, y up.
#include <optional>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/render/RichText.h"

namespace engine {

class FontLibrary;

struct PlacedGlyph {
    StyledChar character;
    float x = 0;         // pen position on the baseline
    float baseline = 0;
    int index = 0;       // in the characters laid out
};

struct CaretPlace {
    float x = 0;
    float baseline = 0;
    float ascent = 0;
    float descent = 0;  // negative
};

struct TextBox {
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // The size and style of a line without characters (and of the caret there).
    FontStyle style = FontStyle::Normal;
    float size = 14.0f;
    int caret = -1;  // character index the caret stands before; -1 for none
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;  // visible characters only (no spaces or line breaks)
    std::optional<CaretPlace> caret;
    int lines = 0;
    float width = 0;   // of the widest line
    float height = 0;  // of all lines
};

namespace TextLayout {
TextLayoutResult Layout(const std::vector<StyledChar>& text, const TextBox& box, FontLibrary& fonts);
}

}  // namespace engine
