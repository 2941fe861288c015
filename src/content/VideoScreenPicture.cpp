/*
 * Copies the player's frame colour to the screen on each late update, then swaps the sprite only
 * for a non-null, different one.
 */
#include "content/VideoScreenPicture.h"

#include "platform/core/Engine.h"

namespace content {

void VideoScreenPicture::LateUpdate()
{
    if (!player || !screen) return;
    screen->set_color(player->currentFrameColor());
    if (engine::Engine::current().headless()) return;
    if (const auto& sprite = picture_.Update(*player); sprite && screen->sprite() != sprite) screen->set_sprite(sprite);
}

}  // namespace content
