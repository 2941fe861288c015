/*
 * Follows the player by comparing clip pointers and frame numbers. A new clip drops the old
 * texture and sprite and makes new ones if it has pictures; later frames are loaded into that same
 * texture, so the sprite stays valid throughout the clip.
 */
#include "platform/ui/VideoPicture.h"

namespace engine {

const SpriteRef& VideoPicture::Update(const VideoPlayer& player)
{
    const auto& clip = player.clip();
    if (clip != clip_) {
        clip_ = clip;
        // Forgets the old clip's frame number, which the new clip may share.
        frame_ = -1;
        texture_.reset();
        sprite_.reset();
        if (clip && clip->hasPictures()) {
            texture_ = std::make_shared<Texture2D>(clip->width(), clip->height(), TextureFormat::RGBA32, false);
            texture_->name = clip->name();
            sprite_ = Sprite::Create(texture_, clip->name());
        }
    }
    if (!texture_ || player.frame() == frame_) return sprite_;
    // Recorded before the pixels are fetched, so a frame without any is not asked for again and
    // the previous picture stays.
    frame_ = player.frame();
    if (const auto* pixels = clip->FramePixels(frame_)) {
        texture_->LoadRawTextureData(*pixels);
        texture_->Apply();
    }
    return sprite_;
}

}  // namespace engine
