#pragma once
// A sensor that halts whatever walker or vehicle with one of its tags enters
// it and lets it go on when it leaves.
#include "game/checkpoint/TagSensor.h"

class BackTrigger : public TagSensor {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
