/*
 * Builds a tween from stored settings and passes play, pause and rewind calls on to it. Each
 * operation goes through tween(), which calls Build when there is no active tween, so even Pause
 * or Rewind can create one. The tween's callbacks lead back to the component's events, and the
 * enable, disable and destroy hooks keep the tween in step with the component.
 */
#include "platform/motion/TweenAnimation.h"

#include "platform/motion/Tweens.h"

namespace engine {

// The old tween is killed without completing, so onComplete is not raised.
void TweenAnimation::set_settings(TweenAnimationSettings settings)
{
    if (tween_) tween_->Kill();
    tween_.reset();
    settings_ = std::move(settings);
}

std::shared_ptr<Tween> TweenAnimation::Build()
{
    const TweenAnimationSettings& s = settings_;
    Transform* target = s.target ? s.target.get() : transform();
    std::shared_ptr<Tween> tween;
    switch (s.type) {
    case TweenAnimationType::Move: tween = Tweens::Move(target, s.endValue, s.duration); break;
    case TweenAnimationType::LocalMove: tween = Tweens::LocalMove(target, s.endValue, s.duration); break;
    case TweenAnimationType::Rotate: tween = Tweens::Rotate(target, s.endValue, s.duration, s.rotateMode); break;
    case TweenAnimationType::LocalRotate:
        tween = Tweens::LocalRotate(target, s.endValue, s.duration, s.rotateMode);
        break;
    case TweenAnimationType::Scale: tween = Tweens::Scale(target, s.endValue, s.duration); break;
    // The component itself is the target here, so the tween ends with it. If either function is
    // unset, the result is an already killed tween that ignores every operation.
    case TweenAnimationType::Float: tween = Tweens::To(s.getFloat, s.setFloat, s.endFloat, s.duration, this); break;
    }
    // Built paused: the operations and auto-play decide when it runs.
    tween->Pause();
    tween->SetEase(s.ease)
        .SetDelay(s.delay)
        .SetLoops(s.loops, s.loopType)
        .SetRelative(s.relative)
        .SetAutoKill(s.autoKill)
        .SetUnscaledTime(s.unscaledTime);
    // The tween is shared and can outlive the component, so the callbacks go through a checked Ref
    // instead of a plain pointer.
    Ref<TweenAnimation> self(this);
    tween->OnComplete([self] {
        if (TweenAnimation* a = self.get()) a->onComplete.Invoke();
    });
    tween->OnRewind([self] {
        if (TweenAnimation* a = self.get()) a->onRewind.Invoke();
    });
    return tween;
}

// With autoKill on, a finished tween is replaced here and captures a new start: a relative move by
// 1 then travels another 1 on each replay.
std::shared_ptr<Tween> TweenAnimation::tween()
{
    if (!tween_ || !tween_->isActive()) tween_ = Build();
    return tween_;
}

void TweenAnimation::Play() { tween()->Play(); }
void TweenAnimation::Pause() { tween()->Pause(); }
void TweenAnimation::PlayForward() { tween()->PlayForward(); }
void TweenAnimation::PlayBackwards() { tween()->PlayBackwards(); }
void TweenAnimation::Rewind() { tween()->Rewind(); }
void TweenAnimation::Restart() { tween()->Restart(); }
void TweenAnimation::Complete() { tween()->Complete(); }

void TweenAnimation::Start()
{
    if (settings_.autoPlay) Play();
}

void TweenAnimation::OnEnable()
{
    // Uses tween_ directly so that enabling never builds a tween.
    if (resumeOnEnable_ && tween_) tween_->Play();
    resumeOnEnable_ = false;
}

void TweenAnimation::OnDisable()
{
    // Must be read before Pause, which makes isPlaying false.
    resumeOnEnable_ = isPlaying();
    if (tween_) tween_->Pause();
}

void TweenAnimation::OnDestroy()
{
    if (tween_) tween_->Kill();
    tween_.reset();
}

}  // namespace engine
