#pragma once
// Cargo in the rain: a truck's load is searched; the boxes hold only fruit.
#include "content/TruckLoadLevel.h"

namespace content {

class RainCargoLevel {
public:
    static constexpr int kIndex = 7;

    static TruckLoadSetup Setup();
};

}  // namespace content
