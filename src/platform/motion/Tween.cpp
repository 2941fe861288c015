/*
 * Steps one value through its delay, cycles and direction, and writes it through the channel's two
 * functions. Advance is the per-frame entry: it uses up the delay, captures the start value once,
 * moves position_, and hands over to ApplyAt within the tween, Finish at the far end or ReachStart
 * at the near end. The control methods share the same position and flags, so their effect carries
 * into the next Advance. Once killed_ is set, nothing clears it.
 */
#include "platform/motion/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}

Tween::Tween(float duration, Channel channel, const Object* target)
    : duration_(std::max(0.0f, duration)), channel_(std::move(channel)), target_(target)
{
    if (target) targetLife_ = target->lifeToken();
}

Tween& Tween::SetEase(Ease ease)
{
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // The countdown is reloaded only while the tween stands at its start. Later changes wait for
    // the next rewind or restart.
    delay_ = std::max(0.0f, seconds);
    if (position_ <= 0.0 && !complete_) delayLeft_ = delay_;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    // Zero loops count as one. Endless is stored as -1, which makes total() meaningless, so
    // endless() has to be checked before using it.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled)
{
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    relative_ = relative;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnRewind(std::function<void()> callback)
{
    onRewind_ = std::move(callback);
    return *this;
}

const Object* Tween::target() const { return targetLife_ && targetLife_->alive ? target_ : nullptr; }

// Also marks the tween killed when its target has died, without running any callback. A tween made
// without a target has no life token and never ends this way.
bool Tween::TargetGone()
{
    if (targetLife_ && !targetLife_->alive) killed_ = true;
    return killed_;
}

// Runs the channel's capture at most once. Rewind and Restart leave captured_ set, so a replay
// starts from the first captured value, and SetRelative has no effect after this point.
bool Tween::Capture()
{
    if (TargetGone()) return false;
    if (!captured_) {
        captured_ = true;
        if (channel_.capture) channel_.capture(relative_);
    }
    return true;
}

// Takes the linear time fraction and eases it here. Before capture it writes nothing, because the
// channel has no start value yet.
void Tween::ApplyFraction(float t)
{
    if (captured_ && !TargetGone() && channel_.apply) channel_.apply(EaseValue(ease_, t));
}

void Tween::ApplyAt(double position)
{
    // Avoids dividing by zero: an endless tween of no duration just holds its start value.
    if (duration_ <= 0.0f) {
        ApplyFraction(0.0f);
        return;
    }
    double cycle = std::floor(position / duration_);
    // The exact end belongs to the last cycle. With duration 2 and 3 loops, position 6 gives cycle
    // 2 and t = 1; for Yoyo, position 2.5 gives cycle 1 and t = 0.25, mirrored to 0.75.
    if (!endless()) cycle = std::min(cycle, static_cast<double>(loops_ - 1));
    cycle = std::max(0.0, cycle);
    float t = static_cast<float>(std::clamp((position - cycle * duration_) / duration_, 0.0, 1.0));
    bool mirrored = loopType_ == LoopType::Yoyo && static_cast<long long>(cycle) % 2 == 1;
    ApplyFraction(mirrored ? 1.0f - t : t);
}

void Tween::Finish()
{
    long long lastCycle;
    if (endless()) {
        // With duration 2 and position 5 the current cycle is 2, so an endless tween ends at
        // position 6.
        lastCycle = duration_ > 0.0f ? static_cast<long long>(std::floor(position_ / duration_ + kTimeEpsilon)) : 0;
        position_ = static_cast<double>(lastCycle + 1) * duration_;
    } else {
        lastCycle = loops_ - 1;
        position_ = total();
    }
    // A Yoyo tween with an even number of loops ends on its start value.
    bool mirrored = loopType_ == LoopType::Yoyo && lastCycle % 2 == 1;
    ApplyFraction(mirrored ? 0.0f : 1.0f);
    playing_ = false;
    backwards_ = false;
    complete_ = true;
    // Killed before the callback runs, so a callback cannot revive a tween meant to end.
    if (autoKill_) killed_ = true;
    if (onComplete_) {
        // Calls a copy, so the callback may replace onComplete_ while it runs. The state is final
        // before the call, so a callback may restart a tween that does not kill itself.
        auto callback = onComplete_;
        callback();
    }
}

void Tween::ReachStart()
{
    position_ = 0.0;
    delayLeft_ = delay_;
    ApplyFraction(0.0f);
    playing_ = false;
    backwards_ = false;
    if (onRewind_) {
        auto callback = onRewind_;
        callback();
    }
}

void Tween::Play()
{
    if (killed_) return;
    // Nothing left to play in the current direction.
    if (backwards_ ? position_ <= 0.0 && !complete_ : complete_) return;
    playing_ = true;
}

void Tween::Pause() { playing_ = false; }

void Tween::PlayForward()
{
    if (killed_) return;
    backwards_ = false;
    if (!complete_) playing_ = true;
}

void Tween::PlayBackwards()
{
    if (killed_) return;
    backwards_ = true;
    // A finished tween of zero duration has position 0, so complete_ is what tells its end from
    // its start.
    if (position_ > 0.0 || complete_) playing_ = true;
}

void Tween::Rewind()
{
    if (killed_) return;
    // Must be read before complete_ is cleared. A tween already at its start is reset without
    // raising onRewind_.
    bool wasAtStart = position_ <= 0.0 && !complete_;
    complete_ = false;
    if (wasAtStart) {
        delayLeft_ = delay_;
        playing_ = false;
        backwards_ = false;
        ApplyFraction(0.0f);
        return;
    }
    ReachStart();
}

// Unlike Rewind, this does not raise onRewind_. The start value is written at once, before the
// delay runs again.
void Tween::Restart()
{
    if (killed_) return;
    complete_ = false;
    position_ = 0.0;
    delayLeft_ = delay_;
    ApplyFraction(0.0f);
    backwards_ = false;
    playing_ = true;
}

void Tween::Complete()
{
    if (killed_ || complete_) return;
    // A tween still in its delay takes its start value here, so a relative end is worked out
    // before the jump.
    if (!Capture()) return;
    Finish();
}

void Tween::Kill(bool complete)
{
    if (killed_) return;
    if (complete) Complete();
    // Set again because, without auto-kill, Finish leaves the tween active and its callback may
    // have restarted it.
    killed_ = true;
}

void Tween::Advance(float scaledDelta, float unscaledDelta)
{
    if (killed_ || !playing_ || TargetGone()) return;
    double dt = unscaled_ ? unscaledDelta : scaledDelta;
    if (!backwards_) {
        // Reached when PlayBackwards and then PlayForward are called on a finished tween before a
        // step; it stops without completing twice.
        if (complete_) {
            playing_ = false;
            return;
        }
        if (delayLeft_ > 0.0) {
            delayLeft_ -= dt;
            if (delayLeft_ > kTimeEpsilon) return;
            // Time beyond the delay goes into the motion: with 0.02 left and a step of 0.05, the
            // tween moves by 0.03.
            dt = -delayLeft_;
            delayLeft_ = 0.0;
        }
        if (!Capture()) return;
        position_ += dt;
        if (!endless() && position_ >= total() - kTimeEpsilon) {
            Finish();
            return;
        }
        ApplyAt(position_);
        return;
    }
    if (position_ <= 0.0 && !complete_) {
        playing_ = false;
        return;
    }
    if (!Capture()) return;
    // Leaving the end clears the flag, so a later forward run can complete and raise its callback
    // again.
    complete_ = false;
    position_ -= dt;
    if (position_ <= kTimeEpsilon) {
        ReachStart();
        return;
    }
    ApplyAt(position_);
}

}  // namespace engine
