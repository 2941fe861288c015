/*
 * Checks components that aim an object at a target, pin a character's hands to held objects, or
 * spin a wheel. Scenes are built through LoadScene; the aiming tests then move the target, run a
 * frame and measure how closely the object faces it. The hand tests compare effector targets,
 * weights and bend directions after loading, and the pinning again after disabling and enabling.
 * StatesIk and WheelRotation also keep a shared instance, which the tests look up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/vehicles/DriverFaceLookAt.h"
#include "game/vehicles/LookAt.h"
#include "game/vehicles/LookAtCamera.h"
#include "game/vehicles/SetRotationNPC.h"
#include "game/vehicles/StatesIk.h"
#include "game/vehicles/WheelRotation.h"
#include "platform/anim/FullBodyIK.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class LookTest : public testing_support::EngineTest {
protected:
    // Gives the cosine of the angle between the object's forward axis and the direction to the
    // point: 1 is dead on, and the 0.9999 used by the tests allows about 0.8 degrees. The point
    // must differ from the object's position, or there is no direction to compare.
    static float Facing(const Transform& from, Vector3 point)
    {
        return Vector3::Dot(from.forward(), (point - from.position()).normalized());
    }
};

TEST_F(LookTest, LookAtKeepsFacingItsTarget)
{
    Ref<Transform> target;
    Ref<LookAt> looker;
    LoadScene("Look", [&] {
        target = GameObject::Create("Target")->transform();
        target->set_position({5, 2, -1});
        looker = GameObject::Create("Looker")->AddComponent<LookAt>();
        looker->target = target.get();
    });
    Frames(1);
    EXPECT_GT(Facing(*looker->transform(), target->position()), 0.9999f);
    target->set_position({-3, 0, 4});
    Frames(1);
    EXPECT_GT(Facing(*looker->transform(), target->position()), 0.9999f);
}

// When ownCamera is false the component is given no camera and has to find the main one itself.
struct CameraLookCase {
    const char* name;
    bool onlyOnAwake;
    bool ownCamera;     // a camera of its own rather than the main one
    bool followsMoves;  // still faces the camera after it moved
};

class CameraLook : public LookTest, public ::testing::WithParamInterface<CameraLookCase> {};

TEST_P(CameraLook, FacesItsCamera)
{
    const CameraLookCase& c = GetParam();
    Ref<Camera> watched;
    Ref<LookAtCamera> sign;
    LoadScene("Look", [&] {
        GameObject* main = GameObject::Create("Main");
        main->tag = "MainCamera";
        main->transform()->set_position({0, 0, -10});
        main->AddComponent<Camera>();
        GameObject* other = GameObject::Create("Other");
        other->transform()->set_position({10, 0, 0});
        auto* otherCamera = other->AddComponent<Camera>();
        watched = c.ownCamera ? otherCamera : main->GetComponent<Camera>();
        sign = GameObject::Create("Sign")->AddComponent<LookAtCamera>();
        sign->lookOnlyOnAwake = c.onlyOnAwake;
        if (c.ownCamera) sign->lookAtCamera = otherCamera;
    });
    Frames(1);
    EXPECT_EQ(sign->lookAtCamera, watched.get());
    EXPECT_GT(Facing(*sign->transform(), watched->transform()->position()), 0.9999f);
    // Seen from the sign at the origin, this is straight opposite the main camera's old place and
    // at a right angle to the other camera's, so a sign that did not turn is clearly off.
    watched->transform()->set_position({0, 0, 10});
    Frames(1);
    EXPECT_EQ(Facing(*sign->transform(), watched->transform()->position()) > 0.9999f, c.followsMoves);
    // A direct call turns the sign even when it looks only once by itself.
    sign->LookCam();
    EXPECT_GT(Facing(*sign->transform(), watched->transform()->position()), 0.9999f);
}

INSTANTIATE_TEST_SUITE_P(LookAtCamera, CameraLook,
                         ::testing::Values(CameraLookCase{"MainEveryFrame", false, false, true},
                                           CameraLookCase{"MainOnce", true, false, false},
                                           CameraLookCase{"OwnCamera", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookTest, TheDriversFaceFollowsThePlayer)
{
    Ref<GameObject> player;
    Ref<DriverFaceLookAt> face;
    LoadScene("Face", [&] {
        // The bystander has no Player tag and the player has an unrelated name, so only the tag
        // can single out the right object.
        GameObject::Create("Bystander")->transform()->set_position({0, 0, 9});
        player = GameObject::Create("Inspector");
        player->tag = "Player";
        player->transform()->set_position({5, 1, 0});
        face = GameObject::Create("Face")->AddComponent<DriverFaceLookAt>();
    });
    Frames(1);
    EXPECT_EQ(face->player, player.get());
    EXPECT_GT(Facing(*face->transform(), player->transform()->position()), 0.9999f);
    player->transform()->set_position({-2, 1, -6});
    Frames(1);
    EXPECT_GT(Facing(*face->transform(), player->transform()->position()), 0.9999f);
}

struct UprightCase {
    const char* name;
    Vector3 euler;
    float yaw;  // degrees: the y component of the rotation quaternion
};

class Upright : public LookTest, public ::testing::WithParamInterface<UprightCase> {};

// The y component of the quaternion is used directly as an angle in degrees. A quarter turn has y
// = sin(45) = 0.7071, so the object ends up turned by 0.7071 degrees, not 90.
TEST_P(Upright, SetRotationKeepsOnlyATurnOfTheQuaternionsY)
{
    Ref<SetRotationNPC> npc;
    LoadScene("Npc", [&] {
        npc = GameObject::Create("Npc")->AddComponent<SetRotationNPC>();
        npc->transform()->set_rotation(Quaternion::Euler(GetParam().euler));
    });
    npc->SetRotation();
    const Transform& t = *npc->transform();
    EXPECT_NEAR(t.up().y, 1.0f, 1e-6f) << "no pitch or roll";
    EXPECT_NEAR(std::atan2(t.forward().x, t.forward().z) * Mathf::Rad2Deg, GetParam().yaw, 1e-4f);
}

// Tilted has no turn about y, yet its combined pitch and roll give y = -sin(15) * sin(10) =
// -0.0449.
INSTANTIATE_TEST_SUITE_P(SetRotationNPC, Upright,
                         ::testing::Values(UprightCase{"Unturned", {0, 0, 0}, 0.0f},
                                           UprightCase{"QuarterTurn", {0, 90, 0}, 0.70710678f},
                                           UprightCase{"HalfTurn", {0, 180, 0}, 1.0f},
                                           UprightCase{"QuarterTurnBack", {0, -90, 0}, -0.70710678f},
                                           UprightCase{"Tilted", {30, 0, 20}, -0.0449435f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A character whose hands can be pinned to two held objects, each turned.
class HandsTest : public testing_support::EngineTest {
protected:
    // The left object exists only when leftHand is set; otherwise states->leftHand is null. The
    // right object is present in each case, so rightHandBool alone decides whether that hand is
    // pinned.
    void Load(bool leftHand, bool rightHandBool, bool leftHandBool)
    {
        LoadScene("Hands", [=, this] {
            GameObject* body = GameObject::Create("Character");
            ik = body->AddComponent<FullBodyIK>();
            if (leftHand) {
                left = GameObject::Create("Shield");
                left->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
            }
            right = GameObject::Create("Baton");
            right->transform()->set_rotation(Quaternion::Euler(0, 0, 90));
            states = body->AddComponent<StatesIk>();
            states->ik = ik.get();
            states->leftHand = left.get();
            states->rightHand = right.get();
            states->rightHandBool = rightHandBool;
            states->leftHandBool = leftHandBool;
        });
        // Listening starts after the scene is up, so lines logged while loading are not counted.
        logs.clear();
        engine().log().AddListener([this](const std::string& text, LogType) { logs.push_back(text); });
    }
    // A null target stands for a released hand: no target and both weights at 0.
    static void ExpectPinned(const IKEffector& e, Transform* target)
    {
        EXPECT_EQ(e.target, target);
        EXPECT_FLOAT_EQ(e.positionWeight, target ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(e.rotationWeight, target ? 1.0f : 0.0f);
    }

    Ref<FullBodyIK> ik;
    Ref<GameObject> left, right;
    Ref<StatesIk> states;
    std::vector<std::string> logs;
};

// The left hand is pinned whenever its object exists, and bends only if leftHandBool is set too;
// rightHandBool governs both for the right hand. The logLines values add up as one for a left
// object, two for rightHandBool and one for leftHandBool, even with no object, so Both gives 1 + 2
// + 1 = 4.
struct HandsCase {
    const char* name;
    bool leftHand, rightHandBool, leftHandBool;
    bool leftPinned, rightPinned;
    bool leftBent, rightBent;
    size_t logLines;
};

class Hands : public HandsTest, public ::testing::WithParamInterface<HandsCase> {};

TEST_P(Hands, ArePinnedWhenEnabledAndReleasedWhenDisabled)
{
    const HandsCase& c = GetParam();
    Load(c.leftHand, c.rightHandBool, c.leftHandBool);
    EXPECT_EQ(StatesIk::Instance(), states.get());
    ExpectPinned(ik->effector(IKLimb::LeftHand), c.leftPinned ? left->transform() : nullptr);
    ExpectPinned(ik->effector(IKLimb::RightHand), c.rightPinned ? right->transform() : nullptr);
    // Each bent arm points away from the body as its held object is turned.
    const Vector3 leftBend = c.leftBent ? Quaternion::Euler(0, 90, 0) * Vector3::left() : Vector3::zero();
    // With these turns the left bend becomes (0, 0, 1) and the right one (0, 1, 0), so a bend that
    // ignored the object's rotation would not match.
    const Vector3 rightBend = c.rightBent ? Quaternion::Euler(0, 0, 90) * Vector3::right() : Vector3::zero();
    EXPECT_LT(Vector3::Distance(ik->bend(IKLimb::LeftHand).direction, leftBend), 1e-5f);
    EXPECT_LT(Vector3::Distance(ik->bend(IKLimb::RightHand).direction, rightBend), 1e-5f);

    states->set_enabled(false);
    ExpectPinned(ik->effector(IKLimb::LeftHand), nullptr);
    ExpectPinned(ik->effector(IKLimb::RightHand), nullptr);
    logs.clear();
    states->set_enabled(true);
    ExpectPinned(ik->effector(IKLimb::LeftHand), c.leftPinned ? left->transform() : nullptr);
    EXPECT_EQ(logs.size(), c.logLines);
}

INSTANTIATE_TEST_SUITE_P(
    StatesIk, Hands,
    ::testing::Values(HandsCase{"Both", true, true, true, true, true, true, true, 4},
                      HandsCase{"LeftObjectOnly", true, false, false, true, false, false, false, 1},
                      HandsCase{"RightOnly", false, true, false, false, true, false, true, 2},
                      HandsCase{"LeftBendWithoutTarget", false, false, true, false, false, false, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// No scene object is made here, so the first call has to create the instance, and the second must
// return that same one.
TEST_F(LookTest, AStatesIkInstanceIsCreatedWhenNoneIsInTheScene)
{
    StatesIk* made = StatesIk::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "StatesIk");
    EXPECT_EQ(StatesIk::Instance(), made);
}

TEST_F(LookTest, AWheelSpinsAtItsRateOnlyWhileSwitchedOn)
{
    Ref<WheelRotation> first, second;
    LoadScene("Wheels", [&] {
        first = GameObject::Create("First")->AddComponent<WheelRotation>();
        first->wheel = {0, 90, 0};
        first->IsWheelrotate = true;
        second = GameObject::Create("Second")->AddComponent<WheelRotation>();
        second->wheel = {0, 90, 0};
    });
    EXPECT_EQ(WheelRotation::instance, second.get()) << "the one created last";
    Seconds(1.0);
    EXPECT_NEAR(first->transform()->eulerAngles().y, 90.0f, 2.0f);
    // Exact equality works here because a wheel that is switched off is not rotated at all.
    EXPECT_EQ(second->transform()->rotation(), Quaternion::identity());
}

}  // namespace
