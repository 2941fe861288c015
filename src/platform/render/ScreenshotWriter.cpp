/*
 * Copies the back buffer into memory with its rows turned over, and encodes such an image as PNG.
 */
#include "platform/render/ScreenshotWriter.h"

#include <GL/glew.h>

#include <algorithm>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

PixelImage ScreenshotWriter::Capture(int width, int height)
{
    PixelImage image;
    // Negative sizes become 0; the image is then empty, no pixels are read, and WritePng turns it
    // down.
    image.width = std::max(0, width);
    image.height = std::max(0, height);
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    if (image.rgba.empty()) return image;
    // OpenGL delivers the bottom row first, so the rows are copied in reverse: with height 3,
    // output row 0 comes from row 2.
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    // No padding between rows, which the row size and the buffer size rely on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + static_cast<size_t>(height - 1 - y) * row, row, image.rgba.data() + y * row);
    // What the frame holds in alpha is of no use in a picture.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool ScreenshotWriter::WritePng(const PixelImage& image, const std::filesystem::path& path, std::string* error)
{
    if (image.width <= 0 || image.height <= 0) {
        if (error) *error = "nothing to save: the window has no size";
        return false;
    }
    // The last argument is the distance between rows in bytes; a result of 0 means failure.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        if (error) *error = "cannot write '" + path.string() + "'";
        return false;
    }
    return true;
}

}  // namespace engine
