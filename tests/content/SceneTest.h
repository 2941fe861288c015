#pragma once
// An engine with the game's scenes and assets registered, and the two ways
// the tests open them: a scene by name, or the gameplay scene on a saved
// mode and level.
#include "content/Content.h"
#include "content/GameplayScene.h"
#include "core/ProgressKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace content_test {

class SceneTest : public testing_support::EngineTest {
protected:
    SceneTest()
    {
        content::RegisterScenes(engine().scenes());
        content::RegisterAssets(engine());
    }
    void Load(const char* name)
    {
        engine().scenes().LoadScene(name);
        Frames(2);
    }
    void LoadLevel(int mode, int level)
    {
        engine::PlayerPrefs::SetInt(ProgressKeys::ModeNumber, mode);
        engine::PlayerPrefs::SetInt(ProgressKeys::LevelOfMode(mode), level);
        Load(content::GameplayScene::kName);
    }
};

}  // namespace content_test
