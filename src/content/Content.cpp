#include "content/Content.h"

#include "content/AdsTestBenchScene.h"
#include "content/DemoScene.h"
#include "content/FreeDriveScene.h"

namespace content {

void RegisterScenes(engine::SceneSystem& scenes)
{
    scenes.Register(DemoScene::kName, &DemoScene::Build);
    FreeDriveScene::Register(scenes);
    AdsTestBenchScene::Register(scenes);
}

}  // namespace content
