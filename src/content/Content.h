#pragma once
// The game's scenes, registered in build order: the first one registered is
// where a run starts unless told otherwise.
#include "platform/core/SceneSystem.h"

namespace content {

void RegisterScenes(engine::SceneSystem& scenes);

}  // namespace content
