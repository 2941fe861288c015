#pragma once
// The player profile popup: restores the saved name and avatar, marks the
// selected avatar, saves the name when editing ends and the avatar when one
// is tapped, and registers the player when the continue button is pressed
// (once: the button does nothing while the popup closes).
// On the first start the popup opens by itself.
#include <string>

#include "game/progression/EnterNameAndAvatar.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class SelectAvatars : public engine::Behaviour {
public:
    EnterNameAndAvatar enterNameAndAvatar;

    void Start() override;

    void SelectAvatar(int index);
    // Opens (with animOpen) or closes (with animClose) the popup, then scrolls
    // the avatar list back to its start.
    engine::Routine HandleAvatarPopup(bool enable);
    // Plays `animName` on `anim` and waits the length of its clip.
    engine::Routine OpenClosePopupWIthAnim(bool enable, engine::Ref<engine::Animator> anim, std::string animName);

private:
    void ShowSavedProfile();
    // Closes the popup for the continue button; presses while it closes are ignored.
    engine::Routine ClosePopup();

    bool closing_ = false;
};
