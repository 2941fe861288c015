#pragma once
// The picture of the promotion video widget: the promoted game's art seen
// through the widget's video area as a camera pans across it over the
// clip's length, slowly closing in, the way a store trailer opens.
#include <map>
#include <memory>

#include "platform/anim/VideoClip.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace content {

class PromoClipPicture final : public engine::Behaviour {
public:
    engine::Ref<engine::VideoPlayer> player;
    // Inside the masked video area, larger than it.
    engine::Ref<engine::Image> picture;
    // The size of the video area the picture moves behind.
    engine::Vector2 area;
    // The art of each clip.
    std::map<const engine::VideoClip*, engine::SpriteRef> art;

    void LateUpdate() override;

private:
    const engine::VideoClip* shown_ = nullptr;
};

}  // namespace content
