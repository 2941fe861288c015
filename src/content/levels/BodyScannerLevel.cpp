#include "content/levels/BodyScannerLevel.h"

#include "content/DriverScan.h"
#include "content/GameplayContext.h"
#include "content/VehicleCheckLevel.h"

namespace content {

using namespace engine;

void BodyScannerLevel::Build(GameplayContext& context, GameObject* level)
{
    VehicleCheckSetup setup;
    setup.level = kIndex;
    setup.paint = Color(0.4f, 0.1f, 0.15f, 1.0f);
    VehicleCheckParts parts = VehicleCheckLevel::Build(context, level, setup);
    DriverScan::Build(context, level, kIndex, parts.vehicle, DriverScan::Scanner::Body, parts.criminal);
}

LevelGuide BodyScannerLevel::Guide()
{
    using K = GuideStep::Kind;
    std::vector<GuideStep> steps = VehicleCheckLevel::Arrival(kIndex);
    // Looking at the driver neither shows nor hides the hand button here: it
    // has to be up from the door, looked at just before and left closed, so
    // the look slides straight from its top edge onto the driver.
    steps.back() = {K::LookAt, CheckpointVehicle::DoorName(VehicleCheckLevel::VehicleName(kIndex)), "", SiteLayout::kAtDriver,
                    0, false, "look at the driver's door, which offers the hand"};
    steps.push_back(VehicleCheckLevel::AddressDriver(kIndex, "ask the driver through the body scanner"));
    steps.push_back({K::WaitActive, GameplayHud::kVerdictPanel, "", {}, 0, false, "watch the body scan"});
    return VehicleCheckLevel::Guide(kIndex, std::move(steps));
}

}  // namespace content
