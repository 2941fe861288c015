#pragma once
// Puts the player at a level's start point when the level comes on.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class TaskManager : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> StartPoint;

    // Moves the hub's player there; the player keeps facing as it was.
    void OnEnable() override;
};
