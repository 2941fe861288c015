#pragma once
// When a run ends on its own terms: after --seconds of game time or after the
// first trace record that --until names.
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Time.h"

namespace app {

class StopCondition {
public:
    StopCondition(std::optional<double> seconds, std::optional<UntilMatch> until, double frameStep);

    // Sees every trace record of the run.
    void Observe(const std::string& type, const engine::JsonValue& line);
    // Asked after each frame.
    bool Reached(const engine::TimeState& time) const;
    bool watchesTrace() const { return until_.has_value(); }

private:
    std::optional<double> seconds_;
    std::optional<UntilMatch> until_;
    double tolerance_;
    bool matched_ = false;
};

}  // namespace app
