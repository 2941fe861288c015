/*
 * Turns held keys, pointer motion and fed numbers into named axis values. Step moves a key axis
 * toward its target over time, Feed stores a value stamped with the current round, and Get returns
 * whichever source lies further from zero.
 */
#include "platform/input/InputAxes.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace engine {

InputAxes::InputAxes()
{
    keyAxes_.push_back({"Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D});
    keyAxes_.push_back({"Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W});
}

void InputAxes::Step(KeyAxis& axis, float target, float dt)
{
    axis.rawValue = target;
    if (target == 0.0f) {
        axis.value = Mathf::MoveTowards(axis.value, 0.0f, axis.gravity * dt);
        return;
    }
    // With snap, a reversal restarts from 0: at 0.8 with target -1, sensitivity 3 and dt 0.1, the
    // value becomes -0.3 instead of 0.5.
    if (axis.snap && axis.value != 0.0f && Mathf::Sign(axis.value) != Mathf::Sign(target)) axis.value = 0.0f;
    axis.value = Mathf::MoveTowards(axis.value, target, axis.sensitivity * dt);
}

void InputAxes::Feed(const std::string& name, float value)
{
    fed_[name] = {value, feedRound_};
}

std::optional<float> InputAxes::PointerValue(const std::string& name) const
{
    if (name == "Mouse X") return pointerDelta_.x * pointerScale_;
    if (name == "Mouse Y") return pointerDelta_.y * pointerScale_;
    return std::nullopt;
}

std::optional<float> InputAxes::Get(const std::string& name, bool raw) const
{
    std::optional<float> keys;
    for (const KeyAxis& a : keyAxes_)
        if (a.name == name) keys = raw ? a.rawValue : a.value;
    std::optional<float> other;
    const auto fed = fed_.find(name);
    // A value fed this round beats the pointer. A stale one only keeps the name known, so Get
    // gives 0 and not nullopt.
    if (fed != fed_.end() && fed->second.round == feedRound_)
        other = fed->second.value;
    else if (auto p = PointerValue(name))
        other = p;
    else if (fed != fed_.end())
        other = 0.0f;
    if (!keys && !other) return std::nullopt;
    float k = keys.value_or(0.0f), o = other.value_or(0.0f);
    // Keys at 0.4 and a fed -0.7 give -0.7; on equal size the keys win.
    return std::fabs(o) > std::fabs(k) ? o : k;
}

KeyAxis* InputAxes::FindKeyAxis(const std::string& name)
{
    for (KeyAxis& a : keyAxes_)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace engine
