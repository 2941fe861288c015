#pragma once
// The highway patrol's car and its chase camera, shared by the levels of the
// second mode: a car on four wheel colliders with the car motor and the
// flight mode, the "Skidmarks" receiver its wheels need to feel the ground,
// and the camera that trails it. Inactive until a patrol level places it at
// its start and switches it on in place of the inspector on foot.
#include "content/DrivableCar.h"
#include "platform/anim/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace content {

class PatrolRig {
public:
    static constexpr const char* kRig = "PatrolRig";
    static constexpr const char* kCar = "PatrolCar";
    static constexpr const char* kCarTag = "PatrolCar";
    static constexpr const char* kChaseCamera = DrivableCar::kChaseCamera;

    engine::Ref<engine::GameObject> root, car, camera;
    engine::Ref<engine::AudioListener> listener;

    // Puts the car at `position` facing `yawDegrees` (0 is +z) and switches the rig on.
    void Start(engine::Vector3 position, float yawDegrees) const;

    static PatrolRig Build(engine::Transform* parent);
};

}  // namespace content
