/*
 * One template serves all three lookups: the hub field passed in also fixes the type to search the
 * scene for. Nothing is cached, so each call follows the hub as it is at that moment.
 */
#include "game/story/StoryLinks.h"

#include "game/progression/GameManager.h"
#include "game/progression/UIManager.h"
#include "game/story/CoversationManager.h"
#include "game/story/TimelineManager.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {
template <class T>
T* HubOrScene(Ref<T> GameManager::* field)
{
    // A hub whose field is unset falls through to the scene search, just like a missing hub.
    if (GameManager* hub = GameManager::instance.get())
        if (T* linked = (hub->*field).get()) return linked;
    return Engine::current().FindObjectOfType<T>();
}
}  // namespace

UIManager* StoryLinks::Hud() { return HubOrScene(&GameManager::uIManager); }

CoversationManager* StoryLinks::Conversations() { return HubOrScene(&GameManager::conversationManager); }

TimelineManager* StoryLinks::CutScenes() { return HubOrScene(&GameManager::timelineManger); }

void StoryLinks::OffControls(bool state)
{
    if (UIManager* hud = Hud()) hud->OffControls(state);
}
