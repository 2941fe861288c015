#pragma once
// What the gameplay scene hands its level builders: the hub, the HUD, the
// player, the shared checkpoint, the patrol car and the story managers, so a
// level can bind its events to them.
#include "content/CheckpointSite.h"
#include "content/GameplayHud.h"
#include "content/PatrolRig.h"
#include "game/checkpoint/DataPanelManager.h"
#include "game/checkpoint/FPS.h"
#include "game/checkpoint/InstructionManager.h"
#include "game/progression/GameManager.h"
#include "game/progression/LevelManager.h"
#include "game/progression/LevelResult.h"
#include "game/progression/SoundManager.h"
#include "game/story/CoversationManager.h"
#include "game/story/TimelineManager.h"
#include "platform/camera/Camera.h"
#include "platform/core/Ref.h"

namespace content {

struct GameplayContext {
    GameplayHud hud;
    CheckpointSite site;
    PatrolRig patrol;
    engine::Ref<GameManager> game;
    engine::Ref<LevelManager> levels;
    engine::Ref<SoundManager> sound;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> highway, ambient;
    engine::Ref<engine::Camera> playerCamera;
    engine::Ref<FPS> inspector;
    engine::Ref<InstructionManager> instructions;
    engine::Ref<DataPanelManager> records;
    engine::Ref<CoversationManager> conversations;
    engine::Ref<TimelineManager> cutScenes;
    engine::Ref<engine::PlayableDirector> director;
    engine::Ref<LevelResult> result;
};

}  // namespace content
