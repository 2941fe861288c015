#pragma once
// Shows the videos that play over the view (rendered to the camera's near
// plane): the current picture fills the clip's shape, centred, with black
// bars where the screen's shape differs. A generated clip shows its frame's
// colour.
#include <unordered_map>

#include "platform/render/Batch2D.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/VideoPicture.h"

namespace engine {

class VideoPass {
public:
    explicit VideoPass(TextureCache& textures) : textures_(textures) {}
    void Draw(Batch2D& batch);

private:
    TextureCache& textures_;
    // Keyed by the players showing; a player's picture goes when it stops showing.
    std::unordered_map<const VideoPlayer*, VideoPicture> pictures_;
};

}  // namespace engine
