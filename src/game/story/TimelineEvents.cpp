/*
 * Hands the screen to a cut-scene when its object is enabled and back to the player when it is
 * disabled. The two handlers undo each other's switches, and each raises its event last, after
 * cameras, subtitle and HUD have changed.
 */
#include "game/story/TimelineEvents.h"

#include "game/story/StoryLinks.h"
#include "game/story/TimelineManager.h"

using namespace engine;

namespace {
void Show(const Ref<GameObject>& go, bool show)
{
    if (go) go->SetActive(show);
}
}  // namespace

void TimelineEvents::OnEnable()
{
    StoryLinks::OffControls(true);
    TimelineManager* cutScenes = StoryLinks::CutScenes();
    if (isSkip && cutScenes) Show(cutScenes->skipButton, true);
    Show(timelineSubtitle, true);
    Show(playerCam, false);
    Show(TimelineCam, true);
    if (cutScenes) Show(cutScenes->InstrrunctionBar, false);
    EnableEvent.Invoke();
}

void TimelineEvents::OnDisable()
{
    StoryLinks::OffControls(false);
    // The player camera comes on before the cut-scene camera goes off, so with both set there is
    // no moment without one.
    Show(playerCam, true);
    Show(TimelineCam, false);
    Show(timelineSubtitle, false);
    TimelineManager* cutScenes = StoryLinks::CutScenes();
    if (isSkip && cutScenes) Show(cutScenes->skipButton, false);
    if (cutScenes) Show(cutScenes->InstrrunctionBar, true);
    DisableEvent.Invoke();
}
