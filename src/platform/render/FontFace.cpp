/*
 * Reads a whole font file into memory, checks its table directory and only then lets stb_truetype
 * parse it; the implementations of stb_truetype and stb_rect_pack are compiled in here. Load
 * returns a face only when all three steps succeed. The metric methods afterwards take stb's
 * numbers in font units and bring them to pixels through ScaleForSize.
 */
#include "platform/render/FontFace.h"

#include <cstdint>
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

namespace {

// Reads `bytes` bytes from `at`, most significant first: 01 02 gives 258. It checks no bounds, so
// the caller must have proved the range; past four bytes the first ones are shifted out.
std::uint32_t BigEndian(const std::vector<unsigned char>& d, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | d[at + static_cast<std::size_t>(i)];
    return v;
}

// stb_truetype reads wherever the file's tables point, without a length: an
// empty or cut-off file must not reach it. True when the face's offset table
// (12 bytes, then 16 per table) and every table it lists lie inside the file.
bool TablesInside(const std::vector<unsigned char>& d, std::size_t face)
{
    // The table count may be read only once the header's 12 bytes are known to exist.
    if (d.size() < face + 12) return false;
    const std::size_t tables = BigEndian(d, face + 4, 2);
    if (d.size() < face + 12 + 16 * tables) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = face + 12 + 16 * i;
        // A record holds its table's offset in bytes 8 to 11 and the length in 12 to 15. The sum
        // is made in 64 bits, as in 32 it could wrap to a small number and pass.
        if (std::uint64_t{BigEndian(d, record + 8, 4)} + BigEndian(d, record + 12, 4) > d.size()) return false;
    }
    return true;
}

}  // namespace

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
    // A collection's header holds the first face's offset in its bytes 12 to 15.
    const int offset = face->data_.size() < 16 ? -1 : stbtt_GetFontOffsetForIndex(face->data_.data(), 0);
    // The tests run in this order so that stb parses only checked tables. It keeps a pointer into
    // data_, not a copy, so those bytes must stay unchanged while info_ is in use.
    if (offset < 0 || !TablesInside(face->data_, static_cast<std::size_t>(offset)) ||
        !stbtt_InitFont(face->info_.get(), face->data_.data(), offset)) {
        if (error) *error = "'" + path.string() + "' is not a TrueType font";
        return nullptr;
    }
    return face;
}

// Defined here because deleting info_ needs the complete stbtt_fontinfo, which the header only
// declares.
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

}  // namespace engine
