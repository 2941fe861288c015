#pragma once
// Chooses and starts cut-scenes: a list of timelines played by index on one
// timeline player, and the skip that jumps the playing one to its end.
#include <memory>
#include <vector>

#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class TimelineManager : public engine::Behaviour {
public:
    engine::Ref<engine::PlayableDirector> playableDirector;
    // The cut-scenes by index; a slot may be left empty.
    std::vector<std::shared_ptr<engine::TimelineAsset>> timelineAssets;
    engine::Ref<engine::GameObject> skipButton;
    // The HUD's instruction bar, hidden while a cut-scene runs.
    engine::Ref<engine::GameObject> InstrrunctionBar;
    // Gate of PlaySelectedCutSceneDriver.
    bool IsChecked = false;
    // Carried for the scene; the cut-scenes reach their subtitles themselves.
    engine::Ref<engine::GameObject> Subtitle;

    void PlayCutScene(int index);
    // PlayCutScene, only while IsChecked is set.
    void PlaySelectedCutSceneDriver(int index);
    void boolCondition(bool check);
    // Jumps the playing cut-scene to its end and hides the skip button.
    void skipCurrentCutScene();
};
