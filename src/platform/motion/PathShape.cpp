/*
 * Turns a list of waypoints into a polyline with running arc length, then answers point and
 * direction queries by distance. The constructor fills three arrays once: samples_ and cumulative_
 * run in parallel, and waypointDistance_ has one entry per waypoint. Both queries rule out shapes
 * with fewer than two samples, then use SegmentAt to find their piece of the polyline.
 */
#include "platform/motion/PathShape.h"

#include <algorithm>

namespace engine {

namespace {

// Uniform Catmull-Rom between p1 and p2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

PathShape::PathShape(const std::vector<Vector3>& waypoints, PathSmoothing smoothing, int samplesPerLeg)
{
    if (waypoints.empty()) return;
    const int n = static_cast<int>(waypoints.size());
    // Straight legs take one step, so the inner loop below adds nothing. With 4 steps it adds
    // curve points at t = 0.25, 0.5 and 0.75, and the waypoint itself closes the leg.
    const int steps = smoothing == PathSmoothing::CatmullRom ? std::max(1, samplesPerLeg) : 1;
    auto add = [this](Vector3 p) {
        float run = cumulative_.empty() ? 0.0f : cumulative_.back() + Vector3::Distance(samples_.back(), p);
        samples_.push_back(p);
        cumulative_.push_back(run);
    };
    add(waypoints[0]);
    waypointDistance_.push_back(0.0f);
    for (int i = 0; i + 1 < n; ++i) {
        // Mirrored phantom points at the ends keep the curve's end tangents along the first and last legs.
        Vector3 p1 = waypoints[i], p2 = waypoints[i + 1];
        Vector3 p0 = i > 0 ? waypoints[i - 1] : p1 * 2.0f - p2;
        Vector3 p3 = i + 2 < n ? waypoints[i + 2] : p2 * 2.0f - p1;
        for (int s = 1; s < steps; ++s) add(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / steps));
        add(p2);
        waypointDistance_.push_back(cumulative_.back());
    }
}

// Needs at least two samples, since with fewer there is no segment to return. With cumulative_ {0,
// 2, 5}, distance 2 gives segment 1, the one leaving that sample, and distance 5 is clamped back
// to segment 1.
size_t PathShape::SegmentAt(float distance) const
{
    // First sample whose running length is beyond `distance`; the segment ends there.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    size_t end = static_cast<size_t>(it - cumulative_.begin());
    return std::clamp<size_t>(end, 1, samples_.size() - 1) - 1;
}

Vector3 PathShape::PointAt(float distance) const
{
    if (samples_.empty()) return {};
    if (samples_.size() == 1 || distance <= 0.0f) return samples_.front();
    if (distance >= length()) return samples_.back();
    size_t i = SegmentAt(distance);
    float span = cumulative_[i + 1] - cumulative_[i];
    float t = span > 1e-9f ? (distance - cumulative_[i]) / span : 0.0f;
    return Vector3::LerpUnclamped(samples_[i], samples_[i + 1], t);
}

// Exactly on a corner this gives the direction of the leg that leaves it. The result is the zero
// vector when there are fewer than two samples or all of them coincide.
Vector3 PathShape::DirectionAt(float distance) const
{
    if (samples_.size() < 2) return {};
    size_t i = SegmentAt(std::clamp(distance, 0.0f, length()));
    // Zero-length segments (repeated waypoints) borrow the nearest segment that has a direction.
    for (size_t j = i; j + 1 < samples_.size(); ++j) {
        Vector3 d = samples_[j + 1] - samples_[j];
        if (d.sqrMagnitude() > 1e-12f) return d.normalized();
    }
    for (size_t j = i; j > 0; --j) {
        Vector3 d = samples_[j] - samples_[j - 1];
        if (d.sqrMagnitude() > 1e-12f) return d.normalized();
    }
    return {};
}

}  // namespace engine
