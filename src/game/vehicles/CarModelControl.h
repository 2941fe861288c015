#pragma once
// The car model's doors: while a character gets in or out, each door without
// an animator of its own swings along its entry point's curve.
#include <vector>

#include "game/vehicles/EntryPoint.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/MeshCollider.h"

class CarMotor;

class CarModelControl : public engine::Behaviour {
public:
    int vehicleType = 0;
    std::vector<EntryPoint> entryPoints;
    engine::Ref<CarMotor> carMotor;
    engine::Ref<engine::MeshCollider> collider;

    void Start() override;
    void LateUpdate() override;
};
