#pragma once
// An inspection level in which the driver steps out to be scanned, by hand
// or through the body scanner: the vehicle check, the driver's scan (which
// finds a weapon on a criminal), and the walkthrough from the door to the
// scan's end.
#include <string>

#include "content/DriverScan.h"
#include "content/LevelGuide.h"

namespace content {

struct GameplayContext;

struct ScanSetup {
    int level = 5;
    DriverScan::Scanner scanner = DriverScan::Scanner::Hand;
    engine::Color paint{0.6f, 0.6f, 0.65f, 1.0f};
    // What asking the driver out and watching the scan are for, for the guide.
    std::string address;
    std::string watch;
    // Where set, the driver's door is only looked at (this is why), not opened.
    std::string doorLook;
};

class ScanLevel {
public:
    static void Build(GameplayContext& context, engine::GameObject* level, const ScanSetup& setup);
    static LevelGuide Guide(const ScanSetup& setup);
};

}  // namespace content
