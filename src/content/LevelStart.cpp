/*
 * Defers a level's opening display to the enable event of its level object: Bind only gathers what
 * is needed, and the listener it adds does the work.
 */
#include "content/LevelStart.h"

#include "content/GameAssets.h"
#include "content/GameplayContext.h"
#include "game/story/ActiveInActiveEvent.h"

namespace content {

using namespace engine;

void LevelStart::Bind(GameplayContext& c, GameObject* level, int index, int arrow, const std::string& instruction,
                      std::function<void()> then)
{
    const GameplayHud& hud = c.hud;
    const CheckpointSite& site = c.site;
    Ref<InstructionManager> bar = c.instructions;
    const std::string objectiveText = GameAssets::current().LevelObjective(0, index);
    // Captures copies of the HUD and site, so arrows added to the context later are not seen.
    level->AddComponent<ActiveInActiveEvent>()->enable.AddListener(
        [hud, site, bar, objectiveText, arrow, instruction, then = std::move(then)] {
            // kNoArrow, -1, equals no index, so every arrow goes off.
            for (size_t i = 0; i < site.arrows.size(); ++i)
                if (site.arrows[i]) site.arrows[i]->SetActive(static_cast<int>(i) == arrow);
            hud.verdictPanel->SetActive(false);
            if (then) then();
            if (bar) {
                bar->ObjectiveCall(objectiveText);
                if (!instruction.empty()) bar->CurrentInstruction(instruction);
            }
        });
}

}  // namespace content
