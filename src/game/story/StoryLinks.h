#pragma once
// How the story components find the gameplay scene's HUD, conversation
// manager and cut-scene manager: through the hub's reference when a hub is
// alive and has it set, else the scene's live component of that kind (a
// scene opened on its own, without a hub). Null when neither exists, and the
// caller then skips its step.
class CoversationManager;
class TimelineManager;
class UIManager;

class StoryLinks {
public:
    static UIManager* Hud();
    static CoversationManager* Conversations();
    static TimelineManager* CutScenes();
    // The HUD's OffControls, skipped without a HUD.
    static void OffControls(bool state);
};
