/*
 * Supplies level 7's truck-load settings: orange paint and no weapon in the load.
 */
#include "content/levels/RainCargoLevel.h"

namespace content {

TruckLoadSetup RainCargoLevel::Setup()
{
    return {.level = kIndex, .paint = engine::Color(0.95f, 0.55f, 0.15f, 1.0f), .weaponInLoad = false};
}

}  // namespace content
