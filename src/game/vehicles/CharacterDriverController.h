#pragma once
// The driver on foot, steered with the pointer: holding the primary button
// over the floor sets where to walk, a secondary-button press turns the
// driver toward the point and plays the use action, and single typed letters
// play pain ("p") and death ("a", "b", "c") animations. The controller only
// turns the driver; the walk itself comes from the animation.
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

class CharacterDriverController : public engine::Behaviour {
public:
    static constexpr float kPointerReach = 500.0f;
    static constexpr float kUseLookDistance = 20.0f;
    static constexpr float kLookAhead = 2.0f;
    static constexpr float kIdleDistance = 0.5f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> floorPlane;  // its collider is all the pointer can hit
    int WeaponState = 0;
    bool wasAttacking = false;
    float rotateSpeed = 20.0f;
    engine::Vector3 movementTargetPosition;
    engine::Vector3 attackPos;
    engine::Vector3 lookAtPos;
    float gravity = 5.0f;  // kept with the character's setup; the controller does not use it
    engine::RaycastHit hit;
    bool rightButtonDown = false;

    void Start() override;
    void LateUpdate() override;

private:
    bool PointerOnFloor();
    void ReadTypedLetter();
    void TurnTowardLookPoint();
};
