/*
 * Freezes and frees its vehicle as tagged colliders enter and leave. Hold and Release are mirror
 * images that act on the path follower, the rigid body and the wheels, so a change to one needs
 * its counterpart in the other. At the end of the path, CallCarEndEvent compares flags kept by FPS
 * and CarManager and raises one of two events.
 */
#include "game/checkpoint/CarDetector.h"

#include "game/checkpoint/CarController.h"
#include "game/checkpoint/CarManager.h"
#include "game/checkpoint/FPS.h"
#include "platform/core/GameObject.h"
#include "platform/motion/PathFollower.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {
constexpr float kRestartAfterCarSeconds = 5.0f;
}

void CarDetector::OnEnable()
{
    if (auto* follower = GetComponent<PathFollower>()) {
        follower->StartMove();
        follower->Resume();
    }
}

void CarDetector::Hold()
{
    // Each of the three components is optional; a missing one does not keep the others from being
    // held.
    if (auto* follower = GetComponent<PathFollower>()) follower->Pause(0.0f);
    // A kinematic body is not pushed by forces or collisions, so the vehicle stays put while it
    // waits.
    if (auto* body = GetComponent<Rigidbody>()) body->set_isKinematic(true);
    if (auto* car = GetComponent<CarController>()) car->StopCar();
}

void CarDetector::Release()
{
    if (auto* follower = GetComponent<PathFollower>()) follower->Resume();
    if (auto* body = GetComponent<Rigidbody>()) body->set_isKinematic(false);
    if (auto* car = GetComponent<CarController>()) car->MoveCar();
}

void CarDetector::OnTriggerEnter(Collider& other)
{
    if (other.CompareTag("Car") || other.CompareTag("Pool")) Hold();
}

void CarDetector::OnTriggerExit(Collider& other)
{
    // Leaving a Car collider frees this vehicle only after 5 seconds, which gives the other one a
    // head start; leaving a Pool collider frees it at once.
    if (other.CompareTag("Car"))
        StartCoroutine(DelayForResume());
    else if (other.CompareTag("Pool"))
        Release();
}

Routine CarDetector::DelayForResume()
{
    co_await WaitForSeconds(kRestartAfterCarSeconds);
    Release();
}

void CarDetector::CallCarEndEvent()
{
    FPS* inspector = FPS::instance.get();
    CarManager* station = CarManager::instance.get();
    // Both flags are needed for an outcome, so neither event fires while one of the instances is
    // missing.
    if (!inspector || !station) return;
    // Agreement decides, not the values: false and false raises IscriminalEvent just as true and
    // true does.
    if (inspector->ischeckDriver == station->checkTruePath)
        IscriminalEvent.Invoke();
    else
        IsNotcriminalEvent.Invoke();
}

void CarDetector::SetPathBool(bool istrue) { checkTruePath = istrue; }

void CarDetector::EnableFruit()
{
    for (const auto& box : Fruitboxes)
        if (box) box->SetActive(true);
}

void CarDetector::DisableFruit()
{
    for (const auto& box : Fruitboxes)
        if (box) box->SetActive(false);
    // Hiding the load also hides its arrow on the inspector; EnableFruit does not bring the arrow
    // back.
    if (FPS* inspector = FPS::instance.get()) inspector->DA.Show(FPS::kLoadArrow, false);
}
