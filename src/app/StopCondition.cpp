#include "app/StopCondition.h"

#include <cstdio>

namespace app {

StopCondition::StopCondition(std::optional<double> seconds, std::optional<UntilMatch> until, double frameStep)
    : seconds_(seconds),
      until_(std::move(until)),
      // Game time sums single-precision frame deltas, so S seconds of frames can
      // fall a hair short of S; without slack the run would take one frame more.
      tolerance_(frameStep * 1e-2)
{
}

void StopCondition::Observe(const std::string& type, const engine::JsonValue& line)
{
    if (until_ && type == until_->kind && line.Get("name").AsString() == until_->name) matched_ = true;
}

bool StopCondition::Reached(const engine::TimeState& time) const
{
    return matched_ || (seconds_ && time.time >= *seconds_ - tolerance_);
}

std::string StopCondition::Describe() const
{
    if (matched_) return "Run ended at the first " + until_->kind + " record named '" + until_->name + "'";
    if (!seconds_) return "Run ended";
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", *seconds_);
    return std::string("Run ended after ") + seconds + " s of game time";
}

}  // namespace app
