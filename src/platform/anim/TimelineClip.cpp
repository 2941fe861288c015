/*
 * Computes a clip's weight as the lower of two linear ramps, with an overlap's blend replacing the
 * ease on its side.
 */
#include "platform/anim/TimelineClip.h"

#include <algorithm>

namespace engine {

float TimelineClip::EvaluateWeight(double time) const
{
    if (!IsActiveAt(time)) return 0.0f;
    double in = blendInDuration > 0.0 ? blendInDuration : easeInDuration;
    double out = blendOutDuration > 0.0 ? blendOutDuration : easeOutDuration;
    double w = 1.0;
    // For a clip starting at 2 with a fade of 1, time 2.25 gives 0.25.
    if (in > 0.0 && time < start + in) w = (time - start) / in;
    if (out > 0.0 && time > end() - out) w = std::min(w, (end() - time) / out);
    return static_cast<float>(std::clamp(w, 0.0, 1.0));
}

}  // namespace engine
