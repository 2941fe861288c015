#pragma once
// The sniffer dog: walks a route round the vehicle, sniffs at each stop and,
// when the driver is a criminal, keeps barking at the fourth stop until the
// inspector takes the item it found. A round that finds nothing finishes the
// check by itself.
#include <vector>

#include "core/SingletonStorage.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/motion/NavigationAgent.h"

class SoundManager;

class DogManager : public engine::Behaviour, public SingletonStorage<DogManager> {
public:
    // The dog created last.
    using SingletonStorage<DogManager>::instance;

    // The route; at index 3 the dog barks for a criminal driver.
    std::vector<engine::Ref<engine::Transform>> waypoints;
    // Seconds of pause at each waypoint.
    std::vector<float> pauseTimes;
    // Bool parameters "Idle", "Sniff", "Walk", "Bark".
    engine::Ref<engine::Animator> DogAnim;
    engine::Ref<engine::NavigationAgent> agent;
    // Its local rotation is the pose the dog turns to when it barks.
    engine::Ref<engine::GameObject> DogBarkingRotationTrans;
    engine::Ref<engine::GameObject> weapon;
    engine::Ref<SoundManager> SM;
    int currentWaypointIndex = 0;
    bool isMoving = false;
    bool iscrime = false;
    // Carried for the scene.
    std::vector<engine::Ref<engine::GameObject>> Weapons;

    DogManager();

    void Start() override;

    // The dog button: sends the dog on its route.
    void GoTommy();
    // The item has been taken: the barking stops and the check is done.
    void checkillegalBox();
    engine::Routine MoveToNextWaypoint();

private:
    void Set(const char* parameter, bool on) const;
    void Bark();
};
