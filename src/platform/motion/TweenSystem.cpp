/*
 * Holds the list of running tweens, steps them once per frame and kills them by target. Callbacks
 * raised during a step or a kill may add or kill tweens, so the code walks either a snapshot or a
 * fixed range of indexes. Killed tweens can stay listed until Sweep removes them, which is why
 * lookups and counts test isActive.
 */
#include "platform/motion/TweenSystem.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

// Hands back its argument even when it is null or already killed and so is not listed.
std::shared_ptr<Tween> TweenSystem::Add(std::shared_ptr<Tween> tween)
{
    if (tween && tween->isActive()) tweens_.push_back(tween);
    return tween;
}

// Matching goes one way: a game object matches tweens on its components, but a component does not
// match tweens on its game object. Tweens without a live target match nothing.
bool TweenSystem::Targets(const Tween& tween, const Object* target)
{
    const Object* own = tween.target();
    if (!own || !target) return false;
    if (own == target) return true;
    auto* component = dynamic_cast<const Component*>(own);
    return component && component->gameObject() == target;
}

int TweenSystem::Kill(const Object* target, bool complete)
{
    int killed = 0;
    // Completion callbacks may add or kill tweens; walk a snapshot.
    auto snapshot = tweens_;
    for (auto& tween : snapshot) {
        // Checked again for each entry, since an earlier completion callback may have killed this
        // one.
        if (!tween->isActive() || !Targets(*tween, target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

// Tweens added by completion callbacks are not in the snapshot and survive.
void TweenSystem::KillAll(bool complete)
{
    auto snapshot = tweens_;
    for (auto& tween : snapshot) tween->Kill(complete);
    Sweep();
}

std::vector<std::shared_ptr<Tween>> TweenSystem::TweensOf(const Object* target) const
{
    std::vector<std::shared_ptr<Tween>> out;
    for (const auto& tween : tweens_)
        if (tween->isActive() && Targets(*tween, target)) out.push_back(tween);
    return out;
}

int TweenSystem::activeCount() const
{
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->isActive(); }));
}

void TweenSystem::AfterUpdate()
{
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens added by callbacks during the step first run next frame.
    const size_t count = tweens_.size();
    advancing_ = true;
    for (size_t i = 0; i < count; ++i) {
        // Holds its own pointer because a callback may add a tween and make the vector reallocate.
        // Indexes stay valid because Sweep removes nothing while advancing_ is set.
        std::shared_ptr<Tween> tween = tweens_[i];
        tween->Advance(scaled, unscaled);
    }
    advancing_ = false;
    Sweep();
}

void TweenSystem::SceneUnloading()
{
    // Kill without completion runs no callbacks, so the list can be walked directly.
    for (auto& tween : tweens_)
        if (!tween->target()) tween->Kill();
    Sweep();
}

void TweenSystem::Sweep()
{
    // Mid-step the list is walked by index; the step sweeps once it is done.
    if (advancing_) return;
    std::erase_if(tweens_, [](const auto& t) { return !t->isActive(); });
}

}  // namespace engine
