#include "platform/ui/TouchKey.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void TouchKey::OnEnable()
{
    InputSystem& input = Engine::current().GetSystem<InputSystem>();
    listener_ = input.AddSampleListener([this, &input] { Sample(input); });
}

void TouchKey::OnDisable()
{
    if (auto* input = Engine::current().FindSystem<InputSystem>()) input->RemoveSampleListener(listener_);
    listener_ = {};
    capture_.Release();
    pressed_ = false;
}

void TouchKey::Sample(InputSystem& input)
{
    const std::vector<ScreenContact> contacts = CurrentContacts(input);
    // Nothing presses the screen and no press is held: the key is up, and its
    // place and lock need not be worked out (most frames of play).
    if (contacts.empty() && !capture_.holding()) {
        pressed_ = false;
        return;
    }
    auto* rect = GetComponent<RectTransform>();
    const bool live = rect && CanvasGroup::Effective(gameObject()).interactable;
    // A locked control takes no new press; one it holds lifts.
    if (!live) capture_.Release();
    const std::optional<ScreenContact> contact =
        live ? capture_.Update(contacts, rect->screenRect()) : std::nullopt;
    pressed_ = contact && !contact->ended;
    if (pressed_) input.FeedKey(key);
}

}  // namespace engine
