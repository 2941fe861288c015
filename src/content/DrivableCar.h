#pragma once
// The driveable car of the test track and of the highway patrol: a heavy
// body on four wheel colliders with the car motor and the flight mode, and
// the chase camera that trails it. Each user dresses it further (doors and
// colours on the track, light bar and tag on the patrol).
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/model/ModelRenderer.h"
#include "platform/core/Vector3.h"

class CarMotor;

namespace content {

class DrivableCar {
public:
    static constexpr const char* kChaseCamera = "ChaseCamera";
    // Layer of the car's own colliders, which the chase camera sees through.
    static constexpr int kVehicleLayer = 8;

    struct Parts {
        engine::GameObject* car = nullptr;
        engine::ModelRenderer* body = nullptr;  // the model's painted body
        CarMotor* motor = nullptr;
    };

    // `model`: a vehicle file of assets/models with a body, a wheel and a spare wheel.
    static Parts Build(const std::string& name, engine::Transform* parent, engine::Vector3 localPosition,
                       const std::string& model, engine::Color paint);
    // A main camera at a local position that trails `car`.
    static engine::GameObject* ChaseCamera(engine::Transform* parent, engine::Transform* car, engine::Vector3 localPosition);
};

}  // namespace content
