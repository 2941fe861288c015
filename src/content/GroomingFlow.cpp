/*
 * Counts finished grooming stages by watching the tool's Halt flag and moves the one pressable
 * button along with the count.
 */
#include "content/GroomingFlow.h"

namespace content {

using namespace engine;

void GroomingFlow::OnEnable() { OpenButtonOfStage(stagesDone); }

void GroomingFlow::Update()
{
    if (!tool || tool->Halt || stagesDone >= FollowFinger::kStages) return;
    ++stagesDone;
    const bool finished = stagesDone == FollowFinger::kStages;
    tool->ResetValues(kPauseBetweenStages, finished);
    OpenButtonOfStage(stagesDone);
    if (finished && objective) objective->ObjectiveComplete();
}

// A stage at or past the number of buttons matches none, so every set button closes.
void GroomingFlow::OpenButtonOfStage(int stage) const
{
    for (size_t i = 0; i < toolButtons.size(); ++i)
        if (toolButtons[i]) toolButtons[i]->set_interactable(static_cast<int>(i) == stage);
}

}  // namespace content
