#include "content/levels/RainCargoLevel.h"

#include "content/GameplayContext.h"
#include "content/VehicleCheckLevel.h"

namespace content {

using namespace engine;

void RainCargoLevel::Build(GameplayContext& context, GameObject* level)
{
    VehicleCheckSetup setup;
    setup.level = kIndex;
    setup.truck = true;
    setup.paint = Color(0.95f, 0.55f, 0.15f, 1.0f);
    setup.weaponInLoad = false;
    VehicleCheckLevel::Build(context, level, setup);
}

LevelGuide RainCargoLevel::Guide()
{
    const std::string truck = VehicleCheckLevel::VehicleName(kIndex);
    std::vector<GuideStep> steps = VehicleCheckLevel::Arrival(kIndex);
    steps.push_back(VehicleCheckLevel::AddressDriver(kIndex, "ask the driver about the load"));
    // Putting a box down is the whole check here: it holds only fruit.
    std::vector<GuideStep> search = VehicleCheckLevel::SearchLoad(truck, VehicleCheckLevel::WeaponSpot(kIndex));
    steps.insert(steps.end(), search.begin(), search.end());
    steps.push_back(VehicleCheckLevel::LookAtDriver(kIndex, "face the driver for the verdict"));
    return VehicleCheckLevel::Guide(kIndex, std::move(steps));
}

}  // namespace content
