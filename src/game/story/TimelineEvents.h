#pragma once
// On a cut-scene's root object, which the timeline activates for the length
// of the cut-scene: hands the view to the cut-scene camera and locks the HUD
// while it runs, and gives both back when it ends.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class TimelineEvents : public engine::Behaviour {
public:
    // The cut-scene may be skipped: the skip button shows while it runs.
    bool isSkip = false;
    engine::Ref<engine::GameObject> timelineSubtitle;
    engine::Ref<engine::GameObject> playerCam;
    engine::Ref<engine::GameObject> TimelineCam;
    engine::SceneEvent<> EnableEvent;
    engine::SceneEvent<> DisableEvent;

    void OnEnable() override;
    void OnDisable() override;
};
