#pragma once
// What the inspector's look would act on, with a little help for a thumb on
// a touch screen: the ray through the centre of the view first; when that
// meets nothing usable, rays on two small rings round it, the inner ring
// first, so a near miss still counts. A usable thing hidden behind another
// object is not reached: each ray stops at the first thing it meets.
#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ray.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

class LookRay {
public:
    // The rings' angles from the centre, in degrees: about a fingertip's
    // error on a phone held sideways with the view's 60 degrees of height.
    static constexpr float kInnerRingDegrees = 2.0f;
    static constexpr float kOuterRingDegrees = 4.0f;
    static constexpr int kRaysPerRing = 8;
    static constexpr int kRays = 1 + 2 * kRaysPerRing;

    using Usable = std::function<bool(const engine::GameObject&)>;

    // The usable thing the look from `eye` (along its forward) meets within
    // `maxDistance`; else what the centre ray meets (null for nothing).
    engine::GameObject* Cast(const engine::Transform& eye, float maxDistance, const Usable& usable);

private:
    // The look stays still for many frames while the inspector reads or
    // waits, and most of the scene stays still round it: what each ray met
    // is kept for the look it was cast from, while the physics has changed
    // nothing along the ray up to that meeting. Whether a thing is usable is
    // asked afresh.
    struct Met {
        bool known = false;
        engine::GameObject* object = nullptr;
        float distance = 0.0f;  // to the meeting, or the whole reach
    };
    void Aim();
    engine::Vector3 origin_;
    engine::Quaternion look_;
    float reach_ = 0.0f;
    std::uint64_t physics_ = 0;  // the physics version the kept meetings stand for
    std::array<engine::Ray, kRays> rays_{};  // the look's rays, made when it turns or moves
    std::array<Met, kRays> met_{};
};
