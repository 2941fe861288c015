/*
 * Plays conversations between the player and one officer and checks the typing, cameras, HUD,
 * panel and character actions. RunDialog queues the lines and shows the first; each
 * DisplayDialogue call moves to the next, and one more call after the last line closes the
 * conversation. Typing advances with game time, so tests step frames to watch it, while the panel
 * and HUD checks need no frame because those changes happen inside the calls. The officer's idle
 * action also teleports, which lets tests tell from his position whether that action really ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StoryHud.h"
#include "game/story/ActionCharge.h"
#include "game/story/CoversationManager.h"
#include "game/story/DialogAction.h"
#include "game/story/HumanBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture2D.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

Dialoague Line(std::string text, ActionCharge* action = nullptr)
{
    Dialoague line;
    line.dialoague = std::move(text);
    line.action = action;
    return line;
}

// The component lives on one object but acts on the given character, and the two may differ. That
// matters at start-up, when a character takes up the action found on its own object.
ActionCharge* AddAction(GameObject* on, HumanBehaviour* character, std::string state)
{
    auto* action = on->AddComponent<ActionCharge>();
    action->Behaviour = character;
    action->ChargeAction = std::move(state);
    return action;
}

// A conversation scene: the hub with its HUD, a main camera following the
// player's virtual camera, the dialogue panel and its manager, and an
// officer who speaks, begins idle at a marked spot, and has two gestures.
class DialogueTest : public testing_support::EngineTest {
protected:
    void SetUp() override
    {
        LoadScene("Talk", [this] {
            hud = story_test::StoryHud::Build();

            GameObject* eye = GameObject::Create("MainCamera");
            eye->tag = "MainCamera";
            eye->AddComponent<Camera>();
            brain = eye->AddComponent<CameraBrain>();
            playerCam = GameObject::Create("PlayerCam")->AddComponent<VirtualCamera>();

            GameObject* talkCamObject = GameObject::Create("TalkCam");
            talkCam = talkCamObject->AddComponent<VirtualCamera>();
            // Kept off outside conversations; running one turns it on.
            talkCamObject->SetActive(false);

            container = GameObject::Create("DialogueContainer");
            panel = GameObject::Create("DialoguePanel", container->transform());
            auto panelStates = RuntimeAnimatorController::Create("Panel");
            panelStates->AddState("Shown", 0.5f, false);
            // Starts at -1, a value neither step uses, so that a test can tell 0 written on
            // opening and 1 written on closing from an untouched parameter.
            panelStates->AddInt("state", -1);
            panelAnimator = panel->AddComponent<Animator>();
            panelAnimator->set_runtimeAnimatorController(panelStates);
            portrait = GameObject::Create("Portrait", panel->transform())->AddComponent<Image>();
            nameLabel = GameObject::Create("Name", panel->transform())->AddComponent<Text>();
            lineShown = GameObject::Create("NextHint", panel->transform());
            lineLabel = GameObject::Create("Line", panel->transform())->AddComponent<Text>();
            container->SetActive(false);
            panel->SetActive(false);

            manager = GameObject::Create("Conversations")->AddComponent<CoversationManager>();
            // The panel is the only display object handed over. The portrait, labels, hint and
            // container are expected to change without being assigned here, so keep this hierarchy
            // as it is.
            manager->DialoguePanel = panel;
            hud.hub->conversationManager = manager.get();

            GameObject* officer = GameObject::Create("Officer");
            auto officerStates = RuntimeAnimatorController::Create("Officer");
            // Stand belongs to no action, so finding the officer in another state proves that
            // something switched him.
            for (const char* state : {"Stand", "Idle", "Talk", "Wave"}) officerStates->AddState(state, 1.0f, true);
            officerAnimator = officer->AddComponent<Animator>();
            officerAnimator->set_runtimeAnimatorController(officerStates);
            speaker = officer->AddComponent<HumanBehaviour>();
            speaker->playerName = "Sam";
            speaker->playerImage = Sprite::Create(std::make_shared<Texture2D>(4, 4), "sam");
            idleSpot = GameObject::Create("IdleSpot");
            idleSpot->transform()->set_position({5, 0, 2});
            idleSpot->transform()->set_eulerAngles({0, 90, 0});
            idle = AddAction(officer, speaker.get(), "Idle");
            // Of the three actions only this one teleports, so his standing at the spot shows that
            // it ran.
            idle->shouldTeleport = true;
            idle->Teleportposition = idleSpot->transform();
            speaker->defaultChargeAction = idle.get();

            // The gestures sit on a separate object, so the officer does not pick one of them up
            // at start.
            GameObject* gestures = GameObject::Create("Gestures");
            talk = AddAction(gestures, speaker.get(), "Talk");
            wave = AddAction(gestures, speaker.get(), "Wave");

            conversation = GameObject::Create("Conversation")->AddComponent<DialogAction>();
            conversation->behaviour = speaker.get();
            conversation->camera = talkCam.get();
        });
        Frames(1);  // Start: the officer takes up the action on its own object
    }

    std::string State() const { return officerAnimator->GetCurrentAnimatorStateInfo().name; }
    Vector3 OfficerAt() const { return speaker->transform()->position(); }
    // Moves the officer away from the idle spot, so a later teleport shows.
    void MoveOfficerAway() { speaker->transform()->set_position({0, 0, 0}); }
    // Presses next until the conversation is over.
    void ReadToTheEnd()
    {
        while (!manager->Dialog.empty()) manager->DisplayDialogue();
        // An empty queue means that the last line is on show, not that it is over. With two lines,
        // the loop presses once to show the second, and this press closes the conversation.
        manager->DisplayDialogue();
    }

    story_test::StoryHud hud;
    Ref<CameraBrain> brain;
    Ref<VirtualCamera> playerCam, talkCam;
    Ref<GameObject> container, panel, lineShown, idleSpot;
    Ref<Animator> panelAnimator, officerAnimator;
    Ref<Image> portrait;
    Ref<Text> nameLabel, lineLabel;
    Ref<CoversationManager> manager;
    Ref<HumanBehaviour> speaker;
    Ref<ActionCharge> idle, talk, wave;
    Ref<DialogAction> conversation;
};

TEST_F(DialogueTest, ACharacterBeginsInTheActionOnItsOwnObject)
{
    EXPECT_EQ(State(), "Idle");
    // SetUp never assigns this name; switching to the action fills it in.
    EXPECT_EQ(speaker->defaultAction, "Idle");
    EXPECT_EQ(OfficerAt(), idleSpot->transform()->position());
}

TEST_F(DialogueTest, ATenCharacterLineIsFullyTypedAfterSevenTenthsOfASecond)
{
    conversation->Dialogues = {Line("Papers now")};
    conversation->RunDialog();
    const double start = Time::timeAsDouble();
    std::vector<double> shownAt;  // game time each length of the label first showed
    shownAt.push_back(0.0);       // the first character shows at once
    EXPECT_EQ(lineLabel->text(), "P");
    EXPECT_TRUE(lineShown->activeSelf());
    // The small margin keeps rounding in the summed frame times from adding one frame too many.
    while (Time::timeAsDouble() - start < 0.7 - 1e-6) {
        // A frame that reveals several characters records the same time for each of them, and one
        // that reveals none adds nothing.
        Frames(1);
        while (shownAt.size() < lineLabel->text().size()) shownAt.push_back(Time::timeAsDouble() - start);
    }
    EXPECT_EQ(lineLabel->text(), "Papers now");
    ASSERT_EQ(shownAt.size(), 10u);
    for (size_t n = 1; n < shownAt.size(); ++n) {
        // Each character has its own window, counted from the start: the fourth (n = 3) may show
        // from 0.21 seconds to less than one frame later. Waits that were each rounded up to a
        // whole frame would drift out of these windows towards the end of the line.
        EXPECT_GE(shownAt[n], 0.07 * static_cast<double>(n) - 1e-6) << "character " << n + 1;
        EXPECT_LT(shownAt[n], 0.07 * static_cast<double>(n) + frameStep) << "character " << n + 1;
    }
}

TEST_F(DialogueTest, NextDuringTypingCutsTheLineAndStartsTheNextFromAnEmptyLabel)
{
    conversation->Dialogues = {Line("Step out of the car"), Line("Why")};
    conversation->RunDialog();
    // At 0.07 seconds a character, about three are on show by now; the two asserts make sure that
    // the line is really caught half typed.
    Seconds(0.2);
    ASSERT_GT(lineLabel->text().size(), 1u);
    ASSERT_LT(lineLabel->text().size(), std::string("Step out of the car").size());
    manager->DisplayDialogue();
    EXPECT_EQ(lineLabel->text(), "W");
    // The cut line has 19 characters and would need 18 x 0.07 = 1.26 seconds, so two seconds are
    // enough for any leftover typing to appear.
    Seconds(2.0);
    EXPECT_EQ(lineLabel->text(), "Why");  // the cut line typed nothing more
    EXPECT_EQ(manager->DequeDialogue.dialoague, "Why");
}

TEST_F(DialogueTest, NextDuringTheLastLineEndsTheConversationAndTypesNothingMore)
{
    conversation->Dialogues = {Line("Step out of the car")};
    conversation->RunDialog();
    Seconds(0.2);
    ASSERT_GT(lineLabel->text().size(), 1u);
    manager->DisplayDialogue();
    EXPECT_EQ(lineLabel->text(), "");
    // Long enough for the whole line to have been typed, had its typing gone on.
    Seconds(2.0);
    EXPECT_EQ(lineLabel->text(), "");
}

TEST_F(DialogueTest, TheConversationCameraLeadsWhileItRunsAndHandsBackAfter)
{
    conversation->Dialogues = {Line("Hello"), Line("Goodbye")};
    // Lets the brain choose a camera before the conversation begins, to have a starting point to
    // compare with.
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), playerCam.get());
    EXPECT_EQ(talkCam->Priority(), 10);

    conversation->RunDialog();
    Frames(1);
    EXPECT_TRUE(talkCam->gameObject()->activeSelf());
    // One above its resting value of 10, which puts it ahead of the player's camera.
    EXPECT_EQ(talkCam->Priority(), 11);
    EXPECT_EQ(brain->ActiveVirtualCamera(), talkCam.get());

    manager->DisplayDialogue();
    EXPECT_EQ(talkCam->Priority(), 11);  // a line is still up
    // This press ends the conversation: the camera goes off and its priority drops back to 10, so
    // repeated conversations do not push it ever higher.
    manager->DisplayDialogue();
    Frames(1);
    EXPECT_FALSE(talkCam->gameObject()->activeSelf());
    EXPECT_EQ(talkCam->Priority(), 10);
    EXPECT_EQ(brain->ActiveVirtualCamera(), playerCam.get());
}

TEST_F(DialogueTest, TheHudControlsAndThePanelAreTakenForTheConversation)
{
    conversation->Dialogues = {Line("Hello")};
    conversation->RunDialog();
    // Checked without running a frame, so all of this has to happen within the call itself.
    EXPECT_TRUE(hud.blocked());
    EXPECT_TRUE(container->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panelAnimator->GetInteger("state"), 0);

    manager->DisplayDialogue();
    EXPECT_FALSE(hud.blocked());
    EXPECT_TRUE(hud.controls->interactable());
    EXPECT_FALSE(container->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(lineShown->activeSelf());
    EXPECT_EQ(lineLabel->text(), "");
    EXPECT_EQ(panelAnimator->GetInteger("state"), 1);
    EXPECT_EQ(manager->DequeDialogue.dialoague, "Hello");  // the last line stays
}

// The flag picks one of the two: in each case exactly one of portrait and name is on show.
struct PictureCase {
    bool usePicture;
    bool portraitShown;
    bool nameShown;
};

class SpeakerCardTest : public DialogueTest, public testing::WithParamInterface<PictureCase> {};

TEST_P(SpeakerCardTest, ThePanelShowsThePortraitOrTheNameAndAssignsBoth)
{
    conversation->UsePicture = GetParam().usePicture;
    conversation->Dialogues = {Line("Hello")};
    conversation->RunDialog();
    EXPECT_EQ(portrait->gameObject()->activeSelf(), GetParam().portraitShown);
    EXPECT_EQ(nameLabel->gameObject()->activeSelf(), GetParam().nameShown);
    // Both are filled in whichever is visible, so the hidden one holds no stale speaker.
    EXPECT_EQ(portrait->sprite(), speaker->playerImage);
    EXPECT_EQ(nameLabel->text(), "Sam");
}

INSTANTIATE_TEST_SUITE_P(Dialogue, SpeakerCardTest,
                         testing::Values(PictureCase{false, false, true}, PictureCase{true, true, false}));

TEST_F(DialogueTest, ALineSwitchesItsActionBackToTheDefaultAndRaisesItsEventWhenItStarts)
{
    std::vector<std::string> seen;
    Dialoague first = Line("Hello", talk.get());
    // The listener goes on before the line is copied into the list below. It records the officer's
    // state and the label at the moment the event comes.
    first.DialogEvent.AddListener([&] { seen.push_back("first:" + State() + ":" + lineLabel->text()); });
    conversation->Dialogues = {first, Line("Bye")};
    officerAnimator->Play("Stand");
    // The idle action would teleport him back to his spot. Staying at the origin shows that
    // returning to the default only plays its state and does not run that action in full.
    MoveOfficerAway();

    conversation->RunDialog();
    // The line carries Talk, yet he is already back in Idle when the event comes, and the first
    // letter is already on the label.
    EXPECT_EQ(seen, (std::vector<std::string>{"first:Idle:H"}));
    EXPECT_EQ(speaker->defaultAction, "Idle");
    EXPECT_EQ(OfficerAt(), Vector3(0, 0, 0));  // the line's action does not teleport
}

// The two fields are equal in each case: he is at the idle spot exactly when the default action is
// asked for.
struct EndCase {
    bool endWithDefaultAction;
    bool officerAtIdleSpot;  // the default action ran after the end event
};

class ConversationEndTest : public DialogueTest, public testing::WithParamInterface<EndCase> {};

// The end event moves the officer away; only a default action switched on
// after it brings the officer back to the idle spot. The last line's action
// is switched on last, so the officer ends in it either way.
TEST_P(ConversationEndTest, TheEndEventComesFirstThenTheDefaultThenTheLastLinesAction)
{
    conversation->EndWithDefaultAction = GetParam().endWithDefaultAction;
    conversation->Dialogues = {Line("Hello", talk.get()), Line("Wave to the camera", wave.get())};
    std::vector<std::string> seen;
    conversation->DialogEndEvent.AddListener([&] {
        // Records what has been done before the event: the HUD must be free already, while the
        // last line's Wave must not have begun.
        seen.push_back("end:" + State() + (hud.blocked() ? ":blocked" : ":released"));
        MoveOfficerAway();
    });
    conversation->RunDialog();
    ReadToTheEnd();

    EXPECT_EQ(seen, (std::vector<std::string>{"end:Idle:released"}));
    EXPECT_EQ(State(), "Wave");
    EXPECT_EQ(speaker->defaultAction, "Wave");
    // The end event put him at the origin and Wave does not teleport, so only the idle action can
    // have brought him to (5, 0, 2).
    EXPECT_EQ(OfficerAt() == idleSpot->transform()->position(), GetParam().officerAtIdleSpot);
}

INSTANTIATE_TEST_SUITE_P(Dialogue, ConversationEndTest,
                         testing::Values(EndCase{true, true}, EndCase{false, false}));

TEST_F(DialogueTest, AnEmptyConversationStartsNothing)
{
    // No lines have been set, so the call must return without touching camera, panel or HUD.
    conversation->RunDialog();
    Frames(1);
    EXPECT_FALSE(talkCam->gameObject()->activeSelf());
    EXPECT_EQ(talkCam->Priority(), 10);
    EXPECT_EQ(brain->ActiveVirtualCamera(), playerCam.get());
    EXPECT_FALSE(container->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(hud.ui->fadeState);
    EXPECT_TRUE(hud.controls->interactable());
    EXPECT_FALSE(manager->ActionToHappen);
    EXPECT_EQ(lineLabel->text(), "");
}

// He moves only if the flag is set and a position is given; the other two cases each lack one of
// them.
struct TeleportCase {
    bool shouldTeleport;
    bool withPosition;
    bool moved;
};

class TeleportTest : public DialogueTest, public testing::WithParamInterface<TeleportCase> {};

TEST_P(TeleportTest, AnActionMovesItsCharacterOnlyToASetPosition)
{
    GameObject* spot = GameObject::Create("Booth");
    spot->transform()->set_position({-3, 0, 7});
    spot->transform()->set_eulerAngles({0, 180, 0});
    talk->shouldTeleport = GetParam().shouldTeleport;
    talk->Teleportposition = GetParam().withPosition ? spot->transform() : nullptr;
    MoveOfficerAway();

    talk->setAction(true);
    EXPECT_EQ(State(), "Talk");
    if (GetParam().moved) {
        EXPECT_EQ(OfficerAt(), spot->transform()->position());
        // Rotations are compared by the angle between them, because values made from Euler angles
        // need not match bit for bit.
        EXPECT_LT(Quaternion::Angle(speaker->transform()->rotation(), spot->transform()->rotation()), 0.01f);
    } else {
        EXPECT_EQ(OfficerAt(), Vector3(0, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogue, TeleportTest,
                         testing::Values(TeleportCase{true, true, true}, TeleportCase{true, false, false},
                                         TeleportCase{false, true, false}));

TEST_F(DialogueTest, StopActionPutsTheCharacterBackToItsDefaultOnlyWhenAsked)
{
    talk->setAction(true);
    // With false the action is left as it is, so he keeps talking; only the second call sends him
    // back to the default.
    talk->StopAction(false);
    EXPECT_EQ(State(), "Talk");
    talk->StopAction(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(speaker->defaultAction, "Idle");
}

TEST_F(DialogueTest, ANewConversationReplacesTheLastLineWithItsFirst)
{
    conversation->Dialogues = {Line("One")};
    conversation->RunDialog();
    manager->DisplayDialogue();
    EXPECT_EQ(manager->DequeDialogue.dialoague, "One");

    conversation->Dialogues = {Line("Two"), Line("Three")};
    conversation->RunDialog();
    EXPECT_EQ(manager->DequeDialogue.dialoague, "Two");
    // The first line has already left the queue to be shown, so one of the two remains.
    ASSERT_EQ(manager->Dialog.size(), 1u);
    EXPECT_EQ(manager->Dialog.front().dialoague, "Three");
}

TEST_F(DialogueTest, TypingCountsCharactersNotBytes)
{
    // The hex escape ends at the m because m is not a hex digit; a letter from a to f there would
    // be read as part of the escape.
    conversation->Dialogues = {Line("Zoll\xC3\xA4mter")};  // "Zollämter": 9 characters
    conversation->RunDialog();
    // Four waits after the first letter make five characters, and the extra half frame keeps the
    // check off the exact boundary. The fifth takes two bytes, so counting bytes would leave the
    // label one byte short, in the middle of a letter.
    Seconds(0.07 * 4 + frameStep / 2);
    EXPECT_EQ(lineLabel->text(), "Zoll\xC3\xA4");
    Seconds(0.7);
    EXPECT_EQ(lineLabel->text(), "Zoll\xC3\xA4mter");
}

}  // namespace
