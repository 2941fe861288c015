#pragma once
// Plays a controller's state machine on its object: parameters set by game
// code drive transitions, the playing states pose the transforms below the
// object and call the clips' events. Advanced after Update by AnimationSystem.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    float normalizedTime = 0.0f;  // integer part: completed loops; above 1 once a one-shot state ended
    float length = 0.0f;          // seconds
    float speed = 1.0f;
    bool loop = false;
    bool IsName(const std::string& stateName) const { return stateName == name; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
public:
    Animator();

    static int StringToHash(const std::string& name);

    const RuntimeAnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    // Starts the controller over: default state, default parameter values.
    void set_runtimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);

    float speed() const { return speed_; }
    void set_speed(float s);  // negative speeds are treated as 0
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void set_updateMode(AnimatorUpdateMode m) { updateMode_ = m; }
    // Off: re-enabling the animator starts again from the default state.
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void set_keepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }
    // On: the playing states' root velocity moves this object.
    bool applyRootMotion() const { return applyRootMotion_; }
    void set_applyRootMotion(bool apply) { applyRootMotion_ = apply; }

    // Unknown names and mismatched types log a warning and change nothing.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool HasParameter(const std::string& name) const;

    // Jumps to a state now (cancelling a cross-fade). There is one layer:
    // `layer` is -1 or 0.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    // Blends into a state over a fraction of that state's length.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(const std::string& stateName, float transitionSeconds, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    int layerCount() const { return 1; }
    // During a cross-fade the current state is the one being left.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return (void)layer, inTransition_; }

    // Back to the default state with default parameters.
    void Rebind();
    // Moves the state machine on by `deltaTime` seconds (speed already
    // applied), poses the bound transforms and calls the events passed.
    void Advance(float deltaTime);

    void OnEnable() override;

private:
    struct Playback {
        int state = -1;
        double time = 0.0;  // seconds of state time
    };
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    // A path below the animator, found when a pose first keys it.
    struct Binding {
        std::string path;
        bool resolved = false;
        Ref<Transform> transform;
        Vector3 restPosition, restEuler, restScale;
        std::uint64_t posedAt = 0;         // the pose that last keyed it
        std::vector<std::size_t> channels;  // that pose's channels of this path
        // The angles this animator last posed, and the rotation they made.
        bool rotated = false;
        Vector3 posedEuler;
        Quaternion posedRotation;
    };
    // One keyed value of one path, summed over the states that play it.
    struct Channel {
        std::size_t binding = 0;
        ClipProperty property = ClipProperty::LocalPositionX;
        float value = 0.0f;
        float weight = 0.0f;
        std::uint64_t summedAt = 0;  // the pose that last summed it
    };
    // The channel each curve of a clip feeds, found once per clip; the clip
    // only ever gains curves, so a longer clip extends its plan.
    struct ClipPlan {
        // The curves that key one path, for a pose of this clip alone.
        struct Path {
            std::size_t binding = 0;
            std::vector<std::size_t> curves;
        };
        std::shared_ptr<const AnimationClip> clip;
        std::vector<std::size_t> channels;  // one per curve
        std::vector<Path> paths;            // in the order the clip first keys them
    };
    // A transition with its names looked up: the state it leaves (kAnyState,
    // or kNoState for a name no state has), the state it enters and each
    // condition's parameter (-1 when unknown).
    struct Route {
        static constexpr int kAnyState = -1;
        static constexpr int kNoState = -2;
        int from = kAnyState;
        int to = -1;
        std::vector<int> parameters;
    };
    struct PendingEvent {
        std::shared_ptr<const AnimationClip> clip;
        size_t index;
    };

    const AnimatorState* State(int index) const;
    AnimatorStateInfo Info(const Playback& p) const;
    float Normalized(const Playback& p) const;
    int ParameterIndex(const std::string& name, AnimatorControllerParameterType type, const char* op) const;
    bool LayerOk(int layer, const char* op) const;
    void StartTransition(int target, float seconds, double offsetSeconds);
    bool TryTransitions(double previousNormalized);
    const std::vector<Route>& Routes();
    bool ConditionsHold(const AnimatorStateTransition& t, const Route& route) const;
    void ConsumeTriggers(const Route& route);
    void CollectEvents(const Playback& p, double from, double to, std::vector<PendingEvent>& out) const;
    void ApplyPose();
    bool Poses(const Playback& p, float weight) const;
    void PoseAlone(const Playback& p, float weight);
    void SumPose(const Playback& p, float weight);
    const ClipPlan& PlanFor(const std::shared_ptr<const AnimationClip>& clip);
    std::size_t ChannelFor(const std::string& path, ClipProperty property);
    void Resolve(Binding& b);
    static void Place(Binding& b, const Vector3 (&values)[3], const bool (&keyed)[3]);
    void ApplyRootMotion(const Playback& p, double stateDelta, float weight);

    std::shared_ptr<const RuntimeAnimatorController> controller_;
    std::vector<ParameterValue> values_;  // parallel to the controller's parameters
    Playback current_;
    Playback next_;
    bool inTransition_ = false;
    float transitionDuration_ = 0.0f;
    float transitionElapsed_ = 0.0f;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    bool applyRootMotion_ = false;
    bool everEnabled_ = false;
    std::vector<Binding> bindings_;
    std::vector<Channel> channels_;
    std::vector<ClipPlan> plans_;
    // The controller's transitions looked up by name once; looked up again
    // when it gains states, parameters or transitions.
    std::vector<Route> routes_;
    std::size_t routedStates_ = 0, routedParameters_ = 0;
    std::vector<std::size_t> summed_;  // this pose's channels, in the order first summed
    std::vector<std::size_t> posed_;   // this pose's bindings, in the order first keyed
    std::uint64_t poseCount_ = 0;
};

}  // namespace engine
