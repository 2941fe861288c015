#pragma once
// Shows the videos that play over the view (rendered to the camera's near
// plane): the current frame fills the clip's shape, centred, with black bars
// where the screen's shape differs.
#include "platform/render/Batch2D.h"

namespace engine {

namespace VideoPass {
// `white` is a plain white texture.
void Draw(Batch2D& batch, unsigned white);
}

}  // namespace engine
