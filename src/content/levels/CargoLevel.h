#pragma once
// Cargo: a truck's load is searched box by box; one box holds a weapon.
#include "content/TruckLoadLevel.h"

namespace content {

class CargoLevel {
public:
    static constexpr int kIndex = 4;

    static TruckLoadSetup Setup();
};

}  // namespace content
