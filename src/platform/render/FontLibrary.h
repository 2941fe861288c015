#pragma once
// The UI font in its four styles (DejaVu Sans: regular, bold, oblique, bold
// oblique; a missing style falls back to regular) and its atlases, built per
// style and pixel size on first use. Sizes above kMaxAtlasSize draw from that
// atlas scaled up, so a huge title costs no huge texture.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/FontAtlas.h"
#include "platform/render/FontFace.h"
#include "platform/ui/TextFormat.h"

namespace engine {

class FontLibrary {
public:
    static constexpr const char* kDefaultDirectory = "/usr/share/fonts/truetype/dejavu";
    static constexpr int kMinAtlasSize = 4;
    static constexpr int kMaxAtlasSize = 64;

    // Reads the faces from `directory`; `error` tells what is missing.
    explicit FontLibrary(const std::filesystem::path& directory = kDefaultDirectory);

    // False when not even the regular face could be read: no text is drawn then.
    bool available() const { return faces_[0] != nullptr; }
    const std::string& error() const { return error_; }

    // The atlas that draws `style` at `pixelSize` pixels, and the scale from it to that size.
    const FontAtlas* Atlas(FontStyle style, float pixelSize, float* scale);

private:
    std::array<std::shared_ptr<FontFace>, 4> faces_;  // by FontStyle
    std::map<std::pair<int, int>, std::unique_ptr<FontAtlas>> atlases_;
    std::string error_;
};

}  // namespace engine
