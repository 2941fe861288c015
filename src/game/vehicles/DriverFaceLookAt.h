#pragma once
// Turns a face toward the player (the object tagged "Player").
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class DriverFaceLookAt : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;

    void Start() override;
    void Update() override;
};
