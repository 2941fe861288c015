#pragma once
// A tween authored on a scene object (doors, wheels, bars that slide in): the
// scene builder sets what it animates and how, and game code plays it
// forward, backwards, rewinds, restarts or pauses it. Its tween is built on
// first use and never kills itself, so it can be replayed any number of
// times. Disabling the component pauses its tween; enabling it again lets a
// tween that was playing go on.
#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/motion/Tween.h"

namespace engine {

enum class TweenAnimationType { Move, LocalMove, Rotate, LocalRotate, Scale, Float };

struct TweenAnimationSettings {
    TweenAnimationType type = TweenAnimationType::LocalMove;
    Vector3 endValue{};                    // position, Euler angles or scale
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;                         // -1 runs without end
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fastest;
    bool relative = false;                 // endValue is an offset from the start
    bool autoPlay = true;                  // play on the first frame
    bool autoKill = false;
    bool unscaledTime = false;
    Ref<Transform> target{};               // empty: the component's own transform
    // Float: the value to reach and how to read and write it.
    float endFloat = 0.0f;
    std::function<float()> getFloat{};
    std::function<void(float)> setFloat{};
};

class TweenAnimation : public Behaviour {
public:
    const TweenAnimationSettings& settings() const { return settings_; }
    // New settings take effect with the next operation; a running tween ends where it is.
    void set_settings(TweenAnimationSettings settings);

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Rewind();
    void Restart();
    void Complete();

    bool isPlaying() const { return tween_ && tween_->isPlaying(); }
    bool isComplete() const { return tween_ && tween_->isComplete(); }
    // The tween behind the component, built now if it does not exist yet.
    std::shared_ptr<Tween> tween();

    // Raised when the tween reaches its end playing forward.
    SceneEvent<> onComplete;
    // Raised when the tween comes back to its start (Rewind, or playing backwards).
    SceneEvent<> onRewind;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Tween> Build();

    TweenAnimationSettings settings_;
    std::shared_ptr<Tween> tween_;
    bool resumeOnEnable_ = false;
};

}  // namespace engine
