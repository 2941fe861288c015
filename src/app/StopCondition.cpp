#include "app/StopCondition.h"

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

}  // namespace app
