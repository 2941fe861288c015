/*
 * Walks a navigation agent through its waypoints in one coroutine. Each leg sets a destination,
 * polls once per frame until the agent is within stopping distance, pauses, and then turns to the
 * look point of the next leg. isMoving separates starting a leg from waiting for its end, and
 * currentWaypointIndex says which leg is under way.
 */
#include "game/checkpoint/AgnetPoliceManMove.h"

#include "platform/core/GameObject.h"

using namespace engine;

void AgnetPoliceManMove::Start() { agent = GetComponent<NavigationAgent>(); }

void AgnetPoliceManMove::GoPoliceAI() { StartCoroutine(MoveToNextWaypoint()); }

void AgnetPoliceManMove::SetWalk(bool on) const
{
    if (PoliceAnim) PoliceAnim->SetBool("Walk", on);
}

Routine AgnetPoliceManMove::MoveToNextWaypoint()
{
    // The beat may be started before the officer's first frame.
    if (!agent) agent = GetComponent<NavigationAgent>();
    const auto count = [this] { return static_cast<int>(waypoints.size()); };
    while (currentWaypointIndex < count()) {
        // The agent may be removed during a pause: the beat ends with it.
        if (!agent) co_return;
        if (!isMoving) {
            if (const auto& target = waypoints[static_cast<size_t>(currentWaypointIndex)])
                agent->SetDestination(target->position());
            SetWalk(true);
            isMoving = true;
        }
        while (isMoving) {
            if (!agent) co_return;
            // The distance counts only once the agent has a path, so a leg whose route is not
            // there yet is not taken as finished.
            if (agent->hasPath() && agent->remainingDistance() <= agent->stoppingDistance()) {
                isMoving = false;
                SetWalk(false);
                const size_t index = static_cast<size_t>(currentWaypointIndex);
                // Waypoints past the end of pauseTimes get no pause: with three waypoints and the
                // pauses 2 and 1, the third waits 0 seconds.
                co_await WaitForSeconds(index < pauseTimes.size() ? pauseTimes[index] : 0.0f);
                if (currentWaypointIndex == count() - 1) SetWalk(false);
                ++currentWaypointIndex;
            }
            co_await NextFrame();
        }
        const size_t next = static_cast<size_t>(currentWaypointIndex);
        // The index has already moved on, so starting from 0 the first look point faced is number
        // 1, not 0.
        if (next < lookpoints.size() && lookpoints[next]) transform()->LookAt(*lookpoints[next]);
    }
}
