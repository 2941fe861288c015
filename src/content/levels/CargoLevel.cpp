#include "content/levels/CargoLevel.h"

#include "content/GameplayContext.h"
#include "content/VehicleCheckLevel.h"

namespace content {

using namespace engine;

void CargoLevel::Build(GameplayContext& context, GameObject* level)
{
    VehicleCheckSetup setup;
    setup.level = kIndex;
    setup.truck = true;
    setup.paint = Color(0.9f, 0.9f, 0.88f, 1.0f);
    setup.weaponInLoad = true;
    VehicleCheckLevel::Build(context, level, setup);
}

LevelGuide CargoLevel::Guide()
{
    using K = GuideStep::Kind;
    const std::string truck = VehicleCheckLevel::VehicleName(kIndex);
    const int spot = VehicleCheckLevel::WeaponSpot(kIndex);
    std::vector<GuideStep> steps = VehicleCheckLevel::Arrival(kIndex);
    steps.push_back(VehicleCheckLevel::AddressDriver(kIndex, "ask the driver about the load"));
    std::vector<GuideStep> search = VehicleCheckLevel::SearchLoad(truck, spot);
    steps.insert(steps.end(), search.begin(), search.end());
    steps.push_back({K::Interact, CheckpointVehicle::ItemName(truck, 0), "", SiteLayout::kAtDropSpots, 0, false,
                     "take the weapon out of the open box"});
    steps.push_back(VehicleCheckLevel::LookAtDriver(kIndex, "face the driver for the verdict"));
    return VehicleCheckLevel::Guide(kIndex, std::move(steps));
}

}  // namespace content
