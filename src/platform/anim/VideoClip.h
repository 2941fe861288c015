#pragma once
// A video as data: its length, frame rate and size, and the picture of each
// frame, generated (a colour per frame) rather than decoded.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Color.h"

namespace engine {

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

    const std::string& name() const { return name_; }
    double length() const { return length_; }
    double frameRate() const { return frameRate_; }
    unsigned long frameCount() const { return frameCount_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void SetSize(int width, int height);

    Color FrameColor(long frame) const;

private:
    std::string name_;
    double length_;
    double frameRate_;
    unsigned long frameCount_;
    int width_ = 640;
    int height_ = 360;
    FrameGenerator generator_;
};

}  // namespace engine
