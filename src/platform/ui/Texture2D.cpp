/*
 * Holds a texture's pixels as CPU bytes that come into being only when something first touches
 * them. Single-pixel reads and writes, bulk painting and fills go through Ready(), which allocates
 * the bytes and runs a waiting painter; a raw load replaces both. Edits leave the version alone,
 * so a round of them has to end with Apply().
 */
#include "platform/ui/Texture2D.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Log.h"

namespace engine {

namespace {
// Atomic, so textures constructed on different threads still get different ids.
std::atomic<std::uint64_t> nextTextureId{1};

float ToFloat(std::uint8_t b) { return static_cast<float>(b) / 255.0f; }
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : id_(nextTextureId++),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      format_(format),
      mipChain_(mipChain)
{
}

void Texture2D::MakePixels() const
{
    pixels_.assign(ByteCount(), 0);
    // Byte 3 of each pixel is its alpha, which this format keeps at 255.
    if (format_ == TextureFormat::RGB24)
        for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
}

void Texture2D::SetPixel(int x, int y, Color color)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Ready();
    // Four bytes per pixel, row by row: in a texture 4 wide, pixel (1, 2) starts at (2 * 4 + 1) *
    // 4 = 36.
    Store((static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4, color);
}

Color Texture2D::GetPixel(int x, int y) const
{
    // An empty texture has no edge pixel to clamp to, and std::clamp needs an upper bound not
    // below 0.
    if (width_ == 0 || height_ == 0) return Color::clear();
    Ready();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {ToFloat(pixels_[i]), ToFloat(pixels_[i + 1]), ToFloat(pixels_[i + 2]), ToFloat(pixels_[i + 3])};
}

void Texture2D::SetPixels(const std::vector<Color>& colors)
{
    if (colors.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for a " +
                        std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return;
    }
    PaintEach([&](int x, int y) { return colors[static_cast<size_t>(y * width_ + x)]; });
}

void Texture2D::LoadRawTextureData(const std::vector<std::uint8_t>& rgba)
{
    if (rgba.size() != ByteCount()) {
        Debug::LogError("Texture2D.LoadRawTextureData: " + std::to_string(rgba.size()) + " bytes for a " +
                        std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return;
    }
    // A painter still waiting would run at the next Ready() and paint over the loaded bytes.
    pendingPaint_ = nullptr;
    pixels_ = rgba;
    if (format_ == TextureFormat::RGB24)
        for (std::size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
}

std::vector<Color> Texture2D::GetPixels() const
{
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(GetPixel(x, y));
    return out;
}

void Texture2D::Fill(Color color)
{
    PaintEach([color](int, int) { return color; });
}

void Texture2D::Apply() { ++version_; }

}  // namespace engine
