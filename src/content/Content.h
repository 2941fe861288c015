#pragma once
// The game's scenes, registered in build order: the first one registered is
// where a run starts unless told otherwise; and the data every scene may
// load, registered with the running engine.
#include "platform/core/SceneSystem.h"

namespace engine {
class Engine;
}

namespace content {

void RegisterScenes(engine::SceneSystem& scenes);

// The game's data files and the resources the ad layer and its services load
// by path; the remote configuration starts from the data file's defaults.
void RegisterAssets(engine::Engine& engine);

}  // namespace content
