#pragma once
// One running interpolation of a value over time. A tween takes its start
// value when it first runs (after its delay), eases towards its end value,
// and is advanced by the TweenSystem after Update, on scaled time unless told
// to use unscaled time. Made by the functions in Tweens.h; held through
// std::shared_ptr<Tween>. A killed tween ignores every operation.
#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/motion/Ease.h"

namespace engine {

enum class LoopType {
    Restart,  // every cycle runs from the start to the end
    Yoyo,     // every other cycle runs back from the end to the start
};

// How a rotation tween travels from its start to its end angles.
enum class RotateMode {
    Fastest,    // each Euler angle turns the shorter way round, never more than 180 degrees
    Shortest,   // along the shortest arc between the two orientations
    Beyond360,  // each Euler angle turns through the full difference (720 spins twice)
};

class Tween {
public:
    // How a tween reads and writes its value: `capture` takes the start value
    // (and works out the end, relative to it when asked); `apply` writes the
    // value at an eased fraction of the change.
    struct Channel {
        std::function<void(bool relative)> capture;
        std::function<void(float eased)> apply;
    };

    // `target` (optional) is what the tween animates: the tween ends by itself
    // once the target is destroyed, and kill-by-target finds it.
    Tween(float duration, Channel channel, const Object* target);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `loops` cycles in all; -1 runs without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaledTime(bool unscaled = true);
    // A tween that kills itself when complete (the default) cannot be replayed.
    Tween& SetAutoKill(bool autoKill);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnRewind(std::function<void()> callback);

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start (delay included), paused.
    void Rewind();
    // Back to the start (delay included), playing forward.
    void Restart();
    // Jumps to the end; an endless tween ends its current cycle.
    void Complete();
    void Kill(bool complete = false);

    bool isActive() const { return !killed_; }
    bool isPlaying() const { return playing_ && !killed_; }
    bool isComplete() const { return complete_; }
    bool isBackwards() const { return backwards_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    int loops() const { return loops_; }
    // Time into the tween, across cycles, not counting the delay.
    float elapsed() const { return static_cast<float>(position_); }
    // The animated object, or null when it had none or it is gone.
    const Object* target() const;

    // The tween system's step: advances by the frame's scaled or unscaled delta.
    void Advance(float scaledDelta, float unscaledDelta);

private:
    bool endless() const { return loops_ < 0; }
    double total() const { return static_cast<double>(duration_) * loops_; }
    bool TargetGone();
    bool Capture();
    void ApplyAt(double position);
    void ApplyFraction(float t);
    void Finish();
    void ReachStart();

    float duration_;
    Channel channel_;
    const Object* target_ = nullptr;
    std::shared_ptr<LifeToken> targetLife_;

    Ease ease_ = Ease::OutQuad;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool relative_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onRewind_;

    double position_ = 0.0;
    double delayLeft_ = 0.0;
    bool captured_ = false;
    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool killed_ = false;
};

}  // namespace engine
