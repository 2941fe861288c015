#include "content/levels/BodyScannerLevel.h"

namespace content {

ScanSetup BodyScannerLevel::Setup()
{
    // Looking at the driver neither shows nor hides the hand button here: it
    // has to be up from the door, looked at just before and left closed, so
    // the look slides straight from its top edge onto the driver.
    return {.level = kIndex, .scanner = DriverScan::Scanner::Body, .paint = engine::Color(0.4f, 0.1f, 0.15f, 1.0f),
            .address = "ask the driver through the body scanner", .watch = "watch the body scan",
            .doorLook = "look at the driver's door, which offers the hand"};
}

}  // namespace content
