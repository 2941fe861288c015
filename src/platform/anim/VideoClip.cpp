/*
 * Supplies video frames from an opened file, a generator function or, with neither, a sweep
 * through the hues. Loading copies the file's length, rate and size into the clip and turns its
 * sound into an audio clip. A failed read returns null silently, while a failed open also logs a
 * warning. File pictures come through FramePixels, so FrameColor gives plain white for them.
 */
#include "platform/anim/VideoClip.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AudioClip.h"
#include "platform/anim/VideoFile.h"
#include "platform/core/AssetFiles.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
// Clamped ramps over a hue in 0 to 1: 0 gives red, 1/3 green and 2/3 blue.
Color Hue(float h)
{
    float r = std::clamp(std::fabs(h * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
    float g = std::clamp(2.0f - std::fabs(h * 6.0f - 2.0f), 0.0f, 1.0f);
    float b = std::clamp(2.0f - std::fabs(h * 6.0f - 4.0f), 0.0f, 1.0f);
    return {r, g, b, 1.0f};
}
}  // namespace

// The frame count is rounded up, so 2.51 seconds at 30 frames a second gives 76. The tiny
// subtraction keeps rounding error in the product from adding a frame. The count is computed from
// length_ and frameRate_, so both must be declared before it.
VideoClip::VideoClip(std::string name, double length, double frameRate, FrameGenerator generator)
    : name_(std::move(name)),
      length_(std::max(0.0, length)),
      frameRate_(frameRate > 0.0 ? frameRate : 30.0),
      frameCount_(static_cast<unsigned long>(std::ceil(length_ * frameRate_ - 1e-9))),
      generator_(std::move(generator))
{
}

VideoClip::~VideoClip() = default;

std::shared_ptr<VideoClip> VideoClip::LoadAsset(std::string name, std::string_view relativePath)
{
    auto bytes = AssetFiles::Read(relativePath);
    if (!bytes) return nullptr;
    std::string error;
    std::shared_ptr<VideoFile> file = VideoFile::Open(std::move(*bytes), error);
    if (!file) {
        Debug::LogWarning("Video '" + std::string(relativePath) + "' does not decode: " + error);
        return nullptr;
    }
    auto clip = Create(std::move(name), file->length(), file->frameRate());
    clip->SetSize(file->width(), file->height());
    if (auto samples = file->TakeAudioSamples(); !samples.empty())
        clip->audio_ = AudioClip::Create(clip->name_ + " sound", std::move(samples), file->audioFrequency());
    // Handed over last, since the steps above still read from the file.
    clip->file_ = std::move(file);
    return clip;
}

void VideoClip::SetSize(int width, int height)
{
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

Color VideoClip::FrameColor(long frame) const
{
    // An empty clip uses 0 here, which keeps the clamp range valid.
    long last = frameCount_ > 0 ? static_cast<long>(frameCount_) - 1 : 0;
    frame = std::clamp(frame, 0L, last);
    if (file_) return Color::white();
    if (generator_) return generator_(frame);
    // Dividing by the frame count keeps the last frame from wrapping back to red: four frames give
    // 0, 0.25, 0.5 and 0.75.
    return Hue(last > 0 ? static_cast<float>(frame) / static_cast<float>(last + 1) : 0.0f);
}

const std::vector<std::uint8_t>* VideoClip::FramePixels(long frame) const
{
    return file_ ? file_->Picture(frame) : nullptr;
}

}  // namespace engine
