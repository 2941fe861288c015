#include "game/story/DialogAction.h"

#include "game/story/ActionCharge.h"
#include "game/story/CoversationManager.h"
#include "game/story/HumanBehaviour.h"
#include "game/story/StoryLinks.h"
#include "platform/core/Transform.h"

using namespace engine;

namespace {
// The dialogue panel and the container it is shown and hidden with.
void ShowPanel(GameObject* panel, bool show)
{
    if (!panel) return;
    if (Transform* container = panel->transform()->parent()) container->gameObject()->SetActive(show);
    panel->SetActive(show);
}
}  // namespace

void DialogAction::RunDialog()
{
    // Without a line, or without a manager to show and end it, the
    // conversation would leave the camera and the HUD controls taken over.
    CoversationManager* manager = StoryLinks::Conversations();
    if (Dialogues.empty() || !manager) return;
    if (camera) {
        camera->gameObject()->SetActive(true);
        camera->set_Priority(kTalkingPriority);
    }
    ShowPanel(manager->DialoguePanel.get(), true);
    StoryLinks::OffControls(true);
    manager->DisplayDialog(Dialogues, behaviour.get(), this, UsePicture);
}

void DialogAction::DialogueEnd(GameObject* Panel)
{
    if (camera) {
        camera->gameObject()->SetActive(false);
        camera->set_Priority(kIdlePriority);
    }
    StoryLinks::OffControls(false);
    if (CoversationManager* manager = StoryLinks::Conversations()) ShowPanel(manager->DialoguePanel.get(), false);
    if (Panel) Panel->SetActive(false);
    DialogEndEvent.Invoke();
    if (EndWithDefaultAction && behaviour)
        if (ActionCharge* fallback = behaviour->defaultChargeAction.get()) fallback->setAction(true);
}
