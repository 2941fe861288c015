/*
 * Renders a fixed set of characters of one font at one pixel size into a single texture, and
 * records each glyph's box, advance and place in it. Build packs the bitmap, converts stb's
 * top-down coordinates to bottom-up ones and fills the texture. Find relies on glyphs_ having the
 * same order as Codepoints, so an index into one is an index into the other.
 */
#include "platform/render/FontAtlas.h"

#include <algorithm>

#include <stb/stb_truetype.h>

#include "platform/render/FontFace.h"

namespace engine {

namespace {

constexpr int kMaxSide = 4096;

// Must stay in ascending order because Find searches it by halves; a new character has to go in at
// its sorted place. The three groups hold 95, 96 and 9 characters, 200 in all.
std::vector<char32_t> MakeCodepoints()
{
    std::vector<char32_t> cps;
    for (char32_t c = 32; c < 127; ++c) cps.push_back(c);
    for (char32_t c = 160; c < 256; ++c) cps.push_back(c);
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC}) cps.push_back(c);
    return cps;
}

}  // namespace

const std::vector<char32_t>& FontAtlas::Codepoints()
{
    static const std::vector<char32_t> cps = MakeCodepoints();
    return cps;
}

std::unique_ptr<FontAtlas> FontAtlas::Build(std::shared_ptr<const FontFace> face, int pixelSize)
{
    const std::vector<char32_t>& cps = Codepoints();
    std::vector<int> codes(cps.begin(), cps.end());
    std::vector<stbtt_packedchar> packed(cps.size());
    int width = 256, height = 256;
    std::vector<unsigned char> bitmap;
    // Tries again with a larger bitmap until every glyph fits, doubling the width and the height
    // in turn: 256x256, 512x256, 512x512 and so on. When 4096x4096 is still too small, the width
    // passes kMaxSide and the build gives null.
    for (;;) {
        bitmap.assign(static_cast<size_t>(width) * height, 0);
        stbtt_pack_context pack;
        // The padding of one pixel keeps neighbouring glyphs from bleeding into each other when
        // the texture is filtered.
        if (!stbtt_PackBegin(&pack, bitmap.data(), width, height, 0, 1, nullptr)) return nullptr;
        stbtt_pack_range range{};
        // The macro makes stb scale the font's em square to this size, not the height from
        // ascender to descender.
        range.font_size = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
        range.array_of_unicode_codepoints = codes.data();
        range.num_chars = static_cast<int>(codes.size());
        range.chardata_for_range = packed.data();
        int ok = stbtt_PackFontRanges(&pack, face->data().data(), 0, &range, 1);
        stbtt_PackEnd(&pack);
        if (ok) break;
        if (width > height)
            height *= 2;
        else
            width *= 2;
        if (width > kMaxSide || height > kMaxSide) return nullptr;
    }

    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    atlas->face_ = face;
    atlas->pixelSize_ = pixelSize;
    face->VerticalMetrics(static_cast<float>(pixelSize), &atlas->ascent_, &atlas->descent_, &atlas->lineGap_);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (size_t i = 0; i < cps.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        Glyph g;
        g.codepoint = cps[i];
        g.left = p.xoff;
        g.right = p.xoff2;
        // stb measures downwards from the baseline, so the sign flips: an offset of -12 becomes a
        // top 12 above it.
        g.top = -p.yoff;
        g.bottom = -p.yoff2;
        g.advance = p.xadvance;
        // The bitmap runs top-down; the texture bottom-up.
        g.uv = Rect(p.x0 / w, (h - p.y1) / h, (p.x1 - p.x0) / w, (p.y1 - p.y0) / h);
        atlas->glyphs_.push_back(g);
    }
    auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
    texture->name = "font atlas " + std::to_string(pixelSize);
    // Pixels are white with the glyph's coverage as alpha, so a vertex colour can tint the text.
    // Rows are flipped as they are copied: texture row 0 comes from the last bitmap row.
    std::vector<Color> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] =
                Color(1, 1, 1, bitmap[static_cast<size_t>(height - 1 - y) * width + x] / 255.0f);
    texture->SetPixels(pixels);
    texture->Apply();
    atlas->texture_ = std::move(texture);
    return atlas;
}

const Glyph& FontAtlas::Find(char32_t codepoint) const
{
    const auto& cps = Codepoints();
    auto it = std::lower_bound(cps.begin(), cps.end(), codepoint);
    // Characters outside the set show as '?', which is itself in the set, so the index below is
    // valid for every input.
    if (it == cps.end() || *it != codepoint) it = std::lower_bound(cps.begin(), cps.end(), U'?');
    return glyphs_[static_cast<size_t>(it - cps.begin())];
}

float FontAtlas::Kerning(char32_t left, char32_t right) const
{
    return face_->Kerning(left, right, static_cast<float>(pixelSize_));
}

}  // namespace engine
