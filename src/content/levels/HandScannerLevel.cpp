/*
 * Picks the hand scanner, red paint and two guide notes; doorLook is not set and keeps its
 * default.
 */
#include "content/levels/HandScannerLevel.h"

namespace content {

ScanSetup HandScannerLevel::Setup()
{
    return {.level = kIndex, .scanner = DriverScan::Scanner::Hand, .paint = engine::Color(0.75f, 0.1f, 0.1f, 1.0f),
            .address = "ask the driver to step out for the scan", .watch = "watch the hand scan"};
}

}  // namespace content
