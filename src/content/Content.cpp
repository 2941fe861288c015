/*
 * Ties the game's content to the engine: one function enters the scenes in the scene system, the
 * other brings in the asset system and the service resources.
 */
#include "content/Content.h"

#include "content/AdsTestBenchScene.h"
#include "content/DemoScene.h"
#include "content/FreeDriveScene.h"
#include "content/GameAssets.h"
#include "content/GameplayScene.h"
#include "content/LevelSelectionScene.h"
#include "content/LogoScene.h"
#include "content/MainMenuScene.h"
#include "content/ServiceResources.h"
#include "content/SplashScene.h"
#include "platform/core/Engine.h"

namespace content {

void RegisterScenes(engine::SceneSystem& scenes)
{
    // Passes the address of Build without calling it here, so registering a scene does not itself
    // construct it.
    scenes.Register(LogoScene::kName, &LogoScene::Build);
    scenes.Register(SplashScene::kName, &SplashScene::Build);
    scenes.Register(MainMenuScene::kName, &MainMenuScene::Build);
    scenes.Register(LevelSelectionScene::kName, &LevelSelectionScene::Build);
    scenes.Register(GameplayScene::kName, &GameplayScene::Build);
    // This scene and the free drive one take the scene system and do their own registering, so
    // their entries are set in their own classes.
    AdsTestBenchScene::Register(scenes);
    FreeDriveScene::Register(scenes);
    scenes.Register(DemoScene::kName, &DemoScene::Build);
}

void RegisterAssets(engine::Engine& engine)
{
    // The result is dropped; the call is made only for its effect on the engine.
    engine.GetSystem<GameAssets>();
    ServiceResources::Register(engine);
}

}  // namespace content
