/*
 * Loads the four faces once, then serves atlases from a cache keyed by style index and whole pixel
 * size.
 */
#include "platform/render/FontLibrary.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const char* const kFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                               "DejaVuSans-BoldOblique.ttf"};

}  // namespace

FontLibrary::FontLibrary(const std::filesystem::path& directory)
{
    for (int i = 0; i < 4; ++i) {
        std::string problem;
        faces_[i] = FontFace::Load(directory / kFiles[i], &problem);
        // Only the first failure is kept, so a missing regular face is the one reported.
        if (!faces_[i] && error_.empty()) error_ = problem;
    }
    for (int i = 1; i < 4; ++i)
        if (!faces_[i]) faces_[i] = faces_[0];
}

const FontAtlas* FontLibrary::Atlas(FontStyle style, float pixelSize, float* scale)
{
    int index = static_cast<int>(style);
    if (index < 0 || index > 3 || !faces_[index]) return nullptr;
    int size = std::clamp(static_cast<int>(std::lround(pixelSize)), kMinAtlasSize, kMaxAtlasSize);
    // The scale makes up for rounding and clamping: 100 pixels draws from the 64 atlas at 1.5625.
    if (scale) *scale = pixelSize > 0.0f ? pixelSize / static_cast<float>(size) : 1.0f;
    auto key = std::make_pair(index, size);
    auto it = atlases_.find(key);
    // A build that gave null is cached too, so it is not repeated on every call.
    if (it == atlases_.end()) it = atlases_.emplace(key, FontAtlas::Build(faces_[index], size)).first;
    return it->second.get();
}

}  // namespace engine
