#pragma once
// Hand scanner: the driver steps out and is scanned; the scanner stays green.
#include "content/ScanLevel.h"

namespace content {

class HandScannerLevel {
public:
    static constexpr int kIndex = 5;

    static ScanSetup Setup();
};

}  // namespace content
