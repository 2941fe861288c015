/*
 * Supplies level 4's truck-load settings: near-white paint and a weapon in the load.
 */
#include "content/levels/CargoLevel.h"

namespace content {

TruckLoadSetup CargoLevel::Setup()
{
    return {.level = kIndex, .paint = engine::Color(0.9f, 0.9f, 0.88f, 1.0f), .weaponInLoad = true};
}

}  // namespace content
