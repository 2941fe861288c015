#pragma once
// An officer walking a beat: waypoints with a pause at each, facing the
// next look point before every new leg.
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/motion/NavigationAgent.h"

class AgnetPoliceManMove : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> waypoints;
    // Faced before each new leg, indexed like the waypoints.
    std::vector<engine::Ref<engine::Transform>> lookpoints;
    std::vector<float> pauseTimes;
    // Bool parameter "Walk".
    engine::Ref<engine::Animator> PoliceAnim;
    engine::Ref<engine::NavigationAgent> agent;
    int currentWaypointIndex = 0;
    bool isMoving = false;

    void Start() override;

    // Sets off on the beat; it is walked once.
    void GoPoliceAI();
    engine::Routine MoveToNextWaypoint();

private:
    void SetWalk(bool on) const;
};
