#pragma once
// What the inspector's look would act on, with a little help for a thumb on
// a touch screen: the ray through the centre of the view first; when that
// meets nothing usable, rays on two small rings round it, the inner ring
// first, so a near miss still counts. A usable thing hidden behind another
// object is not reached: each ray stops at the first thing it meets.
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

class LookRay {
public:
    // The rings' angles from the centre, in degrees: about a fingertip's
    // error on a phone held sideways with the view's 60 degrees of height.
    static constexpr float kInnerRingDegrees = 2.0f;
    static constexpr float kOuterRingDegrees = 4.0f;
    static constexpr int kRaysPerRing = 8;

    using Usable = std::function<bool(const engine::GameObject&)>;

    // The usable thing the look from `eye` (along its forward) meets within
    // `maxDistance`; else what the centre ray meets (null for nothing).
    static engine::GameObject* Cast(const engine::Transform& eye, float maxDistance, const Usable& usable);
};
