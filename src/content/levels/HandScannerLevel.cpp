#include "content/levels/HandScannerLevel.h"

#include "content/DriverScan.h"
#include "content/GameplayContext.h"
#include "content/InspectionLevel.h"

namespace content {

using namespace engine;

void HandScannerLevel::Build(GameplayContext& context, GameObject* level)
{
    InspectionSpec spec;
    spec.level = kIndex;
    spec.paint = Color(0.75f, 0.1f, 0.1f, 1.0f);
    InspectionParts parts = InspectionLevel::Build(context, level, spec);
    DriverScan::Build(context, level, kIndex, parts.vehicle, DriverScan::Scanner::Hand, parts.criminal);
}

LevelGuide HandScannerLevel::Guide()
{
    using K = GuideStep::Kind;
    std::vector<GuideStep> steps = InspectionLevel::Arrival(kIndex);
    steps.push_back(InspectionLevel::AddressDriver(kIndex, "ask the driver to step out for the scan"));
    steps.push_back({K::WaitActive, GameplayHud::kVerdictPanel, "", {}, 0, false, "watch the hand scan"});
    return InspectionLevel::Guide(kIndex, std::move(steps));
}

}  // namespace content
