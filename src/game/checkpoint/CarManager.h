#pragma once
// The inspection station: a trigger volume that takes the vehicle entering
// it as the current one, wakes up its driver for the look ray, and closes
// its doors when the verdict is given. It also holds the player's verdict.
#include <vector>

#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/motion/WaypointPath.h"

class CarManager : public engine::Behaviour, public SingletonStorage<CarManager> {
public:
    // The station created last.
    using SingletonStorage<CarManager>::instance;

    engine::Ref<engine::GameObject> currentCar;
    // Every tween found in the current vehicle when it arrived: its doors,
    // and its wheels with them.
    std::vector<engine::Ref<engine::TweenAnimation>> doorTweens;
    // The verdict: what the player decided, set by the verdict buttons.
    bool checkTruePath = false;
    // Carried for the scene.
    engine::Prefab MyCar;
    engine::Prefab MyDriver;
    engine::Ref<engine::WaypointPath> CarPath;
    engine::Ref<engine::GameObject> Car;
    engine::Ref<engine::GameObject> Driver;
    engine::Ref<engine::Transform> CarSpawnPoint;
    engine::Ref<engine::Transform> DriverSpawnPoint;
    bool isButtonPressed = false;

    CarManager();

    void OnTriggerEnter(engine::Collider& other) override;

    void EnableDriverCollider();
    // Rewinds every tween of the current vehicle to its start.
    void CloseAllDoors();
    void SetPathBool(bool istrue);
    // Kept for the scene's bindings; vehicles are placed by the scene.
    void CarSpawn(int car, int driver);
    void DikkiOpen();
};
