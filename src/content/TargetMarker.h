#pragma once
// A HUD marker over what the player drives to next: the first active target
// of a course (the next gate, then the fleeing car), with its distance. Held
// to the screen's edge, pointing the way, while the target is off screen or
// behind the camera.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

class TargetMarker : public engine::Behaviour {
public:
    // Canvas units the marker keeps from the screen's edges.
    static constexpr float kMargin = 70.0f;

    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::Ref<engine::RectTransform> marker;
    engine::Ref<engine::Text> distance;
    // How high over a target's origin the marker points.
    float lift = 3.0f;

    // Where on a screen of `screen` pixels the marker goes for a target at
    // `onScreen` (pixels, z its depth: behind the camera when negative).
    static engine::Vector2 Place(engine::Vector3 onScreen, engine::Vector2 screen, float margin);

    void LateUpdate() override;
};

}  // namespace content
