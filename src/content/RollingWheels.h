#pragma once
// Turns a vehicle's wheels by how far the vehicle has rolled since the last
// frame, for vehicles moved along a path rather than by a motor: each wheel
// spins about its axle at the rate its radius gives.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace content {

class RollingWheels final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> wheels;
    float radius = 0.38f;

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Vector3 last_;
    float degrees_ = 0.0f;
};

}  // namespace content
