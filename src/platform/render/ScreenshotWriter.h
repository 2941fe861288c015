#pragma once
// Reads back what was drawn (before the buffers swap) and saves it as PNG.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// RGBA bytes, rows from the top like the PNG file.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // A pixel by screen coordinates (origin bottom-left, as the engine's screen points).
    const std::uint8_t* AtScreen(int x, int y) const
    {
        return rgba.data() + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    }
};

class ScreenshotWriter {
public:
    // The current frame of the drawable, width × height pixels.
    static PixelImage Capture(int width, int height);
    static bool WritePng(const PixelImage& image, const std::filesystem::path& path, std::string* error);
};

}  // namespace engine
