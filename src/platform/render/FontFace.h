#pragma once
// One TrueType font file in memory, read with stb_truetype: the face's
// vertical metrics and kerning, and the rasteriser the atlases pack with.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace engine {

class FontFace {
public:
    // Null with the reason when the file cannot be read or is no font.
    static std::shared_ptr<FontFace> Load(const std::filesystem::path& path, std::string* error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Pixels per font unit for a font size in pixels (the size of the em square).
    float ScaleForSize(float pixelSize) const;
    // Above and below the baseline (descent negative), and the extra gap between lines, in pixels.
    void VerticalMetrics(float pixelSize, float* ascent, float* descent, float* lineGap) const;
    // The adjustment of the advance between two characters, in pixels.
    float Kerning(char32_t left, char32_t right, float pixelSize) const;

    const std::vector<unsigned char>& data() const { return data_; }

private:
    FontFace() = default;
    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
};

}  // namespace engine
