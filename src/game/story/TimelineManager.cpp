/*
 * Plays the list's timelines on one shared director, so a cut-scene is picked by position, either
 * directly or behind a flag that boolCondition must set first.
 */
#include "game/story/TimelineManager.h"

#include <string>

#include "platform/core/Log.h"

using namespace engine;

void TimelineManager::PlayCutScene(int index)
{
    // An index outside the list is ignored silently, but an empty slot inside it is logged.
    if (index < 0 || index >= static_cast<int>(timelineAssets.size())) return;
    const std::shared_ptr<TimelineAsset>& asset = timelineAssets[static_cast<size_t>(index)];
    if (!asset) {
        Debug::LogError("no playable assest present in " + std::to_string(index) + " index of  list");
        return;
    }
    if (playableDirector) playableDirector->Play(asset);
}

void TimelineManager::PlaySelectedCutSceneDriver(int index)
{
    if (IsChecked) PlayCutScene(index);
}

void TimelineManager::boolCondition(bool check) { IsChecked = check; }

void TimelineManager::skipCurrentCutScene()
{
    if (playableDirector) playableDirector->set_time(playableDirector->duration());
    if (skipButton) skipButton->SetActive(false);
}
