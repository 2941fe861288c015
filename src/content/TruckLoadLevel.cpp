/*
 * Describes a truck inspection entirely through VehicleCheckLevel: Build passes the setup on with
 * the truck flag set, and Guide strings together that class's ready-made steps in playing order.
 * Nothing is kept between the two calls, so both need the same setup for the guide to fit the
 * level.
 */
#include "content/TruckLoadLevel.h"

#include "content/GameplayContext.h"
#include "content/VehicleCheckLevel.h"

namespace content {

using namespace engine;

void TruckLoadLevel::Build(GameplayContext& context, GameObject* level, const TruckLoadSetup& setup)
{
    VehicleCheckLevel::Build(context, level,
                             {.level = setup.level, .truck = true, .paint = setup.paint, .weaponInLoad = setup.weaponInLoad});
}

LevelGuide TruckLoadLevel::Guide(const TruckLoadSetup& setup)
{
    // The steps find their objects by names derived from this one, which Build's vehicle also
    // carries.
    const std::string truck = VehicleCheckLevel::VehicleName(setup.level);
    std::vector<GuideStep> steps = VehicleCheckLevel::Arrival(setup.level, true);
    steps.push_back(VehicleCheckLevel::AddressDriver(setup.level, "ask the driver about the load"));
    std::vector<GuideStep> search = VehicleCheckLevel::SearchLoad(truck, VehicleCheckLevel::WeaponSpot(setup.level));
    steps.insert(steps.end(), search.begin(), search.end());
    // With fruit only, putting a box down is the whole search.
    if (setup.weaponInLoad)
        steps.push_back({GuideStep::Kind::Interact, CheckpointVehicle::ItemName(truck, 0), "", SiteLayout::kAtDropSpots, 0,
                         false, "take the weapon out of the open box"});
    // The verdict itself is not added here: VehicleCheckLevel::Guide appends it after these steps.
    steps.push_back(VehicleCheckLevel::LookAtDriver(setup.level, "face the driver for the verdict"));
    return VehicleCheckLevel::Guide(setup.level, std::move(steps));
}

}  // namespace content
