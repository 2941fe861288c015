#pragma once
// The cross-promotion widgets of the menus: an image widget that rotates
// through the cross-promotion cards, and a video widget that plays a short
// clip of each promoted game in turn. Pressing either opens the shown game's
// store page; the small cross closes the widget for the rest of the visit.
#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"

namespace content {

class PromoWidgets {
public:
    static constexpr const char* kImageWidget = "PromoImageWidget";
    static constexpr const char* kVideoWidget = "PromoVideoWidget";
    static constexpr const char* kClose = "Close";
    // Seconds of each promoted game's clip.
    static constexpr double kClipSeconds = 8.0;

    static engine::GameObject* Image(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position);
    static engine::GameObject* Video(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position);
};

}  // namespace content
