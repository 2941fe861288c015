/*
 * Layers a driver scan on the vehicle check: the build hands the check's vehicle and criminal to
 * the scan, and the guide extends the check's arrival steps before passing them back to be
 * completed.
 */
#include "content/ScanLevel.h"

#include "content/GameplayContext.h"
#include "content/VehicleCheckLevel.h"

namespace content {

using namespace engine;

void ScanLevel::Build(GameplayContext& context, GameObject* level, const ScanSetup& setup)
{
    VehicleCheckParts parts = VehicleCheckLevel::Build(context, level, {.level = setup.level, .paint = setup.paint});
    DriverScan::Build(context, level, setup.level, parts.vehicle, setup.scanner, parts.criminal);
}

LevelGuide ScanLevel::Guide(const ScanSetup& setup)
{
    using K = GuideStep::Kind;
    std::vector<GuideStep> steps = VehicleCheckLevel::Arrival(setup.level);
    // Replaces the arrival's last step instead of adding one, so Arrival must return at least one
    // step.
    if (!setup.doorLook.empty())
        steps.back() = {K::LookAt, CheckpointVehicle::DoorName(VehicleCheckLevel::VehicleName(setup.level)), "",
                        SiteLayout::kAtDriver, 0, false, setup.doorLook};
    steps.push_back(VehicleCheckLevel::AddressDriver(setup.level, setup.address));
    steps.push_back({K::WaitActive, GameplayHud::kVerdictPanel, "", {}, 0, false, setup.watch});
    return VehicleCheckLevel::Guide(setup.level, std::move(steps));
}

}  // namespace content
