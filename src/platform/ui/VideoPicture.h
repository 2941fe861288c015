#pragma once
// A texture showing a video player's current picture, for the image or pass
// that draws the video. The picture is decoded and copied only when the
// player's frame changes, and only for clips decoded from a file.
#include <memory>

#include "platform/anim/VideoPlayer.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"

namespace engine {

class VideoPicture {
public:
    // The sprite of the player's current picture; null when its clip has no
    // pictures of its own (generated clips show their frame colour).
    const SpriteRef& Update(const VideoPlayer& player);

private:
    std::shared_ptr<const VideoClip> clip_;
    long frame_ = -1;
    std::shared_ptr<Texture2D> texture_;
    SpriteRef sprite_;
};

}  // namespace engine
