#pragma once
// A label's text as styled characters: UTF-8 decoded and, for rich text, the
// markup read instead of shown: <b>, <i>, <color=#rrggbb[aa]> or a colour
// name, <size=N> (N in the label's own units), each up to its closing tag or
// the end. A tag it does not know stays visible text, as do malformed ones.
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/ui/TextFormat.h"

namespace engine {

struct StyledChar {
    char32_t codepoint = 0;
    FontStyle style = FontStyle::Normal;
    float size = 0.0f;  // pixels
    Color color;
};

struct TextLook {
    FontStyle style = FontStyle::Normal;
    float size = 14.0f;      // pixels
    Color color = Color::white();
    float unitScale = 1.0f;  // pixels per unit of a <size=N> tag
};

namespace RichText {

std::vector<StyledChar> Parse(const std::string& text, bool rich, const TextLook& look);
// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace RichText
}  // namespace engine
