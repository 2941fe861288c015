/*
 * Drives the profile popup of SelectAvatars in a small hand-built scene and checks both what it
 * shows and what it leaves in PlayerPrefs. Load builds the scene afresh, so a second Load inside a
 * test stands for a restart: the component and widgets are new, while the saved values carry over.
 * The tests step time with Frames and Seconds, and checks placed just before and just after a
 * clip's end show which steps wait for the animation.
 */
#include <gtest/gtest.h>

#include "game/progression/SelectAvatars.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Texture2D.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Tests check 0.05 s before and 0.05 s after these lengths, for example at 0.45 s and 0.55 s for
// the opening, so a step that ignores its clip fails one of the two checks.
constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.4f;

// The profile popup with six avatars; the popup object starts closed.
class Profile : public testing_support::EngineTest {
protected:
    void Load()
    {
        LoadScene("Profile", [this] {
            GameObject* root = GameObject::Create("Menu");
            GameObject* popupObject = GameObject::Create("ProfilePopup", root->transform());
            // Inactive at first, so a popup found active after Load must have been opened by the
            // component.
            popupObject->SetActive(false);
            auto controller = RuntimeAnimatorController::Create("Popup");
            controller->AddState("Idle");
            // The state names must match animOpen and animClose below; a name without a state
            // takes the path tested in AnAnimationWithoutItsClipPlaysAndWaitsNothing.
            controller->AddState("PopupOpen", kOpenSeconds, false);
            controller->AddState("PopupClose", kCloseSeconds, false);
            auto* animator = popupObject->AddComponent<Animator>();
            animator->set_runtimeAnimatorController(controller);

            // The settings are gathered in a local and assigned to the component in one go, before
            // the frame at the end of Load runs.
            EnterNameAndAvatar popup;
            popup.myAnim = animator;
            popup.animOpen = "PopupOpen";
            popup.animClose = "PopupClose";
            popup.continueBtn = GameObject::Create("Continue", popupObject->transform())->AddComponent<Button>();
            popup.field = GameObject::Create("Name", popupObject->transform())->AddComponent<InputField>();
            popup.scroll = GameObject::Create("Avatars", popupObject->transform())->AddComponent<ScrollRect>();
            // Starts at the far end, so that a later position of 0 proves the list was really
            // scrolled.
            popup.scroll->set_normalizedPosition({1.0f, 1.0f});
            for (int i = 0; i < 6; ++i) {
                // Marker i and sprite "Avatar" + i share an index, which lets a test compare
                // MarkedAvatar and ShownAvatar by number.
                GameObject* marker = GameObject::Create("Marker" + std::to_string(i), popupObject->transform());
                marker->SetActive(false);
                popup.selectIcons.push_back(marker);
                popup.totalAvatar.push_back(Sprite::Create(std::make_shared<Texture2D>(4, 4), "Avatar" + std::to_string(i)));
            }
            // The chosen avatar and the name label hang under the root, not under the popup, so
            // hiding the popup leaves them active.
            popup.SelectedAvatar = GameObject::Create("Selected", root->transform())->AddComponent<Image>();
            popup.PlayerName = GameObject::Create("PlayerName", root->transform())->AddComponent<Text>();
            profile = root->AddComponent<SelectAvatars>();
            profile->enterNameAndAvatar = popup;
        });
        Frames(1);
    }

    // Goes through profile on each call, so after a second Load it reaches the new scene's popup.
    // A reference kept from before that Load would still mean the old one.
    EnterNameAndAvatar& popup() { return profile->enterNameAndAvatar; }
    int MarkedAvatar()
    {
        // The result is -1 when no marker is active and -2 when several are. With markers 0 and 3
        // active the value goes from -1 to 0 and then to -2, and it stays -2 for any further one.
        int marked = -1;
        for (size_t i = 0; i < popup().selectIcons.size(); ++i)
            if (popup().selectIcons[i]->activeSelf()) marked = marked == -1 ? static_cast<int>(i) : -2;
        return marked;
    }
    // An image without a sprite gives an empty name instead of a null dereference.
    std::string ShownAvatar() { return popup().SelectedAvatar->sprite() ? popup().SelectedAvatar->sprite()->name() : ""; }
    std::string PopupState() { return popup().myAnim->GetCurrentAnimatorStateInfo().name; }

    Ref<SelectAvatars> profile;
};

TEST_F(Profile, FirstStartOpensThePopupAndScrollsToTheStartAfterTheOpeningClip)
{
    Load();
    EXPECT_EQ(MarkedAvatar(), 0);
    EXPECT_EQ(ShownAvatar(), "Avatar0");
    EXPECT_EQ(popup().field->text(), "");
    EXPECT_TRUE(popup().myAnim->gameObject()->activeSelf());
    EXPECT_EQ(PopupState(), "PopupOpen");

    // Load has already spent one frame of the clip, so the 0.05 s margin must stay longer than a
    // frame.
    Seconds(kOpenSeconds - 0.05);
    EXPECT_FLOAT_EQ(popup().scroll->horizontalNormalizedPosition(), 1.0f) << "the list waits for the clip";
    Seconds(0.1);
    EXPECT_FLOAT_EQ(popup().scroll->horizontalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(popup().scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(Profile, ContinueWithAnEmptyNameRegistersAndClosesAfterTheClosingClip)
{
    Load();
    Seconds(kOpenSeconds + 0.1);
    // A leftover text shows that closing overwrites the label with the empty field; without it the
    // last check would pass even if nothing were written.
    popup().PlayerName->set_text("stale");
    popup().continueBtn->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetString("IsRegistered"), "true");
    EXPECT_EQ(PopupState(), "PopupClose");
    Seconds(kCloseSeconds - 0.05);
    EXPECT_TRUE(popup().myAnim->gameObject()->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(popup().myAnim->gameObject()->activeSelf());
    EXPECT_EQ(popup().PlayerName->text(), "");

    Load();
    EXPECT_FALSE(popup().myAnim->gameObject()->activeSelf()) << "a registered player is not asked again";
}

TEST_F(Profile, ContinuePressedAgainWhileThePopupClosesChangesNothing)
{
    Load();
    Seconds(kOpenSeconds + 0.1);
    popup().continueBtn->onClick.Invoke();
    Seconds(kCloseSeconds / 2);
    // Replaces the saved "true" with a value the popup does not write, so a second registration
    // would be visible.
    PlayerPrefs::SetString("IsRegistered", "marker");
    popup().continueBtn->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetString("IsRegistered"), "marker") << "the registration is not written again";
    // This reaches 0.45 s after the first press. A close restarted by the second press at 0.2 s
    // would last until 0.6 s and leave the popup active here.
    Seconds(kCloseSeconds / 2 + 0.05);
    EXPECT_FALSE(popup().myAnim->gameObject()->activeSelf()) << "closed when the first close's clip ended";
    Seconds(kCloseSeconds);
    EXPECT_FALSE(popup().myAnim->gameObject()->activeSelf());

    // Opened again later, the popup takes continue again.
    profile->StartCoroutine(profile->HandleAvatarPopup(true));
    Seconds(kOpenSeconds + 0.1);
    popup().continueBtn->onClick.Invoke();
    // The store still held "marker" until this press, so reading "true" shows that the button's
    // work ran again.
    EXPECT_EQ(PlayerPrefs::GetString("IsRegistered"), "true");
    EXPECT_EQ(PopupState(), "PopupClose");
}

TEST_F(Profile, TheChosenAvatarIsSavedShownAndMarkedAfterARestart)
{
    Load();
    profile->SelectAvatar(3);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAvatarNum"), 3);
    EXPECT_EQ(ShownAvatar(), "Avatar3");
    EXPECT_EQ(MarkedAvatar(), 3);

    // The new scene has six hidden markers and an empty image, so avatar 3 can only come from the
    // saved number.
    Load();
    EXPECT_EQ(MarkedAvatar(), 3);
    EXPECT_EQ(ShownAvatar(), "Avatar3");
}

TEST_F(Profile, TheNameIsSavedWhenEditingEndsAndComesBackNextTime)
{
    Load();
    popup().field->set_text("Officer Rao");
    // The end of editing is raised by hand, because the test sets the text from code and no user
    // leaves the field.
    popup().field->onEndEdit.Invoke(popup().field->text());
    EXPECT_EQ(PlayerPrefs::GetString("UserName"), "Officer Rao");

    Load();
    EXPECT_EQ(popup().field->text(), "Officer Rao");
    EXPECT_EQ(popup().PlayerName->text(), "Officer Rao");
}

// The parameter pairs the saved text with whether it counts as registered.
class Registration : public Profile, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(Registration, OnlyTheExactTextTrueCounts)
{
    // Must be saved before Load, since the popup decides during loading whether to open.
    PlayerPrefs::SetString("IsRegistered", GetParam().first);
    Load();
    bool opened = popup().myAnim->gameObject()->activeSelf();
    EXPECT_EQ(opened, !GetParam().second) << "IsRegistered = \"" << GetParam().first << "\"";
}

// Case and surrounding spaces matter: "True" and "true " both leave the player unregistered, so
// the popup opens.
INSTANTIATE_TEST_SUITE_P(Table, Registration,
                         ::testing::Values(std::pair{"true", true}, std::pair{"True", false}, std::pair{"TRUE", false},
                                           std::pair{" true", false}, std::pair{"true ", false},
                                           std::pair{"1", false}, std::pair{"yes", false}, std::pair{"", false},
                                           std::pair{"false", false}));

TEST_F(Profile, AnAnimationWithoutItsClipPlaysAndWaitsNothing)
{
    Load();
    Seconds(kOpenSeconds + 0.1);
    // The opening has already scrolled the list to 0, so it is moved away again to make the scroll
    // after this close visible.
    popup().scroll->set_normalizedPosition({1.0f, 1.0f});
    popup().animClose = "NoSuchClip";
    profile->StartCoroutine(profile->HandleAvatarPopup(false));
    Frames(1);
    EXPECT_FALSE(popup().myAnim->gameObject()->activeSelf()) << "the wait lasts a single frame";
    Frames(1);
    EXPECT_FLOAT_EQ(popup().scroll->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(Profile, WithoutAnAnimatorThePopupStepsStillShowTheProfile)
{
    Load();
    Seconds(kOpenSeconds + 0.1);
    popup().field->set_text("Kim");
    // The label is checked without running a frame, so the name must be copied before the
    // coroutine first waits.
    profile->StartCoroutine(profile->OpenClosePopupWIthAnim(false, nullptr, "PopupClose"));
    EXPECT_EQ(popup().PlayerName->text(), "Kim");
}

}  // namespace
