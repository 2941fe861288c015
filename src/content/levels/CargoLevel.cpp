#include "content/levels/CargoLevel.h"

#include "content/GameplayContext.h"
#include "content/InspectionLevel.h"

namespace content {

using namespace engine;

void CargoLevel::Build(GameplayContext& context, GameObject* level)
{
    InspectionSpec spec;
    spec.level = kIndex;
    spec.truck = true;
    spec.paint = Color(0.9f, 0.9f, 0.88f, 1.0f);
    spec.weaponInLoad = true;
    InspectionLevel::Build(context, level, spec);
}

LevelGuide CargoLevel::Guide()
{
    using K = GuideStep::Kind;
    const std::string truck = InspectionLevel::VehicleName(kIndex);
    const int spot = InspectionLevel::WeaponSpot(kIndex);
    std::vector<GuideStep> steps = InspectionLevel::Arrival(kIndex);
    steps.push_back(InspectionLevel::AddressDriver(kIndex, "ask the driver about the load"));
    std::vector<GuideStep> search = InspectionLevel::SearchLoad(truck, spot);
    steps.insert(steps.end(), search.begin(), search.end());
    steps.push_back({K::Interact, CheckpointVehicle::ItemName(truck, 0), "", SiteLayout::kAtDropSpots, 0, false,
                     "take the weapon out of the open box"});
    steps.push_back(InspectionLevel::LookAtDriver(kIndex, "face the driver for the verdict"));
    return InspectionLevel::Guide(kIndex, std::move(steps));
}

}  // namespace content
