#pragma once
// A named piece of animation: its length, whether it loops, the transform
// values it keys over time (the pose it drives) and its events.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Vector3.h"

namespace engine {

class Animator;

// A transform value a clip can key. Euler angles are degrees.
enum class ClipProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    LocalEulerX, LocalEulerY, LocalEulerZ,
    LocalScaleX, LocalScaleY, LocalScaleZ,
};

// One keyed value of an object below the animator ("" is the animator's own
// object, "a/b" a path of child names).
struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::LocalPositionX;
    AnimationCurve curve;
};

// A call made when playback passes `time` (seconds into the clip); it gets
// the animator playing the clip, so one clip can serve many objects.
struct AnimationEvent {
    float time = 0.0f;
    std::function<void(Animator&)> function;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);
    static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false)
    {
        return std::make_shared<AnimationClip>(std::move(name), length, loop);
    }

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return loop_; }
    void set_isLooping(bool loop) { loop_ = loop; }

    void SetCurve(std::string path, ClipProperty property, AnimationCurve curve);
    // Keys the three components of a vector with straight segments.
    void SetLocalPositionKeys(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys);
    void SetLocalEulerKeys(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys);
    void SetLocalScaleKeys(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys);
    const std::vector<ClipCurve>& curves() const { return curves_; }
    // Every curve's value at a clip time, in the order of curves(). The
    // latest time's values are kept, so the animators that play a clip in
    // step, or hold it at its end, evaluate its curves once between them.
    const std::vector<float>& ValuesAt(float time) const;

    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Clip time for a state that has played `stateTime` seconds: wrapped
    // when looping, held at the end otherwise.
    float ClipTime(double stateTime) const;

private:
    void SetVectorKeys(const std::string& path, ClipProperty x, const std::vector<std::pair<float, Vector3>>& keys);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<ClipCurve> curves_;
    std::vector<AnimationEvent> events_;
    // Curves keyed at the very same times, which share their search for a
    // key and its weights at a time.
    struct KeyTimes {
        std::vector<float> times;
        std::vector<std::size_t> curves;
    };
    void GroupByKeyTimes() const;

    mutable std::vector<KeyTimes> groups_;  // while valuesKept_
    mutable std::vector<float> values_;     // at valuesTime_, while valuesKept_
    mutable float valuesTime_ = 0.0f;
    mutable bool valuesKept_ = false;
};

}  // namespace engine
