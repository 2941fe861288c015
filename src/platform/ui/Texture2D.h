#pragma once
// A picture built from pixels on the CPU. Row 0 is the bottom row. Apply()
// bumps `version`, which tells the renderer to upload the pixels again.
#include <cstdint>
#include <functional>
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

    // Colours every pixel with `pixel(x, y)` now.
    template <class PixelFn>
    void PaintEach(const PixelFn& pixel)
    {
        Ready();
        std::size_t i = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x, i += 4) Store(i, pixel(x, y));
    }
    // Colours every pixel with `pixel(x, y)` the first time anything reads,
    // writes or uploads the pixels: a picture that is never drawn, as in a
    // headless run, is never painted. `pixel` must own what it reads.
    template <class PixelFn>
    void PaintOnFirstUse(PixelFn pixel)
    {
        pendingPaint_ = [this, pixel = std::move(pixel)] { PaintEach(pixel); };
    }

    // Number of Apply() calls so far; 0 means never uploaded.
    std::uint64_t version() const { return version_; }
    // RGBA bytes, width × height × 4, rows from the bottom (formats without alpha read 255).
    const std::vector<std::uint8_t>& pixelData() const
    {
        Ready();
        return pixels_;
    }

    // A colour channel in 8 bits: clamped to 0-1, rounded half away from zero; NaN reads 0.
    static std::uint8_t ToByte(float v)
    {
        if (!(v > 0.0f)) return 0;
        if (v >= 1.0f) return 255;
        const float scaled = v * 255.0f;
        const int whole = static_cast<int>(scaled);
        return static_cast<std::uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
    }

private:
    void Store(std::size_t i, Color color)
    {
        pixels_[i] = ToByte(color.r);
        pixels_[i + 1] = ToByte(color.g);
        pixels_[i + 2] = ToByte(color.b);
        pixels_[i + 3] = format_ == TextureFormat::RGB24 ? 255 : ToByte(color.a);
    }
    std::size_t ByteCount() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4; }
    // Makes the pixels on first use (a texture nothing reads, as in a
    // headless run, never takes their memory), then runs a painting left for
    // first use, once.
    void Ready() const
    {
        if (pixels_.empty()) MakePixels();
        if (!pendingPaint_) return;
        auto paint = std::move(pendingPaint_);
        pendingPaint_ = nullptr;
        paint();
    }

    std::uint64_t id_;
    int width_;
    int height_;
    TextureFormat format_;
    bool mipChain_;
    std::uint64_t version_ = 0;
    void MakePixels() const;
    // Made on first use; reads of a const texture make and paint them too,
    // and the painter writes through the texture it was given, which is never
    // const itself.
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::function<void()> pendingPaint_;
};

}  // namespace engine
