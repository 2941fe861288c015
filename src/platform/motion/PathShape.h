#pragma once
// The geometry of a waypoint path frozen at one moment: a dense polyline with
// its running arc length, so followers can sample it by distance.
#include <vector>

#include "platform/core/Vector3.h"

namespace engine {

enum class PathSmoothing {
    None,        // straight legs between waypoints
    CatmullRom,  // a curve through every waypoint
};

class PathShape {
public:
    PathShape() = default;
    PathShape(const std::vector<Vector3>& waypoints, PathSmoothing smoothing, int samplesPerLeg);

    bool empty() const { return samples_.empty(); }
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    int waypointCount() const { return static_cast<int>(waypointDistance_.size()); }
    // Arc length from the first waypoint to waypoint `index`.
    float waypointDistance(int index) const { return waypointDistance_[index]; }
    // Point at `distance` along the path, clamped to its ends.
    Vector3 PointAt(float distance) const;
    // Unit direction of travel at `distance` (towards the path's end).
    Vector3 DirectionAt(float distance) const;

private:
    // Index of the sample segment holding `distance`.
    size_t SegmentAt(float distance) const;

    std::vector<Vector3> samples_;
    std::vector<float> cumulative_;
    std::vector<float> waypointDistance_;
};

}  // namespace engine
