#pragma once
// The glyphs of one face at one pixel size, packed into a texture (white,
// coverage in alpha; row 0 at the bottom like every engine texture): ASCII,
// Latin-1 and the common typographic marks. A character outside them shows
// as '?'.
#include <memory>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/ui/Texture2D.h"

namespace engine {

class FontFace;

struct Glyph {
    char32_t codepoint = 0;
    // The glyph's box around the pen on the baseline, pixels, y up.
    float left = 0, right = 0, top = 0, bottom = 0;
    Rect uv;  // in the atlas texture
    float advance = 0;
};

class FontAtlas {
public:
    // Null when the glyphs do not fit the largest texture.
    static std::unique_ptr<FontAtlas> Build(std::shared_ptr<const FontFace> face, int pixelSize);

    const Glyph& Find(char32_t codepoint) const;
    int pixelSize() const { return pixelSize_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    float Kerning(char32_t left, char32_t right) const;
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

    // Every character an atlas holds, ascending.
    static const std::vector<char32_t>& Codepoints();

private:
    FontAtlas() = default;
    std::shared_ptr<const FontFace> face_;
    int pixelSize_ = 0;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::vector<Glyph> glyphs_;  // in Codepoints() order
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
