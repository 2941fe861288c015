#include "platform/render/FontFace.h"

#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

std::shared_ptr<FontFace> FontFace::Load(const std::filesystem::path& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read font '" + path.string() + "'";
        return nullptr;
    }
    std::shared_ptr<FontFace> face(new FontFace());
    face->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    face->info_ = std::make_unique<stbtt_fontinfo>();
    int offset = stbtt_GetFontOffsetForIndex(face->data_.data(), 0);
    if (face->data_.empty() || offset < 0 || !stbtt_InitFont(face->info_.get(), face->data_.data(), offset)) {
        if (error) *error = "'" + path.string() + "' is not a TrueType font";
        return nullptr;
    }
    return face;
}

FontFace::~FontFace() = default;

float FontFace::ScaleForSize(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(info_.get(), pixelSize); }

void FontFace::VerticalMetrics(float pixelSize, float* ascent, float* descent, float* lineGap) const
{
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(info_.get(), &a, &d, &g);
    float s = ScaleForSize(pixelSize);
    if (ascent) *ascent = a * s;
    if (descent) *descent = d * s;
    if (lineGap) *lineGap = g * s;
}

float FontFace::Kerning(char32_t left, char32_t right, float pixelSize) const
{
    return stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(left), static_cast<int>(right)) *
           ScaleForSize(pixelSize);
}

bool FontFace::HasGlyph(char32_t codepoint) const
{
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint)) != 0;
}

}  // namespace engine
