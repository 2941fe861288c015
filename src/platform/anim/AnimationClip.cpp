/*
 * Stores a clip's curves and events and samples all the curves at one time. Curves with identical
 * key times are grouped so that the key search runs once per group, and the last sampled values
 * are kept for repeated requests at the same time. Setting a curve discards both the values and
 * the grouping. ClipTime maps a running state time into the clip's length.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(0.0f, length)), loop_(loop)
{
}

void AnimationClip::SetCurve(std::string path, ClipProperty property, AnimationCurve curve)
{
    // Also makes the next ValuesAt regroup, since the new curve may have other key times.
    valuesKept_ = false;
    for (ClipCurve& c : curves_) {
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    }
    curves_.push_back({std::move(path), property, std::move(curve)});
}

// Groups hold curve indices, not pointers, so they survive curves_ reallocating. Key times must
// match bit for bit to share a group.
void AnimationClip::GroupByKeyTimes() const
{
    groups_.clear();
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        std::vector<float> times;
        for (const Keyframe& k : curves_[i].curve.keys()) times.push_back(k.time);
        auto group = std::find_if(groups_.begin(), groups_.end(), [&](const KeyTimes& g) {
            return g.times.size() == times.size() &&
                   std::memcmp(g.times.data(), times.data(), times.size() * sizeof(float)) == 0;
        });
        if (group == groups_.end()) group = groups_.insert(groups_.end(), KeyTimes{std::move(times), {}});
        group->curves.push_back(i);
    }
}

// The returned list is the clip's own buffer, indexed like curves_, and a call for another time
// overwrites it.
const std::vector<float>& AnimationClip::ValuesAt(float time) const
{
    // The same bits give the same values: the curves are pure functions of time.
    if (valuesKept_ && std::memcmp(&time, &valuesTime_, sizeof time) == 0) return values_;
    if (!valuesKept_) GroupByKeyTimes();
    values_.resize(curves_.size());
    // Each curve as AnimationCurve::Evaluate reads it, the key search and
    // the span's weights made once for the curves that share its key times.
    for (const KeyTimes& group : groups_) {
        const std::vector<float>& times = group.times;
        // Curves without keys read as zero; outside the key range the first or last value holds.
        if (times.empty()) {
            for (std::size_t c : group.curves) values_[c] = 0.0f;
        } else if (time <= times.front()) {
            for (std::size_t c : group.curves) values_[c] = curves_[c].curve.keys().front().value;
        } else if (time >= times.back()) {
            for (std::size_t c : group.curves) values_[c] = curves_[c].curve.keys().back().value;
        } else {
            // Finds the first key later than time: with keys at 0, 1 and 2, time 1 gives next = 2,
            // so the span runs from 1 to 2 and starts at its first key.
            const auto after = std::upper_bound(times.begin(), times.end(), time);
            const auto next = static_cast<std::size_t>(after - times.begin());
            const CurveSpan span = CurveSpan::Between(times[next - 1], times[next], time);
            for (std::size_t c : group.curves) {
                const std::vector<Keyframe>& keys = curves_[c].curve.keys();
                values_[c] = span.Blend(keys[next - 1], keys[next]);
            }
        }
    }
    valuesTime_ = time;
    valuesKept_ = true;
    return values_;
}

void AnimationClip::SetVectorKeys(const std::string& path, ClipProperty x,
                                  const std::vector<std::pair<float, Vector3>>& keys)
{
    std::vector<std::pair<float, float>> xs, ys, zs;
    for (const auto& [t, v] : keys) {
        xs.emplace_back(t, v.x);
        ys.emplace_back(t, v.y);
        zs.emplace_back(t, v.z);
    }
    // Relies on the enum listing X, Y and Z of each property consecutively, so x must be the X
    // member.
    int first = static_cast<int>(x);
    SetCurve(path, static_cast<ClipProperty>(first), AnimationCurve::Linear(xs));
    SetCurve(path, static_cast<ClipProperty>(first + 1), AnimationCurve::Linear(ys));
    SetCurve(path, static_cast<ClipProperty>(first + 2), AnimationCurve::Linear(zs));
}

void AnimationClip::SetLocalPositionKeys(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys)
{
    SetVectorKeys(path, ClipProperty::LocalPositionX, keys);
}

void AnimationClip::SetLocalEulerKeys(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys)
{
    SetVectorKeys(path, ClipProperty::LocalEulerX, keys);
}

void AnimationClip::SetLocalScaleKeys(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys)
{
    SetVectorKeys(path, ClipProperty::LocalScaleX, keys);
}

void AnimationClip::AddEvent(AnimationEvent event)
{
    // Keeps events sorted by time; one with an equal time goes after those already there,
    // preserving the order of adding.
    auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(it, std::move(event));
}

// With length 2, a state time of 5 gives 1 when looping and 2 when not. Negative times give 0, and
// so does a clip of zero length, which also keeps fmod from dividing by zero.
float AnimationClip::ClipTime(double stateTime) const
{
    if (length_ <= 0.0f) return 0.0f;
    if (!loop_) return static_cast<float>(std::clamp(stateTime, 0.0, static_cast<double>(length_)));
    double t = std::fmod(std::max(0.0, stateTime), static_cast<double>(length_));
    return static_cast<float>(t);
}

}  // namespace engine
