// Ogg Vorbis decoding for AudioClip, kept apart so only this file sees the
// decoder's implementation.
#include <climits>
#include <cstdlib>

#include "platform/anim/AudioClip.h"
#include "platform/core/AssetFiles.h"
#include "platform/core/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {

// Decodes to interleaved 16-bit samples, averages the channels of each frame and keeps the
// stream's own rate.
std::shared_ptr<AudioClip> AudioClip::FromOggVorbis(std::string name, const std::vector<std::uint8_t>& bytes)
{
    // The decoder takes the length as an int, so larger buffers are refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    int channels = 0;
    int rate = 0;
    short* pcm = nullptr;
    const int frames =
        stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &pcm);
    // pcm starts as null and free accepts null, so this path works whether or not a buffer was
    // allocated.
    if (frames <= 0 || channels <= 0 || rate <= 0) {
        std::free(pcm);
        return nullptr;
    }
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) sum += pcm[static_cast<size_t>(i) * channels + c];
        // Scales the average into -1 to 1: a stereo frame of 16384 and 0 gives 16384 / 65536 =
        // 0.25.
        samples[static_cast<size_t>(i)] = sum / (32768.0f * static_cast<float>(channels));
    }
    // The decoder allocates this buffer with malloc and leaves it to the caller to release.
    std::free(pcm);
    return Create(std::move(name), std::move(samples), rate);
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(std::string name, std::string_view relativePath)
{
    auto bytes = AssetFiles::Read(relativePath);
    if (!bytes) return nullptr;
    auto clip = FromOggVorbis(std::move(name), *bytes);
    // The message uses the path because name has already been moved from.
    if (!clip) Debug::LogWarning("Not an Ogg Vorbis file: " + std::string(relativePath));
    return clip;
}

}  // namespace engine
