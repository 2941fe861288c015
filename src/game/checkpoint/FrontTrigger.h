#pragma once
// A sensor that halts a given path follower while something with one of its
// tags is in front, and starts it again when that thing has gone.
#include "game/checkpoint/TagSensor.h"
#include "platform/core/Ref.h"
#include "platform/motion/PathFollower.h"

class FrontTrigger : public TagSensor {
public:
    engine::Ref<engine::PathFollower> SM;

    void OnTriggerEnter(engine::Collider& other) override;
    // Starts the follower over rather than resuming it.
    void OnTriggerExit(engine::Collider& other) override;
};
