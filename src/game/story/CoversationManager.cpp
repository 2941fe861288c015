#include "game/story/CoversationManager.h"

#include "game/story/ActionCharge.h"
#include "game/story/DialogAction.h"
#include "game/story/HumanBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
constexpr int kPortrait = 0;
constexpr int kName = 1;
constexpr int kLineShown = 2;
constexpr int kLine = 3;

template <class T>
T* ComponentOf(GameObject* go)
{
    return go ? go->GetComponent<T>() : nullptr;
}

// Bytes of the UTF-8 character that starts with `lead`, so a character is
// never typed in halves.
size_t CharacterLength(unsigned char lead)
{
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
}  // namespace

GameObject* CoversationManager::PanelChild(int index) const
{
    if (!DialoguePanel) return nullptr;
    Transform* panel = DialoguePanel->transform();
    return index < panel->childCount() ? panel->GetChild(index)->gameObject() : nullptr;
}

void CoversationManager::DisplayDialog(const std::vector<Dialoague>& dialoagues, HumanBehaviour* behaviour,
                                       DialogAction* action, bool usePicture)
{
    ActionToHappen = action;
    Dialog.assign(dialoagues.begin(), dialoagues.end());

    GameObject* portrait = PanelChild(kPortrait);
    GameObject* name = PanelChild(kName);
    if (behaviour) {
        if (Image* image = ComponentOf<Image>(portrait)) image->set_sprite(behaviour->playerImage);
        if (Text* label = ComponentOf<Text>(name)) label->set_text(behaviour->playerName);
    }
    if (name) name->SetActive(!usePicture);
    if (portrait) portrait->SetActive(usePicture);

    DisplayDialogue();
}

void CoversationManager::DisplayDialogue()
{
    // A line still being typed is cut off here, also when it was the last:
    // the ended conversation's label stays empty.
    StopAllCoroutines();
    if (GameObject* shown = PanelChild(kLineShown)) shown->SetActive(false);
    if (Text* line = ComponentOf<Text>(PanelChild(kLine))) line->set_text("");

    if (Dialog.empty()) {
        DialogueAnimation(1);
        // Taken first: the end event may already start the next conversation.
        Ref<ActionCharge> lastAction = DequeDialogue.action;
        if (ActionToHappen) ActionToHappen->DialogueEnd(DialoguePanel.get());
        if (lastAction) lastAction->setAction(true);
        return;
    }

    DialogueAnimation(0);
    DequeDialogue = Dialog.front();
    Dialog.pop_front();
    if (DequeDialogue.action) DequeDialogue.action->setAction(false);
    StartCoroutine(delayedText(DequeDialogue.dialoague));
    DequeDialogue.DialogEvent.Invoke();
}

void CoversationManager::DialogueAnimation(int index)
{
    if (Animator* animator = ComponentOf<Animator>(DialoguePanel.get())) animator->SetInteger("state", index);
}

Routine CoversationManager::delayedText(std::string CharArr)
{
    if (GameObject* shown = PanelChild(kLineShown)) shown->SetActive(true);
    Ref<Text> label = ComponentOf<Text>(PanelChild(kLine));
    if (label) label->set_text("");
    // Each character's wait is measured from where the previous one should
    // have ended, so frame steps do not add up: a line of n characters takes
    // n * duration whatever the frame rate.
    double due = Time::timeAsDouble();
    for (size_t at = 0; at < CharArr.size();) {
        size_t length = CharacterLength(static_cast<unsigned char>(CharArr[at]));
        if (label) label->set_text(label->text() + CharArr.substr(at, length));
        at += length;
        due += duration;
        co_await WaitForSeconds(static_cast<float>(due - Time::timeAsDouble()));
    }
}
