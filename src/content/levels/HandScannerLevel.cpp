#include "content/levels/HandScannerLevel.h"

#include "content/DriverScan.h"
#include "content/GameplayContext.h"
#include "content/VehicleCheckLevel.h"

namespace content {

using namespace engine;

void HandScannerLevel::Build(GameplayContext& context, GameObject* level)
{
    VehicleCheckSetup setup;
    setup.level = kIndex;
    setup.paint = Color(0.75f, 0.1f, 0.1f, 1.0f);
    VehicleCheckParts parts = VehicleCheckLevel::Build(context, level, setup);
    DriverScan::Build(context, level, kIndex, parts.vehicle, DriverScan::Scanner::Hand, parts.criminal);
}

LevelGuide HandScannerLevel::Guide()
{
    using K = GuideStep::Kind;
    std::vector<GuideStep> steps = VehicleCheckLevel::Arrival(kIndex);
    steps.push_back(VehicleCheckLevel::AddressDriver(kIndex, "ask the driver to step out for the scan"));
    steps.push_back({K::WaitActive, GameplayHud::kVerdictPanel, "", {}, 0, false, "watch the hand scan"});
    return VehicleCheckLevel::Guide(kIndex, std::move(steps));
}

}  // namespace content
