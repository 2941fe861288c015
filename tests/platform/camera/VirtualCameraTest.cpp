/*
 * Checks how a main camera carrying a CameraBrain takes its position, rotation and field of view
 * from the VirtualCamera components in the scene. Tests add virtual cameras with priorities, step
 * frames and compare the main camera with the virtual one expected to be live. They cover
 * selection and ties, ways for the live camera to drop out, the view kept when none is live, the
 * order against LateUpdate, follow and aim targets, and timed blends. A change to a virtual camera
 * is checked only after Frames, because the brain does its work inside a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class VirtualCameraTest : public testing_support::EngineTest {
protected:
    VirtualCameraTest()
    {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        // The camera and the brain sit on one object, so what the brain decides can be read back
        // from the camera's own transform.
        cam = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
    }
    // The component exists before its priority and position are set, but no frame runs in between,
    // so the brain first sees the finished values. The order of calls to this helper is also the
    // order of activation, which decides ties.
    VirtualCamera* MakeVirtual(const std::string& name, int priority, Vector3 position, float fov = 60.0f)
    {
        auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
        v->set_Priority(priority);
        v->transform()->set_position(position);
        v->set_fieldOfView(fov);
        return v;
    }
    // Reads the main camera, not a virtual one, so it holds the old view until the next frame has
    // run.
    Vector3 shown() const { return cam->transform()->position(); }

    Camera* cam = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, TheLiveVirtualCameraOfHighestPriorityDrivesTheMainCamera)
{
    VirtualCamera* player = MakeVirtual("player", 10, {0, 1.6f, 0}, 60);
    VirtualCamera* dialog = MakeVirtual("dialog", 9, {5, 2, 5}, 35);
    dialog->transform()->set_eulerAngles({10, 180, 0});
    Frames(1);
    // 10 beats 9 although the dialog camera was activated later: activation order counts only
    // between equal priorities.
    EXPECT_EQ(brain->ActiveVirtualCamera(), player);
    EXPECT_EQ(shown(), (Vector3{0, 1.6f, 0}));
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 60.0f);

    dialog->set_Priority(11);  // a conversation starts
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), dialog);
    EXPECT_EQ(shown(), (Vector3{5, 2, 5}));
    EXPECT_TRUE(cam->transform()->rotation() == dialog->transform()->rotation());
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 35.0f);

    dialog->set_Priority(10);  // it ends; a tie goes to the camera activated last
    Frames(1);
    // Both cameras now have priority 10, and dialog was made second, so the view does not fall
    // back to the player by itself.
    EXPECT_EQ(brain->ActiveVirtualCamera(), dialog);
    // Switching the component off and on makes player the one activated last, which wins the tie
    // at 10 with no change of priority.
    player->set_enabled(false);
    player->set_enabled(true);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), player);
    EXPECT_EQ(shown(), (Vector3{0, 1.6f, 0}));
}

// One way to take a virtual camera out of play. The member turnOff is a plain function pointer, so
// the lambdas in the table below cannot capture anything.
struct Deactivation {
    const char* name;
    void (*turnOff)(VirtualCamera*);
    int frames;  // until it takes effect
};

class TopCameraGoes : public VirtualCameraTest, public ::testing::WithParamInterface<Deactivation> {};

// Cameras are removed from the top down, so x reads 3, then 2, then 1. The second round runs with
// one camera already gone, so the choice has to pass over it again.
TEST_P(TopCameraGoes, TheNextHighestTakesOver)
{
    VirtualCamera* low = MakeVirtual("low", 5, {1, 0, 0});
    VirtualCamera* mid = MakeVirtual("mid", 10, {2, 0, 0});
    VirtualCamera* top = MakeVirtual("top", 11, {3, 0, 0});
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), top);
    GetParam().turnOff(top);
    Frames(GetParam().frames);
    EXPECT_EQ(brain->ActiveVirtualCamera(), mid);
    EXPECT_EQ(shown(), (Vector3{2, 0, 0}));
    GetParam().turnOff(mid);
    Frames(GetParam().frames);
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    EXPECT_EQ(shown(), (Vector3{1, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TopCameraGoes,
    ::testing::Values(Deactivation{"ObjectHidden", [](VirtualCamera* v) { v->gameObject()->SetActive(false); }, 1},
                      Deactivation{"ComponentDisabled", [](VirtualCamera* v) { v->set_enabled(false); }, 1},
                      Deactivation{"ParentHidden",
                                   [](VirtualCamera* v) {
                                       // Only the new parent is switched off. The camera's own
                                       // object keeps its active flag, so this case depends on the
                                       // state inherited from the parent.
                                       GameObject* parent = GameObject::Create("rig");
                                       v->transform()->SetParent(parent->transform());
                                       parent->SetActive(false);
                                   },
                                   1},
                      Deactivation{"Destroyed", [](VirtualCamera* v) { Engine::current().Destroy(v->gameObject()); },
                                   2}),  // a destroy lands at the end of its frame
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VirtualCameraTest, WithoutALiveVirtualCameraTheCameraStaysWhereItIs)
{
    cam->transform()->set_position({7, 7, 7});
    Frames(1);
    EXPECT_EQ(shown(), (Vector3{7, 7, 7}));
    VirtualCamera* v = MakeVirtual("v", 10, {1, 2, 3});
    Frames(1);
    EXPECT_EQ(shown(), (Vector3{1, 2, 3}));
    v->gameObject()->SetActive(false);
    // The camera is moved by hand after the virtual one is hidden. A brain that went on applying
    // its last view would put it back to {1, 2, 3}.
    cam->transform()->set_position({4, 4, 4});
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(shown(), (Vector3{4, 4, 4}));
}

// Moves its object in LateUpdate, as a camera rig does.
class LateMover : public Behaviour {
public:
    // Adds one unit of z per frame, so z equals the number of LateUpdate calls made so far.
    void LateUpdate() override { transform()->set_position(transform()->position() + Vector3{0, 0, 1}); }
};

TEST_F(VirtualCameraTest, TheBrainRunsAfterLateUpdate)
{
    VirtualCamera* v = MakeVirtual("rig", 10, {0, 0, 0});
    v->gameObject()->AddComponent<LateMover>();
    Frames(3);
    // Three frames give z = 3. A brain that ran before LateUpdate would copy the position one step
    // early and show 2.
    EXPECT_EQ(shown(), (Vector3{0, 0, 3}));
}

TEST_F(VirtualCameraTest, FollowAndLookAtPlaceTheVirtualCamera)
{
    GameObject* head = GameObject::Create("head");
    head->transform()->set_position({2, 1.5f, -1});
    head->transform()->set_eulerAngles({0, 90, 0});
    GameObject* subject = GameObject::Create("subject");
    subject->transform()->set_position({2, 1.5f, 9});

    VirtualCamera* v = MakeVirtual("v", 10, {0, 0, 0});
    v->set_Follow(head->transform());
    v->followOffset = {0, 0, -2};  // two behind, in the head's frame: head faces +x, so behind is -x
    Frames(1);
    // A yaw of 90 turns the local offset {0, 0, -2} into {-2, 0, 0}, and added to the head at {2,
    // 1.5, -1} that gives {0, 1.5, -1}.
    EXPECT_EQ(shown(), (Vector3{0, 1.5f, -1}));
    // With no LookAt target set, the rotation comes from the followed transform.
    EXPECT_TRUE(cam->transform()->rotation() == head->transform()->rotation());

    // The aim now replaces the head's rotation, while the position still comes from the follow
    // target.
    v->set_LookAt(subject->transform());
    Frames(1);
    EXPECT_EQ(shown(), (Vector3{0, 1.5f, -1}));
    Vector3 towards = (subject->transform()->position() - shown()).normalized();
    EXPECT_LT(Vector3::Distance(cam->transform()->forward(), towards), 1e-4f);

    v->bindToFollow = false;  // the rig moves itself; only the aim is kept
    // From here the subject at {2, 1.5, 9} lies straight along +z, so the expected aim is exactly
    // forward.
    v->transform()->set_position({2, 1.5f, 0});
    Frames(1);
    EXPECT_EQ(shown(), (Vector3{2, 1.5f, 0}));
    EXPECT_LT(Vector3::Distance(cam->transform()->forward(), Vector3::forward()), 1e-4f);

    engine().DestroyImmediate(subject);  // a vanished target no longer aims
    // With the target gone and the follow binding off, the camera's own rotation shows: a yaw of
    // -90 turns forward into left.
    v->transform()->set_eulerAngles({0, -90, 0});
    Frames(1);
    EXPECT_LT(Vector3::Distance(cam->transform()->forward(), Vector3::left()), 1e-4f);
}

TEST_F(VirtualCameraTest, ABlendEasesFromTheOldViewToTheNewOne)
{
    // The blend length is in seconds, so at 1/60 s a frame it spans 60 frames.
    brain->defaultBlend = 1.0f;
    MakeVirtual("a", 10, {0, 0, 0}, 40);
    Frames(1);  // the first camera cuts in
    EXPECT_EQ(shown(), (Vector3{0, 0, 0}));
    EXPECT_FALSE(brain->IsBlending());

    VirtualCamera* b = MakeVirtual("b", 11, {10, 0, 0}, 80);
    Frames(30);  // half a second of 1/60 s frames: smooth step at one half is one half
    EXPECT_TRUE(brain->IsBlending());
    // Halfway, x is 5 between 0 and 10, and the field of view is 60 between 40 and 80. A linear
    // ramp would give the same middle values, so this pins the timing more than the curve.
    EXPECT_NEAR(shown().x, 5.0f, 1e-3f);
    EXPECT_NEAR(cam->fieldOfView(), 60.0f, 1e-3f);
    Frames(30);
    EXPECT_FALSE(brain->IsBlending());
    // After 60 frames the blend is over and the view must equal the target exactly, hence no
    // tolerance here.
    EXPECT_EQ(shown(), (Vector3{10, 0, 0}));
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
}

}  // namespace
