/*
 * Drives a box from the truck to a drop spot with one look ray and one button. Each frame Look
 * records what the button would act on in `tag`, the box or spot reference and the button's
 * visibility; a click then runs Pick or PutDown, which set `checker` and its flag so that Update
 * runs Carry or Drop. Pick also turns `state` to false, which makes Look search for spots instead
 * of boxes.
 */
#include "game/checkpoint/SmoothPickAndDrop.h"

#include "game/checkpoint/AgnetPoliceManMove.h"
#include "game/checkpoint/CheckCriminal.h"
#include "game/checkpoint/FPS.h"
#include "game/checkpoint/InstructionManager.h"
#include "game/checkpoint/LevelIndex.h"
#include "game/progression/SoundManager.h"
#include "platform/camera/Camera.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"

using namespace engine;

namespace {
constexpr int kCarrying = 1;
constexpr int kDropping = 2;
constexpr int kBoxSound = 7;

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool on)
{
    for (const auto& object : objects)
        if (object) object->SetActive(on);
}
}  // namespace

SmoothPickAndDrop::SmoothPickAndDrop() { instance = this; }

void SmoothPickAndDrop::OnEnable()
{
    auto* button = HandButton ? HandButton->GetComponent<Button>() : nullptr;
    if (!button) return;
    // Clearing first also keeps a second enable from adding the click twice.
    button->onClick.RemoveAllListeners();
    // The button may outlive the tool.
    button->onClick.AddListener([self = Ref<SmoothPickAndDrop>(this)] {
        if (self) self->ClickFunction();
    });
}

void SmoothPickAndDrop::Update()
{
    // Looking comes first, so the motions below use the box and spot found in this frame.
    Look();
    if (checker == kDropping && isDrop && t < 1.0f) Drop();
    if (checker == kCarrying && ispick) Carry();
}

void SmoothPickAndDrop::SetHandButton(bool on) const
{
    if (HandButton) HandButton->SetActive(on);
}

void SmoothPickAndDrop::Look()
{
    Camera* eye = Camera::main();
    RaycastHit hit;
    // A ray that meets nothing leaves the button, `tag` and both targets as the last hit set them.
    if (!eye || !Physics::Raycast(eye->transform()->position(), eye->transform()->forward(), hit, distanceray,
                                  interactableLayer))
        return;
    Collider& seen = *hit.collider;
    if (state) {
        if (seen.CompareTag("Pickable")) {
            tag = "Pickable";
            SetHandButton(true);
            // The box is remembered while merely looked at, before any click. Once Pick clears
            // `state` this branch no longer runs, so looking at another box cannot replace the
            // held one.
            currentlyHeldObject = hit.transform();
        } else {
            SetHandButton(false);
        }
        if (seen.CompareTag("DropPos")) DropPosition = hit.transform();
    } else if (seen.CompareTag("DropPos")) {
        tag = "DropPos";
        SetHandButton(true);
        DropPosition = hit.transform();
    } else {
        SetHandButton(false);
    }
}

void SmoothPickAndDrop::Approach(Vector3 q)
{
    Transform* box = currentlyHeldObject.get();
    const Vector3 p = box->position();
    // Covers a share of the remaining gap: at speed 5 and a 0.02 s frame, a tenth of it. The clamp
    // stops a frame longer than 0.2 s from carrying the box past the target. Callers check that a
    // box is held.
    const float f = Mathf::Clamp01(smoothSpeed * Time::deltaTime());
    box->set_position(p + (q - p) * f);
}

void SmoothPickAndDrop::Drop()
{
    Transform* box = currentlyHeldObject.get();
    Transform* spot = DropPosition.get();
    if (!box || !spot) return;
    t += Time::deltaTime();
    // Taken off the hold point first, so the box no longer moves with it while it nears the spot.
    box->SetParent(nullptr);
    const Vector3 q = spot->position();
    Approach(q);
    box->set_localRotation(spot->localRotation());
    box->set_localScale(Vector3::one());
    // Ends the motion after about 0.9 s whether or not the box has come within `stoppingDistance`;
    // the time returns to zero for the next drop.
    if (t >= 0.9f) {
        isDrop = false;
        t = 0.0f;
    }
    if (Vector3::Distance(box->position(), q) <= stoppingDistance) box->set_position(q);
    spot->gameObject()->SetActive(false);
}

void SmoothPickAndDrop::Carry()
{
    Transform* box = currentlyHeldObject.get();
    Transform* hold = targetPosition.get();
    if (!box || !hold) return;
    // As a child of the hold point the box moves along with it, and Approach only has to close the
    // gap that is left.
    box->SetParent(hold);
    const Vector3 q = hold->position();
    Approach(q);
    if (t >= 0.9f) ispick = false;
    if (Vector3::Distance(box->position(), q) <= stoppingDistance) box->set_position(q);
}

void SmoothPickAndDrop::ClickFunction()
{
    // Acts on the last usable thing seen, even if the look has since moved on; the sound follows
    // any click.
    if (tag == "Pickable")
        Pick();
    else if (tag == "DropPos")
        PutDown();
    if (SM) SM->PlaySpecificSfx(kBoxSound);
}

void SmoothPickAndDrop::Pick()
{
    ispick = true;
    checker = kCarrying;
    if (currentlyHeldObject) {
        // A kinematic body is not moved by gravity or collisions, which would work against the
        // positions Carry and Drop set.
        if (auto* body = currentlyHeldObject->gameObject()->GetComponent<Rigidbody>()) body->set_isKinematic(true);
    }
    ShowAll(droptrigger, true);
    InstructionManager::Show("Put the box down on this spot.");
    ShowAll(boxhighlighter, false);
    for (const auto& officer : APM)
        if (officer) officer->GoPoliceAI();
    state = false;
}

void SmoothPickAndDrop::PutDown()
{
    isDrop = true;
    checker = kDropping;
    // Update runs Drop only while `t` is below 1, so each drop has to start from zero.
    t = 0.0f;
    GameObject* box = currentlyHeldObject ? currentlyHeldObject->gameObject() : nullptr;
    if (box) {
        if (auto* body = box->GetComponent<Rigidbody>()) body->set_isKinematic(true);
    }
    FPS* inspector = FPS::instance.get();
    const int level = CurrentLevelIndex();
    // Levels count from 0, so index 7 is the eighth level.
    if (level == 7) {
        InstructionManager::Show("Open the box and look inside. If you find an illegal item, take it and refuse the truck.");
        if (inspector) {
            inspector->DogIsCheck = true;
            inspector->DA.Show(FPS::kLoadArrow, false);
        }
    }
    const CheckCriminal* data = inspector && inspector->driver ? inspector->driver->GetComponent<CheckCriminal>() : nullptr;
    // A number outside the list shows no pointer: with three pointers, 0 to 2 are valid and -1 or
    // 3 is passed over.
    if (data && data->DriverNumberForGun >= 0 && data->DriverNumberForGun < static_cast<int>(ArrowSignOnWeapon.size())) {
        if (const auto& pointer = ArrowSignOnWeapon[static_cast<size_t>(data->DriverNumberForGun)]) pointer->SetActive(true);
    }
    if (box) {
        // A ray stops at the first collider it meets, so the box's own is turned off to let looks
        // reach the one inside.
        if (auto* collider = box->GetComponent<BoxCollider>()) collider->set_enabled(false);
        box->transform()->set_localScale(Vector3::one());
        // The collider inside belongs to the second child, so at least two children are needed.
        if (box->transform()->childCount() > 1) {
            if (auto* inside = box->transform()->GetChild(1)->gameObject()->GetComponent<BoxCollider>()) inside->set_enabled(true);
        }
    }
    if (level == 4) InstructionManager::Show("Open the box and check it.");
}

void SmoothPickAndDrop::checkillegalBox()
{
    FPS* inspector = FPS::instance.get();
    // Set at every level, whereas the message and the camera call below belong to index 6 alone.
    if (inspector) inspector->DogIsCheck = true;
    if (CurrentLevelIndex() == 6) {
        InstructionManager::Show("Go and reject the driving licence.");
        if (inspector) inspector->SetPlayerCamPosition();
    }
}
