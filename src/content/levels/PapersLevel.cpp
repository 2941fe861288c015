#include "content/levels/PapersLevel.h"

#include "content/GameplayContext.h"
#include "content/VehicleCheckLevel.h"

namespace content {

using namespace engine;

void PapersLevel::Build(GameplayContext& context, GameObject* level)
{
    VehicleCheckLevel::Build(context, level, {.level = kIndex, .paint = Color(0.15f, 0.3f, 0.75f, 1.0f)});
}

LevelGuide PapersLevel::Guide()
{
    using K = GuideStep::Kind;
    std::vector<GuideStep> steps = VehicleCheckLevel::Arrival(kIndex);
    // Facing the driver is asking for the papers: the files button comes up.
    steps.push_back(VehicleCheckLevel::LookAtDriver(kIndex, "ask the driver for the papers"));
    steps.push_back({K::Press, GameplayHud::kRecordsButton, "", {}, 0, false, "open the records"});
    // Five comparisons finish the check; the owner's field is among them.
    for (int field = 0; field < 5; ++field)
        steps.push_back({K::Press, GameplayHud::FieldButton(0, field), "", {}, 0, false, "compare a field of the papers"});
    steps.push_back({K::Press, GameplayHud::kRecordsDone, "", {}, 0, false, "finish the documents check"});
    steps.push_back(VehicleCheckLevel::LookAtDriver(kIndex, "face the driver for the verdict"));
    return VehicleCheckLevel::Guide(kIndex, std::move(steps));
}

}  // namespace content
