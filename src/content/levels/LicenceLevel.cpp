/*
 * Builds the shared vehicle level, then listens for the inspector's data-book event, which marks
 * the check as done, loads this driver's record, opens the records panel and asks for a verdict.
 * The guide follows the same path, from the driver to the computer and back.
 */
#include "content/levels/LicenceLevel.h"

#include "content/GameplayContext.h"
#include "content/VehicleCheckLevel.h"

namespace content {

using namespace engine;

void LicenceLevel::Build(GameplayContext& context, GameObject* level)
{
    VehicleCheckParts parts = VehicleCheckLevel::Build(context, level, {.level = kIndex, .paint = Color(0.1f, 0.1f, 0.12f, 1.0f)});

    // The licence on the computer: the check is done and the records show
    // the licence beside the register.
    Ref<GameObject> self = level;
    // The listener outlives this call, so it takes Refs and a copy of the record number instead of
    // the local parts.
    Ref<FPS> inspector = context.inspector;
    Ref<DataPanelManager> records = context.records;
    Ref<GameObject> panel = context.hud.recordsPanel;
    Ref<InstructionManager> bar = context.instructions;
    const int record = parts.record;
    context.inspector->DataBookCheckEvent.AddListener([self, inspector, records, panel, bar, record] {
        // The event belongs to the context's inspector, not to this level, so it is ignored while
        // the level is gone or inactive.
        if (!self || !self->activeInHierarchy()) return;
        if (inspector) inspector->DogIsCheck = true;
        if (records) records->ChangeValues(record);
        if (panel) panel->SetActive(true);
        if (bar) bar->CurrentInstruction("Compare the licence with the records, then give your verdict.");
    });
}

LevelGuide LicenceLevel::Guide()
{
    using K = GuideStep::Kind;
    std::vector<GuideStep> steps = VehicleCheckLevel::Arrival(kIndex);
    steps.push_back(VehicleCheckLevel::AddressDriver(kIndex, "take the driver's licence"));
    steps.push_back({K::Interact, CheckpointSite::kComputer, "", SiteLayout::kAtComputer, 0, false,
                     "check the licence on the computer"});
    steps.push_back({K::Press, GameplayHud::kRecordsClose, "", {}, 0, false, "close the records"});
    steps.push_back(VehicleCheckLevel::LookAtDriver(kIndex, "face the driver for the verdict"));
    return VehicleCheckLevel::Guide(kIndex, std::move(steps));
}

}  // namespace content
