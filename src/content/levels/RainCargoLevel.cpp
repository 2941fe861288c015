#include "content/levels/RainCargoLevel.h"

#include "content/GameplayContext.h"
#include "content/InspectionLevel.h"

namespace content {

using namespace engine;

void RainCargoLevel::Build(GameplayContext& context, GameObject* level)
{
    InspectionSpec spec;
    spec.level = kIndex;
    spec.truck = true;
    spec.paint = Color(0.95f, 0.55f, 0.15f, 1.0f);
    spec.weaponInLoad = false;
    InspectionLevel::Build(context, level, spec);
}

LevelGuide RainCargoLevel::Guide()
{
    const std::string truck = InspectionLevel::VehicleName(kIndex);
    std::vector<GuideStep> steps = InspectionLevel::Arrival(kIndex);
    steps.push_back(InspectionLevel::AddressDriver(kIndex, "ask the driver about the load"));
    // Putting a box down is the whole check here: it holds only fruit.
    std::vector<GuideStep> search = InspectionLevel::SearchLoad(truck, InspectionLevel::WeaponSpot(kIndex));
    steps.insert(steps.end(), search.begin(), search.end());
    steps.push_back(InspectionLevel::LookAtDriver(kIndex, "face the driver for the verdict"));
    return InspectionLevel::Guide(kIndex, std::move(steps));
}

}  // namespace content
