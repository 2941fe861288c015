#pragma once
// An ordered list of waypoints that path followers travel along: waypoint
// transforms (read at their world positions) or fixed world points, with
// optional smoothing into a curve through every waypoint.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/motion/PathShape.h"

namespace engine {

class WaypointPath : public Component {
public:
    // Replaces the waypoints with world points.
    void SetPoints(std::vector<Vector3> worldPoints);
    // Replaces the waypoints with transforms; a destroyed one drops out of the path.
    void SetWaypoints(const std::vector<Transform*>& waypoints);
    void AddPoint(Vector3 worldPoint);
    void AddWaypoint(Transform* waypoint);

    PathSmoothing smoothing() const { return smoothing_; }
    void set_smoothing(PathSmoothing value) { smoothing_ = value; }
    // Curve samples per leg when smoothed; more gives a truer length.
    int samplesPerLeg() const { return samplesPerLeg_; }
    void set_samplesPerLeg(int value) { samplesPerLeg_ = value < 1 ? 1 : value; }

    int waypointCount() const { return static_cast<int>(WaypointPositions().size()); }
    std::vector<Vector3> WaypointPositions() const;
    Vector3 WaypointPosition(int index) const { return WaypointPositions().at(static_cast<size_t>(index)); }

    // The path as it stands now.
    PathShape Shape() const { return PathShape(WaypointPositions(), smoothing_, samplesPerLeg_); }
    float length() const { return Shape().length(); }
    Vector3 PointAtDistance(float distance) const { return Shape().PointAt(distance); }

private:
    struct Waypoint {
        Ref<Transform> transform;  // empty for a fixed point
        Vector3 point;
        bool fixed = true;
    };
    std::vector<Waypoint> waypoints_;
    PathSmoothing smoothing_ = PathSmoothing::None;
    int samplesPerLeg_ = 16;
};

}  // namespace engine
