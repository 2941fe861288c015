#pragma once
// A picture built from pixels on the CPU. Row 0 is the bottom row. Apply()
// bumps `version`, which tells the renderer to upload the pixels again.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace engine {

enum class TextureFormat { RGBA32, ARGB32, RGB24 };

class Texture2D {
public:
    // Every pixel starts transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Unique per texture for the run; the renderer keys its uploads by it.
    std::uint64_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }
    std::string name;

    // Writes outside the texture are ignored; reads clamp to the nearest edge pixel.
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    void SetPixels(const std::vector<Color>& colors);  // row by row from the bottom; size must match
    // RGBA bytes laid out as pixelData(); formats without alpha keep 255.
    void LoadRawTextureData(const std::vector<std::uint8_t>& rgba);
    std::vector<Color> GetPixels() const;
    void Fill(Color color);
    // Marks the pixels as final for this round of edits.
    void Apply();

    // Number of Apply() calls so far; 0 means never uploaded.
    std::uint64_t version() const { return version_; }
    // RGBA bytes, width × height × 4, rows from the bottom (formats without alpha read 255).
    const std::vector<std::uint8_t>& pixelData() const { return pixels_; }

private:
    std::uint64_t id_;
    int width_;
    int height_;
    TextureFormat format_;
    bool mipChain_;
    std::uint64_t version_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
