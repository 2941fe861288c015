/*
 * Keeps the waypoint list and turns it into world positions, reading transforms anew on each query
 * so that the path follows waypoints that move.
 */
#include "platform/motion/WaypointPath.h"

namespace engine {

void WaypointPath::SetPoints(std::vector<Vector3> worldPoints)
{
    waypoints_.clear();
    for (Vector3 p : worldPoints) AddPoint(p);
}

void WaypointPath::SetWaypoints(const std::vector<Transform*>& waypoints)
{
    waypoints_.clear();
    for (Transform* t : waypoints) AddWaypoint(t);
}

void WaypointPath::AddPoint(Vector3 worldPoint) { waypoints_.push_back({nullptr, worldPoint, true}); }

void WaypointPath::AddWaypoint(Transform* waypoint)
{
    if (waypoint) waypoints_.push_back({waypoint, {}, false});
}

std::vector<Vector3> WaypointPath::WaypointPositions() const
{
    std::vector<Vector3> out;
    out.reserve(waypoints_.size());
    for (const Waypoint& w : waypoints_) {
        // The flag tells a fixed point from a transform that is gone, which is skipped: with the
        // middle of three gone, index 1 gives the third.
        if (w.fixed)
            out.push_back(w.point);
        else if (Transform* t = w.transform.get())
            out.push_back(t->position());
    }
    return out;
}

}  // namespace engine
