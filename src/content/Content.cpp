#include "content/Content.h"

#include "content/DemoScene.h"

namespace content {

void RegisterScenes(engine::SceneSystem& scenes) { scenes.Register(DemoScene::kName, &DemoScene::Build); }

}  // namespace content
