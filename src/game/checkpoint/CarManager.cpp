/*
 * Remembers the vehicle that entered last, together with its tweens, so that CloseAllDoors can
 * rewind them later without searching again.
 */
#include "game/checkpoint/CarManager.h"

#include "game/checkpoint/CheckCriminal.h"
#include "platform/physics/BoxCollider.h"

using namespace engine;

CarManager::CarManager() { instance = this; }

void CarManager::OnTriggerEnter(Collider& other)
{
    GameObject* vehicle = other.gameObject();
    if (!vehicle->CompareTag("Car")) return;
    currentCar = vehicle;
    // Cleared first, so that the previous vehicle's tweens are not rewound along with the new
    // one's.
    doorTweens.clear();
    for (TweenAnimation* tween : vehicle->GetComponentsInChildren<TweenAnimation>()) doorTweens.emplace_back(tween);
    EnableDriverCollider();
}

void CarManager::EnableDriverCollider()
{
    if (!currentCar) return;
    // The driver is recognised by its CheckCriminal component; a vehicle without one still becomes
    // the current car.
    auto* driver = currentCar->GetComponentInChildren<CheckCriminal>();
    if (!driver) return;
    if (auto* collider = driver->GetComponent<BoxCollider>()) collider->set_enabled(true);
}

void CarManager::CloseAllDoors()
{
    for (const auto& tween : doorTweens)
        if (tween) tween->Rewind();
}

void CarManager::SetPathBool(bool istrue) { checkTruePath = istrue; }

void CarManager::CarSpawn(int, int) {}

void CarManager::DikkiOpen() {}
