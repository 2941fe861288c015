#pragma once
// The player's body on foot. Each frame it turns about the world's up axis
// with the horizontal look axis, pitches its camera pivot (a child) with the
// vertical look axis within [minPitch, maxPitch], then walks along the ground
// with the move axes: full deflection walks at walkSpeed. It walks in the
// horizontal plane of its current height, so whatever else moves it (a
// scene's start point, a cut-scene) decides the ground it stands on.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class FirstPersonController final : public Behaviour {
public:
    float walkSpeed = 4.0f;        // units per second
    float lookSensitivity = 2.0f;  // degrees per unit of look axis
    float minPitch = -80.0f;       // degrees; negative looks up
    float maxPitch = 80.0f;
    std::string moveXAxis = "Horizontal";
    std::string moveYAxis = "Vertical";
    std::string lookXAxis = "Mouse X";
    std::string lookYAxis = "Mouse Y";
    // Pitched by the look; unset: the first camera among the children when Awake runs.
    Ref<Transform> cameraPivot;

    // The pivot's pitch in degrees, -180..180 (positive looks down).
    float pitch() const;

    void Awake() override;
    void Update() override;
};

}  // namespace engine
