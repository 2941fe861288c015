#pragma once
// Body scanner: the driver walks through the body scanner, which finds a weapon.
#include "content/ScanLevel.h"

namespace content {

class BodyScannerLevel {
public:
    static constexpr int kIndex = 8;

    static ScanSetup Setup();
};

}  // namespace content
