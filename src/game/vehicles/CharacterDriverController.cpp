/*
 * Turns pointer clicks and typed letters into a walk target, a look point and animator parameters,
 * once per LateUpdate. A floor hit is kept in hit, from which either the walk target or the use
 * direction is taken; wasAttacking then decides which of the two the driver faces. The use press
 * is handled after the walk click, so it wins when both happen in one frame.
 */
#include "game/vehicles/CharacterDriverController.h"

#include "platform/camera/Camera.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

using namespace engine;

void CharacterDriverController::Start()
{
    animator = GetComponentInChildren<Animator>();
    movementTargetPosition = transform()->position();
}

void CharacterDriverController::LateUpdate()
{
    const bool altHeld = Input::GetKey(KeyCode::LeftAlt);
    const Vector3 position = transform()->position();

    if (!altHeld && Input::GetMouseButton(0) && PointerOnFloor()) {
        movementTargetPosition = hit.point;
        wasAttacking = false;
    }

    ReadTypedLetter();
    if (animator) animator->SetInteger("WeaponState", WeaponState);

    // The rightButtonDown latch gives one use per press, and it is set only once the ray meets the
    // floor.
    if (!altHeld && Input::GetMouseButton(1) && !rightButtonDown && PointerOnFloor()) {
        movementTargetPosition = position;
        Vector3 flatPoint = hit.point;
        flatPoint.y = position.y;
        attackPos = position + (flatPoint - position).normalized() * kUseLookDistance;
        if (animator) {
            animator->SetTrigger("Use");
            animator->SetBool("Idling", true);
        }
        rightButtonDown = true;
        wasAttacking = true;
    }
    if (Input::GetMouseButtonUp(1)) rightButtonDown = false;

    if (wasAttacking) {
        lookAtPos = attackPos;
    } else {
        lookAtPos = position + (movementTargetPosition - position).normalized() * kLookAhead;
        lookAtPos.y = position.y;
    }
    TurnTowardLookPoint();

    // After a use press the target is the driver's own position, so the distance is 0 and Idling
    // stays true.
    if (animator)
        animator->SetBool("Idling", Vector3::Distance(transform()->position(), movementTargetPosition) <= kIdleDistance);
}

bool CharacterDriverController::PointerOnFloor()
{
    Camera* camera = Camera::main();
    Collider* floor = floorPlane ? floorPlane->GetComponent<Collider>() : nullptr;
    if (!camera || !floor) return false;
    RaycastHit found;
    if (!floor->Raycast(camera->ScreenPointToRay(Input::mousePosition()), found, kPointerReach)) return false;
    // Written only on success, so a miss leaves the last floor point in place.
    hit = found;
    return true;
}

void CharacterDriverController::ReadTypedLetter()
{
    if (!animator) return;
    // Only a single letter typed in this frame counts.
    const std::string& typed = Input::inputString();
    // The whole string is compared, so "pa" typed within one frame matches nothing.
    if (typed == "p")
        animator->SetTrigger("Pain");
    else if (typed == "a")
        animator->SetInteger("Death", 1);
    else if (typed == "b")
        animator->SetInteger("Death", 2);
    else if (typed == "c")
        animator->SetInteger("Death", 3);
    else if (typed == "n")
        animator->SetBool("NonCombat", true);
}

void CharacterDriverController::TurnTowardLookPoint()
{
    const Vector3 toLook = lookAtPos - transform()->position();
    // Standing on the look point gives no direction to face: keep the heading.
    if (toLook.sqrMagnitude() < 1e-10f) return;
    const Quaternion facing = Quaternion::LookRotation(toLook);
    // The turn eases out: at 1/60 s and a rotateSpeed of 20 each frame covers a third of the
    // remaining angle.
    transform()->set_rotation(Quaternion::Slerp(transform()->rotation(), facing, Time::deltaTime() * rotateSpeed));
}
