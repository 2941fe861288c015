/*
 * Drives the profile popup from saved preferences. Start restores the avatar and name, hooks up
 * the button and the name field, and opens the popup for a player not yet registered. Opening and
 * closing both run through OpenClosePopupWIthAnim, which ends by copying the field's text and the
 * saved avatar to the profile display. The preferences are the shared state: SelectAvatar writes
 * the avatar number there and the display code reads it back.
 */
#include "game/progression/SelectAvatars.h"

#include "core/SharedPref.h"
#include "platform/core/Log.h"
#include "platform/core/Vector2.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
void SetActiveAt(const std::vector<Ref<GameObject>>& objects, int index, bool on)
{
    if (index < 0 || index >= static_cast<int>(objects.size())) return;
    if (const auto& go = objects[static_cast<size_t>(index)]) go->SetActive(on);
}

// An index outside the avatar list leaves the current picture in place. The icon list is checked
// separately, as the two may differ in length.
void ShowAvatar(const EnterNameAndAvatar& popup, int index)
{
    if (!popup.SelectedAvatar || index < 0 || index >= static_cast<int>(popup.totalAvatar.size())) return;
    popup.SelectedAvatar->set_sprite(popup.totalAvatar[static_cast<size_t>(index)]);
}

// The length of the controller's first clip called `name`; 0 when none is.
float ClipLength(const Animator& anim, const std::string& name)
{
    const RuntimeAnimatorController* controller = anim.runtimeAnimatorController();
    if (!controller) return 0.0f;
    for (const auto& clip : controller->animationClips())
        if (clip && clip->name() == name) return clip->length();
    return 0.0f;
}
}  // namespace

// Listeners are added before the saved name is put into the field, and the popup opens last, once
// the avatar and name are in place.
void SelectAvatars::Start()
{
    EnterNameAndAvatar& popup = enterNameAndAvatar;
    SelectAvatar(PlayerPrefs::GetInt(SharedPref::PlayerAvatarNum));

    if (popup.continueBtn)
        popup.continueBtn->onClick.AddListener([self = Ref<SelectAvatars>(this)] {
            if (!self || self->closing_) return;
            // Raised before the coroutine starts, so a second press during the closing animation
            // returns above; ClosePopup lowers it again.
            self->closing_ = true;
            PlayerPrefs::SetString(SharedPref::IsRegistered, "true");
            self->StartCoroutine(self->ClosePopup());
        });
    if (popup.field)
        popup.field->onEndEdit.AddListener([self = Ref<SelectAvatars>(this)](const std::string&) {
            if (!self) return;
            Debug::Log("Player name entered");
            if (const auto& field = self->enterNameAndAvatar.field)
                PlayerPrefs::SetString(SharedPref::UserName, field->text());
        });

    // With no saved name the field keeps the text it has in the scene.
    std::string savedName = PlayerPrefs::GetString(SharedPref::UserName);
    if (!savedName.empty() && popup.field) {
        popup.field->set_text(savedName);
        if (popup.PlayerName) popup.PlayerName->set_text(popup.field->text());
    }

    SetActiveAt(popup.selectIcons, PlayerPrefs::GetInt(SharedPref::PlayerAvatarNum), true);

    // Only the continue button writes "true", so the popup opens on every start until it has been
    // pressed once.
    if (PlayerPrefs::GetString(SharedPref::IsRegistered, "false") != "true") StartCoroutine(HandleAvatarPopup(true));
}

void SelectAvatars::SelectAvatar(int index)
{
    EnterNameAndAvatar& popup = enterNameAndAvatar;
    Debug::Log("Selecting avatar " + std::to_string(index));
    // Every icon goes off first, so at most the chosen one is lit afterwards.
    for (const auto& icon : popup.selectIcons)
        if (icon) icon->SetActive(false);
    PlayerPrefs::SetInt(SharedPref::PlayerAvatarNum, index);
    Debug::Log("Avatar saved: " + std::to_string(PlayerPrefs::GetInt(SharedPref::PlayerAvatarNum)));
    SetActiveAt(popup.selectIcons, index, true);
    ShowAvatar(popup, PlayerPrefs::GetInt(SharedPref::PlayerAvatarNum));
    Debug::Log("Avatar selected");
}

Routine SelectAvatars::HandleAvatarPopup(bool enable)
{
    EnterNameAndAvatar& popup = enterNameAndAvatar;
    // Waits for the whole animation, so the list is scrolled only after the popup has finished
    // opening or closing.
    co_await OpenClosePopupWIthAnim(enable, popup.myAnim, enable ? popup.animOpen : popup.animClose);
    if (popup.scroll) popup.scroll->set_normalizedPosition(Vector2{0.0f, 0.0f});
}

Routine SelectAvatars::ClosePopup()
{
    const EnterNameAndAvatar& popup = enterNameAndAvatar;
    co_await OpenClosePopupWIthAnim(false, popup.myAnim, popup.animClose);
    // Lowered only after the popup is hidden, which keeps the button dead for the whole animation.
    closing_ = false;
}

// The animator and the name are taken by value because the coroutine outlives the call that
// started it; a reference to a temporary string would dangle after the first wait.
Routine SelectAvatars::OpenClosePopupWIthAnim(bool enable, Ref<Animator> anim, std::string animName)
{
    // An object being opened must be active before Play; one being closed stays active until its
    // clip has run, then goes off below.
    if (enable && anim) anim->gameObject()->SetActive(true);
    if (anim) {
        // A missing clip gives a length of 0, so the popup carries on without waiting for an
        // animation.
        float wait = ClipLength(*anim, animName);
        anim->Play(animName);
        co_await WaitForSeconds(wait);
    }
    if (!enable && anim) anim->gameObject()->SetActive(false);
    ShowSavedProfile();
}

void SelectAvatars::ShowSavedProfile()
{
    EnterNameAndAvatar& popup = enterNameAndAvatar;
    if (popup.PlayerName && popup.field) popup.PlayerName->set_text(popup.field->text());
    ShowAvatar(popup, PlayerPrefs::GetInt(SharedPref::PlayerAvatarNum));
}
