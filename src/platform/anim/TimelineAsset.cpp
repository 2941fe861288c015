/*
 * Takes the length from the latest track end on each call, so later clip edits count, unless the
 * fixed length is in force.
 */
#include "platform/anim/TimelineAsset.h"

#include <algorithm>

namespace engine {

void TimelineAsset::set_fixedDuration(double seconds)
{
    fixedDuration_ = std::max(0.0, seconds);
    durationMode_ = DurationMode::FixedLength;
}

double TimelineAsset::duration() const
{
    if (durationMode_ == DurationMode::FixedLength) return fixedDuration_;
    double d = 0.0;
    for (const auto& t : tracks_) d = std::max(d, t->end());
    return d;
}

}  // namespace engine
