#pragma once
// A chase camera: trails the target along its smoothed direction of travel,
// widens its view and closes in with speed (at rest it keeps the last
// direction, or the car's forward), and stops short of any wall of
// `raycastLayers` between the target and itself. It can sit `lift` above the
// pivot and aim `lookAhead` beyond it, so the road ahead shows over the car.
// The target's root carries the rigid body whose velocity leads the camera.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class Rigidbody;
}

class CarCamera2 : public engine::Behaviour {
public:
    static constexpr float kFullSpeed = 70.0f;  // m/s at which view and reach stop changing
    static constexpr float kBaseFieldOfView = 55.0f;
    static constexpr float kFieldOfViewGain = 17.0f;
    static constexpr float kClosestReach = 0.7f;  // of `distance`, at full speed

    engine::Ref<engine::Transform> target;
    float height = 1.0f;
    float positionDamping = 3.0f;  // kept with the rig's setup; placement does not use it
    float velocityDamping = 3.0f;
    float distance = 4.0f;
    float lift = 0.0f;       // m the camera rises above the pivot
    float lookAhead = 0.0f;  // m ahead of the pivot, along the direction of travel, the camera aims at
    engine::LayerMask ignoreLayers = engine::Physics::AllLayers;
    engine::RaycastHit hit;
    engine::Vector3 prevVelocity;
    engine::LayerMask raycastLayers = engine::Physics::AllLayers;
    engine::Vector3 currentVelocity;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    engine::Rigidbody* TargetBody() const;
    // The direction to trail along while the target is at rest.
    engine::Vector3 RestingDirection() const;

    engine::Vector3 lastDirection_;
};
