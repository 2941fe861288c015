#pragma once
// The scan of a driver who steps out of the vehicle: the driver's own
// cut-scene (cut-scene 0 of a timeline manager on the driver), in which the
// driver walks out and either a hand scanner sweeps over them or they walk
// through the body scanner; when it ends, the verdict panel comes up.
#include <string>

#include "content/CheckpointVehicle.h"

namespace content {

struct GameplayContext;

class DriverScan {
public:
    enum class Scanner { Hand, Body };

    // `hidden` puts a weapon under the driver's coat for the scanner to find.
    static void Build(GameplayContext& context, engine::GameObject* level, int levelIndex,
                      const CheckpointVehicle& vehicle, Scanner scanner, bool hidden);
    static std::string SceneName(int level) { return "Level" + std::to_string(level) + "Scan"; }
};

}  // namespace content
