#pragma once
// One door or seat of a car: where a character gets in, and how the door
// swings while it does (by the door's own animator when it has one, else by
// the enter and exit curves, in degrees about the hinge over seconds).
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

struct EntryPoint {
    engine::Ref<engine::Transform> entryPoint;
    float seatHeight = 0.0f;
    bool driver = false;
    bool leftSide = false;
    bool hasDoor = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> doorModel;
    engine::Vector3 hingeAxis = engine::Vector3::up();
    engine::AnimationCurve enterCurve;
    engine::AnimationCurve exitCurve;
    bool enter = false;  // a get-in is swinging the door
    bool exit = false;   // a get-out is swinging the door
    float startTime = 0.0f;
    float curveDuration = 0.0f;
};
