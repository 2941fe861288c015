/*
 * Switches one character between walking and sitting in targetCar, with insideVehicle as the state
 * that the rest follows. Update turns a button press into GetIn or GetOut, which mark the car's
 * driver, start the door's swing, move the character and change what is shown. The door's motion
 * itself is played by CarModelControl from the fields that SwingDoor fills in.
 */
#include "game/vehicles/CarEntryController.h"

#include "game/vehicles/CarModelControl.h"
#include "game/vehicles/CarMotor.h"
#include "game/vehicles/CharacterDriverController.h"
#include "platform/anim/Animator.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/model/ModelRenderer.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

using namespace engine;

void CarEntryController::Start() { ShowCameras(); }

void CarEntryController::Update()
{
    if (!targetCar || Input::GetKey(KeyCode::LeftAlt) || !Input::GetMouseButtonDown(1)) return;
    if (insideVehicle) {
        GetOut();
        return;
    }
    const EntryPoint* door = DriverDoor();
    // A car with no driver door or entry point is measured from its own position instead.
    const Vector3 doorPosition =
        door && door->entryPoint ? door->entryPoint->position() : targetCar->transform()->position();
    if (Vector3::Distance(transform()->position(), doorPosition) <= reach) GetIn();
}

void CarEntryController::GetIn()
{
    if (!targetCar || insideVehicle) return;
    insideVehicle = true;
    targetCar->hasDriver = true;
    SwingDoor(true);
    const EntryPoint* door = DriverDoor();
    // Parented first, so that the driver travels with the car and the identity local rotation
    // below means facing the way the car faces.
    transform()->SetParent(targetCar->transform(), true);
    if (door && door->entryPoint)
        transform()->set_position(door->entryPoint->position() + targetCar->transform()->up() * door->seatHeight);
    transform()->set_localRotation(Quaternion::identity());
    Show(false);
    ShowCameras();
}

void CarEntryController::GetOut()
{
    if (!targetCar || !insideVehicle) return;
    insideVehicle = false;
    targetCar->hasDriver = false;
    // Nobody holds the pedals now: the brakes come on and the drive wheels let go.
    targetCar->parked = true;
    targetCar->currentTorque = 0.0f;
    SwingDoor(false);
    const EntryPoint* door = DriverDoor();
    const Vector3 standAt =
        door && door->entryPoint ? door->entryPoint->position() : targetCar->transform()->position();
    // Detached before placing, so later movement of the car no longer carries the driver along.
    transform()->SetParent(nullptr, true);
    transform()->set_position(standAt);
    Vector3 heading = targetCar->transform()->forward();
    // Flattened so the driver stands upright beside a tilted car. If the car points straight up or
    // down, no heading is left and the identity rotation is used.
    heading.y = 0.0f;
    transform()->set_rotation(heading.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(heading) : Quaternion::identity());
    Show(true);
    if (auto* walker = GetComponent<CharacterDriverController>()) {
        // The walker's target is moved to the door as well, so it holds no destination from before
        // the ride.
        walker->movementTargetPosition = standAt;
        walker->wasAttacking = false;
    }
    ShowCameras();
}

// Points into the model's own entryPoints, so SwingDoor's writes reach CarModelControl. The
// pointer must not be kept across a change to that list.
EntryPoint* CarEntryController::DriverDoor() const
{
    CarModelControl* model = targetCar ? targetCar->GetComponent<CarModelControl>() : nullptr;
    if (!model) return nullptr;
    for (EntryPoint& point : model->entryPoints)
        if (point.driver) return &point;
    return nullptr;
}

void CarEntryController::SwingDoor(bool getIn)
{
    EntryPoint* door = DriverDoor();
    if (!door || !door->hasDoor) return;
    const AnimationCurve& curve = getIn ? door->enterCurve : door->exitCurve;
    door->enter = getIn;
    door->exit = !getIn;
    door->startTime = Time::time();
    // The last key's time is the length of the swing; a curve without keys gives 0, which ends it
    // almost at once.
    door->curveDuration = curve.length() > 0 ? curve.keys().back().time : 0.0f;
}

void CarEntryController::Show(bool visible)
{
    // Inactive children are included, so a part activated later has the right state. This
    // component stays enabled, as it must still hear the press that lets the driver out.
    for (ShapeRenderer* shape : gameObject()->GetComponentsInChildren<ShapeRenderer>(true)) shape->set_enabled(visible);
    for (ModelRenderer* model : gameObject()->GetComponentsInChildren<ModelRenderer>(true)) model->set_enabled(visible);
    if (auto* walker = GetComponent<CharacterDriverController>()) walker->set_enabled(visible);
    if (auto* animator = GetComponent<Animator>()) animator->set_enabled(visible);
}

void CarEntryController::ShowCameras()
{
    if (chaseCamera) chaseCamera->SetActive(insideVehicle);
    if (onFootCamera) onFootCamera->SetActive(!insideVehicle);
}
