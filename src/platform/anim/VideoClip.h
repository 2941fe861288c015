#pragma once
// A video as data: its length, frame rate and size, and its pictures, either
// decoded from a video file of the game's assets (with its sound track) or
// generated (a colour per frame).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace engine {

class AudioClip;
class VideoFile;

class VideoClip {
public:
    using FrameGenerator = std::function<Color(long frame)>;

    // Without a generator the frames sweep once through the hues.
    VideoClip(std::string name, double length, double frameRate = 30.0, FrameGenerator generator = {});
    static std::shared_ptr<VideoClip> Create(std::string name, double length, double frameRate = 30.0,
                                             FrameGenerator generator = {})
    {
        return std::make_shared<VideoClip>(std::move(name), length, frameRate, std::move(generator));
    }
    // The video file at `relativePath` of the assets folder, its length the
    // end of its last picture; null (with a logged warning) when it is
    // missing or does not decode.
    static std::shared_ptr<VideoClip> LoadAsset(std::string name, std::string_view relativePath);
    ~VideoClip();

    const std::string& name() const { return name_; }
    double length() const { return length_; }
    double frameRate() const { return frameRate_; }
    unsigned long frameCount() const { return frameCount_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void SetSize(int width, int height);

    // A generated frame's colour; white (no tint) for a file's frames, whose
    // picture is FramePixels.
    Color FrameColor(long frame) const;
    bool hasPictures() const { return file_ != nullptr; }
    // RGBA rows from the bottom, width × height × 4 bytes, decoded when first
    // asked for; null for generated clips or a picture that fails to decode.
    const std::vector<std::uint8_t>* FramePixels(long frame) const;
    // The file's sound track; null for generated clips and silent files.
    const std::shared_ptr<const AudioClip>& audio() const { return audio_; }

private:
    std::string name_;
    double length_;
    double frameRate_;
    unsigned long frameCount_;
    int width_ = 640;
    int height_ = 360;
    FrameGenerator generator_;
    std::shared_ptr<VideoFile> file_;
    std::shared_ptr<const AudioClip> audio_;
};

}  // namespace engine
