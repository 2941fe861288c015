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
    valuesKept_ = false;
    for (ClipCurve& c : curves_) {
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    }
    curves_.push_back({std::move(path), property, std::move(curve)});
}

const std::vector<float>& AnimationClip::ValuesAt(float time) const
{
    // The same bits give the same values: the curves are pure functions of time.
    if (valuesKept_ && std::memcmp(&time, &valuesTime_, sizeof time) == 0) return values_;
    values_.resize(curves_.size());
    for (std::size_t i = 0; i < curves_.size(); ++i) values_[i] = curves_[i].curve.Evaluate(time);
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
    auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(it, std::move(event));
}

float AnimationClip::ClipTime(double stateTime) const
{
    if (length_ <= 0.0f) return 0.0f;
    if (!loop_) return static_cast<float>(std::clamp(stateTime, 0.0, static_cast<double>(length_)));
    double t = std::fmod(std::max(0.0, stateTime), static_cast<double>(length_));
    return static_cast<float>(t);
}

}  // namespace engine
