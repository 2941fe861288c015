#pragma once
// The grooming mini-game's flow: one tool after another. The tool button of
// the stage due is the only one that takes presses; when the tool's rubbing
// has finished a stage, the pass ends (the tool hides and comes back with the
// next tool's hint) and the next button opens, and after the fourth stage the
// level's objective is complete.
#include <vector>

#include "game/checkpoint/FollowFinger.h"
#include "game/checkpoint/Objective.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace content {

class GroomingFlow : public engine::Behaviour {
public:
    // Seconds the tool stays away between two stages.
    static constexpr float kPauseBetweenStages = 0.6f;

    engine::Ref<FollowFinger> tool;
    // By stage.
    std::vector<engine::Ref<engine::Button>> toolButtons;
    engine::Ref<Objective> objective;
    int stagesDone = 0;

    void OnEnable() override;
    // A stage is done once the tool has stopped letting it advance.
    void Update() override;

private:
    void OpenButtonOfStage(int stage) const;
};

}  // namespace content
