#pragma once
// An animator's state machine as an asset: parameters with their defaults,
// named states each playing a clip, transitions guarded by parameter
// conditions, and the state entered first. Shared by every animator using it.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Vector3.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,        // bool or trigger is set
    IfNot,     // bool is clear
    Greater,   // float or int above threshold
    Less,      // float or int below threshold
    Equals,    // int equals threshold
    NotEqual,  // int differs from threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> motion;  // may be empty: a state that drives nothing
    float speed = 1.0f;
    // Metres per second of state time in the object's own axes, applied
    // while the animator uses root motion (a walk that moves the character).
    Vector3 rootVelocity;
    float length() const { return motion ? motion->length() : 0.0f; }
    bool loop() const { return motion && motion->isLooping(); }
};

// Leaves `from` (empty: from any state) for `to` once every condition holds
// and, with an exit time, once the state has played that fraction of its
// length. A transition without conditions always waits for its exit time.
struct AnimatorStateTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.0f;  // cross-fade, seconds
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised
    float offset = 0.0f;    // normalised start time in `to`
    bool canTransitionToSelf = false;  // any-state transitions only
};

class RuntimeAnimatorController {
public:
    explicit RuntimeAnimatorController(std::string name = "Controller") : name_(std::move(name)) {}
    static std::shared_ptr<RuntimeAnimatorController> Create(std::string name)
    {
        return std::make_shared<RuntimeAnimatorController>(std::move(name));
    }

    const std::string& name() const { return name_; }

    void AddParameter(const std::string& name, AnimatorControllerParameterType type);
    void AddBool(const std::string& name, bool defaultValue = false);
    void AddInt(const std::string& name, int defaultValue = 0);
    void AddFloat(const std::string& name, float defaultValue = 0.0f);
    void AddTrigger(const std::string& name);
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const AnimatorControllerParameter* FindParameter(const std::string& name) const;

    // The first state added becomes the default state.
    AnimatorState& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip = nullptr);
    // A state with a clip of the same name.
    AnimatorState& AddState(const std::string& name, float length, bool loop);
    const std::vector<AnimatorState>& states() const { return states_; }
    const AnimatorState* FindState(const std::string& name) const;
    int StateIndex(const std::string& name) const;  // -1 when unknown

    AnimatorStateTransition& AddTransition(const std::string& from, const std::string& to,
                                           std::vector<AnimatorCondition> conditions, float duration = 0.0f);
    AnimatorStateTransition& AddAnyStateTransition(const std::string& to, std::vector<AnimatorCondition> conditions,
                                                   float duration = 0.0f);
    const std::vector<AnimatorStateTransition>& transitions() const { return transitions_; }

    const std::string& defaultState() const { return defaultState_; }
    void set_defaultState(const std::string& name) { defaultState_ = name; }

    // Every clip the states play, each once, in the order of the states.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;

private:
    AnimatorControllerParameter& Declare(const std::string& name, AnimatorControllerParameterType type);

    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorStateTransition> transitions_;
    std::string defaultState_;
};

}  // namespace engine
