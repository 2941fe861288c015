#include "content/PromoClipPicture.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace content {

using namespace engine;

namespace {
// The picture's size over the area's at the clip's start and end.
constexpr float kStartScale = 1.5f, kEndScale = 1.8f;
}  // namespace

void PromoClipPicture::LateUpdate()
{
    if (!player || !picture) return;
    const VideoClip* clip = player->clip().get();
    if (clip != shown_) {
        shown_ = clip;
        auto found = art.find(clip);
        picture->set_sprite(found != art.end() ? found->second : SpriteRef());
    }
    auto* rect = picture->GetComponent<RectTransform>();
    if (!rect) return;
    const double length = player->length();
    const float t = length > 0.0 ? static_cast<float>(std::clamp(player->time() / length, 0.0, 1.0)) : 0.0f;
    const float scale = kStartScale + (kEndScale - kStartScale) * t;
    const Vector2 size{area.x * scale, area.y * scale};
    rect->set_sizeDelta(size);
    // From the art's left edge at the area's left to its right edge at the area's right.
    const float travel = (size.x - area.x) / 2.0f;
    rect->set_anchoredPosition({travel * (1.0f - 2.0f * t), 0.0f});
}

}  // namespace content
