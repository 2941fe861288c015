/*
 * Plays or rewinds a tween by turns; the flag flips even without one.
 */
#include "game/checkpoint/FlipTween.h"

#include "platform/motion/TweenAnimation.h"

void FlipTween(engine::TweenAnimation* tween, bool& on)
{
    if (tween) {
        if (on)
            tween->Rewind();
        else
            tween->PlayForward();
    }
    on = !on;
}
