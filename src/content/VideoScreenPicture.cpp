#include "content/VideoScreenPicture.h"

namespace content {

void VideoScreenPicture::LateUpdate()
{
    if (player && screen) screen->set_color(player->currentFrameColor());
}

}  // namespace content
