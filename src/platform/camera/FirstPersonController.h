#pragma once
// The player's body on foot. Each frame it turns about the world's up axis
// with the horizontal look axis, pitches its camera pivot (a child) with the
// vertical look axis within [minPitch, maxPitch], then walks with the move
// axes: full deflection walks at walkSpeed in the horizontal plane.
//
// Ground: a ray cast straight down from stepHeight above its feet, up to
// stepHeight + snapDistance, against groundLayers (triggers ignored); when it
// hits, the feet go to the hit point, so it climbs steps up to stepHeight and
// follows slopes and drops up to snapDistance. With no ground in reach it
// keeps its height. Its origin stands heightAboveGround over its feet.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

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

    bool followGround = true;
    float heightAboveGround = 0.0f;
    float stepHeight = 0.4f;
    float snapDistance = 1.0f;
    LayerMask groundLayers = Physics::DefaultRaycastLayers;

    // Whether the last frame found ground under the feet.
    bool isGrounded() const { return grounded_; }

    // The pivot's pitch in degrees, -180..180 (positive looks down).
    float pitch() const;

    void Awake() override;
    void Update() override;

private:
    void FollowGround();

    bool grounded_ = false;
};

}  // namespace engine
