// What the player sees of a conversation: the camera looks into the
// speaker's face (not at the back of the head), the face sits above the
// dialogue panel, the speaker's portrait is drawn, and afterwards the
// player's eye is back where it was.
#include <gtest/gtest.h>

#include "game/story/CoversationManager.h"
#include "game/story/DialogAction.h"
#include "game/story/HumanBehaviour.h"
#include "game/story/StoryLinks.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "SceneTest.h"

using namespace engine;

namespace {

struct SpeakerCase {
    const char* name;
    int level;  // of the checkpoint mode
};

// GoogleTest finds this function through the argument's namespace and prints a case by its name;
// without it a failure would show the struct's raw bytes.
void PrintTo(const SpeakerCase& c, std::ostream* os) { *os << c.name; }

class ConversationView : public content_test::SceneTest, public ::testing::WithParamInterface<SpeakerCase> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so the level can be loaded here
    // already.
    ConversationView() { LoadLevel(0, GetParam().level); }
};

TEST_P(ConversationView, TheCameraFramesTheFaceAboveThePanelAndGivesTheEyeBack)
{
    DialogAction* talk = nullptr;
    // The last match wins, so in a level with several active speakers just that one is tested.
    for (DialogAction* a : FindObjectsOfType<DialogAction>(true))
        if (a->gameObject()->activeInHierarchy() && a->behaviour) talk = a;
    ASSERT_TRUE(talk) << "the level has a speaker";
    ASSERT_TRUE(talk->camera);
    Transform* head = talk->gameObject()->transform()->Find("Head");
    ASSERT_TRUE(head);
    Camera* eye = Camera::main();
    ASSERT_TRUE(eye);
    // Taken before the dialogue starts, since the blend moves this same camera; the values are
    // local, as are those compared at the end.
    const Vector3 eyeAt = eye->transform()->localPosition();
    const Quaternion eyeTurn = eye->transform()->localRotation();
    const float eyeView = eye->fieldOfView();

    talk->RunDialog();
    Seconds(1.0);  // past the brain's blend

    const Vector3 toCamera = (eye->transform()->position() - head->position()).normalized();
    // A dot product above 0.5 puts the camera within 60 degrees of straight ahead of the face;
    // from behind the head it would be negative.
    EXPECT_GT(Vector3::Dot(toCamera, talk->gameObject()->transform()->forward()), 0.5f)
        << "the camera stands in front of the face";
    const Vector3 toHead = head->position() - eye->transform()->position();
    EXPECT_LT(toHead.magnitude(), 3.0f) << "close enough for head and shoulders";
    // Turned into the camera's own axes, x runs across the view, y up and z forward. At z = 2 the
    // head may be up to 0.2 off centre, and a head behind the camera fails because z is negative.
    const Vector3 local = Quaternion::Inverse(eye->transform()->rotation()) * toHead;
    EXPECT_GT(local.y, 0.0f) << "the face sits above the middle of the view, clear of the panel";
    EXPECT_LT(std::abs(local.x), 0.1f * local.z) << "and centred across it";

    CoversationManager* manager = StoryLinks::Conversations();
    ASSERT_TRUE(manager);
    GameObject* portrait = manager->DialoguePanel->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(portrait->activeInHierarchy());
    EXPECT_EQ(portrait->GetComponent<Image>()->sprite(), talk->behaviour->playerImage);
    EXPECT_TRUE(talk->behaviour->playerImage);

    while (!manager->Dialog.empty()) manager->DisplayDialogue();
    // The loop stops when the queue is empty, with the last line still showing; this further call
    // ends the conversation.
    manager->DisplayDialogue();
    Frames(2);
    EXPECT_FALSE(talk->camera->gameObject()->activeSelf());
    EXPECT_LT((eye->transform()->localPosition() - eyeAt).magnitude(), 1e-4f);
    // A quaternion and its negative are the same turn, hence the absolute value; 0.9999 allows
    // about 1.6 degrees.
    EXPECT_GT(std::abs(Quaternion::Dot(eye->transform()->localRotation(), eyeTurn)), 0.9999f)
        << "the player looks where they looked before";
    EXPECT_FLOAT_EQ(eye->fieldOfView(), eyeView) << "through their own lens, not the conversation's close one";
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Speakers, ConversationView,
                         ::testing::Values(SpeakerCase{"chief", 0}, SpeakerCase{"driver", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
