/*
 * Builds a state machine by name. Parameters and states are found by linear search and updated in
 * place when declared again, while transitions are simply appended. Transitions keep state names
 * rather than indices and are not checked here, so they can be added before the states they
 * mention. The adding methods return references into vectors, so finish with one before adding
 * another element of the same kind.
 */
#include "platform/anim/RuntimeAnimatorController.h"

#include <algorithm>

namespace engine {

// Redeclaring a name changes only its type and keeps the other defaults: AddInt("x", 3) followed
// by AddFloat("x", 0.5f) leaves one Float parameter whose defaultInt is still 3.
AnimatorControllerParameter& RuntimeAnimatorController::Declare(const std::string& name,
                                                                AnimatorControllerParameterType type)
{
    for (auto& p : parameters_) {
        if (p.name == name) {
            p.type = type;
            return p;
        }
    }
    AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    parameters_.push_back(p);
    return parameters_.back();
}

void RuntimeAnimatorController::AddParameter(const std::string& name, AnimatorControllerParameterType type)
{
    Declare(name, type);
}

void RuntimeAnimatorController::AddBool(const std::string& name, bool defaultValue)
{
    Declare(name, AnimatorControllerParameterType::Bool).defaultBool = defaultValue;
}

void RuntimeAnimatorController::AddInt(const std::string& name, int defaultValue)
{
    Declare(name, AnimatorControllerParameterType::Int).defaultInt = defaultValue;
}

void RuntimeAnimatorController::AddFloat(const std::string& name, float defaultValue)
{
    Declare(name, AnimatorControllerParameterType::Float).defaultFloat = defaultValue;
}

void RuntimeAnimatorController::AddTrigger(const std::string& name)
{
    Declare(name, AnimatorControllerParameterType::Trigger);
}

const AnimatorControllerParameter* RuntimeAnimatorController::FindParameter(const std::string& name) const
{
    for (const auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

AnimatorState& RuntimeAnimatorController::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip)
{
    int existing = StateIndex(name);
    if (existing >= 0) {
        // Only the clip is replaced. Speed, root velocity and the position in the list stay, so
        // indices already obtained remain valid.
        states_[static_cast<size_t>(existing)].motion = std::move(clip);
        return states_[static_cast<size_t>(existing)];
    }
    // Tested before the push, while an empty list still marks the first state. A default set
    // before any state exists is replaced here.
    if (states_.empty()) defaultState_ = name;
    AnimatorState s;
    s.name = name;
    s.motion = std::move(clip);
    states_.push_back(std::move(s));
    return states_.back();
}

AnimatorState& RuntimeAnimatorController::AddState(const std::string& name, float length, bool loop)
{
    return AddState(name, AnimationClip::Create(name, length, loop));
}

const AnimatorState* RuntimeAnimatorController::FindState(const std::string& name) const
{
    int i = StateIndex(name);
    return i < 0 ? nullptr : &states_[static_cast<size_t>(i)];
}

int RuntimeAnimatorController::StateIndex(const std::string& name) const
{
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorStateTransition& RuntimeAnimatorController::AddTransition(const std::string& from, const std::string& to,
                                                                  std::vector<AnimatorCondition> conditions,
                                                                  float duration)
{
    AnimatorStateTransition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    t.duration = std::max(0.0f, duration);
    // Reads t.conditions because the parameter has already been moved from. With no conditions the
    // transition waits for exitTime, 1.0 unless the caller changes it, which is one full length of
    // the state.
    t.hasExitTime = t.conditions.empty();
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

AnimatorStateTransition& RuntimeAnimatorController::AddAnyStateTransition(const std::string& to,
                                                                          std::vector<AnimatorCondition> conditions,
                                                                          float duration)
{
    // The empty source name is what marks an any-state transition.
    return AddTransition("", to, std::move(conditions), duration);
}

std::vector<std::shared_ptr<const AnimationClip>> RuntimeAnimatorController::animationClips() const
{
    std::vector<std::shared_ptr<const AnimationClip>> out;
    // Clips are compared by pointer, so two separate clips with equal contents are both listed.
    for (const auto& s : states_)
        if (s.motion && std::find(out.begin(), out.end(), s.motion) == out.end()) out.push_back(s.motion);
    return out;
}

}  // namespace engine
