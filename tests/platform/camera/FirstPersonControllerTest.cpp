/*
 * Checks how a FirstPersonController turns input axes into walking, turning and pitching, and how
 * it follows the ground. The fixture builds a body with a camera child and adds the controller to
 * the body. Tests then hold the move axes or script keys and pointer moves, run frames, and read
 * the position and angles back. The base fixture has no colliders, so the height stays as it was
 * set; the ground tests add a floor and a step.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/camera/Camera.h"
#include "platform/camera/FirstPersonController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class FirstPersonTest : public testing_support::EngineTest {
protected:
    FirstPersonTest()
    {
        GameObject* body = GameObject::Create("Player");
        body->transform()->set_position({0, 1, 0});
        // The child and its camera are made before the controller is added, so they are already
        // there when it looks for a pivot.
        GameObject* eye = GameObject::Create("Eye", body->transform());
        eye->transform()->set_localPosition({0, 0.6f, 0});
        eye->AddComponent<Camera>();
        player = body->AddComponent<FirstPersonController>();
    }
    InputSystem& input() { return engine().GetSystem<InputSystem>(); }
    ScriptedInput& script() { return *input().scripted(); }
    // Holds the move axes at fixed values from the next frame on.
    void HoldMove(float h, float v)
    {
        // The listener feeds the axes at each input sample and stays registered for the rest of
        // the test. It copies h and v because it outlives this call.
        input().AddSampleListener([this, h, v] {
            input().FeedAxis("Horizontal", h);
            input().FeedAxis("Vertical", v);
        });
    }
    Vector3 position() const { return player->transform()->position(); }
    float yaw() const { return player->transform()->eulerAngles().y; }

    FirstPersonController* player = nullptr;
};

TEST_F(FirstPersonTest, ThePivotIsTheCameraAmongTheChildren)
{
    // No test code sets cameraPivot; the controller has found the camera's transform by itself.
    ASSERT_TRUE(player->cameraPivot);
    EXPECT_EQ(player->cameraPivot->gameObject()->name, "Eye");
}

struct WalkCase {
    const char* name;
    float speed, heading, h, v;
    Vector3 perSecond;
};

class Walking : public FirstPersonTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(Walking, MovesAlongItsHeadingAtItsSpeed)
{
    const auto& c = GetParam();
    player->walkSpeed = c.speed;
    player->transform()->set_eulerAngles({0, c.heading, 0});
    HoldMove(c.h, c.v);
    Seconds(1.0);
    // Measured from the fixture's start at (0, 1, 0), so after one second the distance equals the
    // velocity.
    Vector3 moved = position() - Vector3{0, 1, 0};
    EXPECT_NEAR(moved.x, c.perSecond.x, 1e-3f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-5f);
    EXPECT_NEAR(moved.z, c.perSecond.z, 1e-3f);
}

// A heading of 90 turns forward from +z to +x, and one of 180 turns right from +x to -x. Input is
// shortened only when it is longer than 1: (0, 0.5) stays half and gives 2.5 * 0.5 = 1.25, while
// (1, 1) is scaled to 0.7071 each and gives 4 * 0.7071 = 2.828.
INSTANTIATE_TEST_SUITE_P(
    Axes, Walking,
    ::testing::Values(WalkCase{"Forward", 4, 0, 0, 1, {0, 0, 4}},
                      WalkCase{"ForwardSlowly", 2.5f, 0, 0, 0.5f, {0, 0, 1.25f}},
                      WalkCase{"Backward", 4, 0, 0, -1, {0, 0, -4}},
                      WalkCase{"StrafeRight", 3, 0, 1, 0, {3, 0, 0}},
                      WalkCase{"ForwardWhileFacingEast", 4, 90, 0, 1, {4, 0, 0}},
                      WalkCase{"StrafeWhileFacingSouth", 2, 180, 1, 0, {-2, 0, 0}},
                      // both axes full: still walkSpeed, not faster along the diagonal
                      WalkCase{"DiagonalIsClamped", 4, 0, 1, 1, {2.828427f, 0, 2.828427f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstPersonTest, WalksWithTheKeysOnceTheAxisHasRampedUp)
{
    // The script never releases the key, so it stays down through both seconds.
    script().Next().KeyDown(KeyCode::W);
    Seconds(1.0);  // the smoothed axis is full after a third of a second
    float afterFirst = position().z;
    EXPECT_GT(afterFirst, 0.0f);
    EXPECT_LT(afterFirst, 4.0f);
    Seconds(1.0);
    // The first second falls short of 4 units because of the ramp; the second runs at the full
    // axis and covers exactly the walking speed.
    EXPECT_NEAR(position().z - afterFirst, 4.0f, 1e-3f);
}

TEST_F(FirstPersonTest, LookingDownDoesNotLeaveTheGround)
{
    // Walking follows the body's heading, not the camera's pitch. Moving along the camera's
    // forward at 60 degrees down would sink the body and cover only half the distance over the
    // ground.
    player->cameraPivot->set_localEulerAngles({60, 0, 0});
    HoldMove(0, 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(position().y, 1.0f);
    EXPECT_NEAR(position().z, 2.0f, 1e-3f);
}

TEST_F(FirstPersonTest, TurnsTheBodyAndPitchesTheCameraWithPointerMotion)
{
    player->lookSensitivity = 2.0f;
    script().At(0).PointerMove({500, 300});  // the first report is no motion
    script().At(1).PointerMove({550, 320});  // Mouse X 5, Mouse Y 2
    Frames(2);
    // 50 pixels at 0.1 per pixel are 5 axis units, times the sensitivity of 2 gives 10 degrees.
    // The 20 pixels upward give 2 units and 4 degrees, negative because looking up is negative
    // pitch.
    EXPECT_NEAR(yaw(), 10.0f, 1e-3f);
    EXPECT_NEAR(player->pitch(), -4.0f, 1e-3f);  // pushing up looks up
    EXPECT_NEAR(player->cameraPivot->eulerAngles().y, 10.0f, 1e-3f);  // the camera turns with the body
    // Back by 10 pixels to the left and 20 down: yaw drops by 2 to 8, and pitch gains 4 and is
    // level again.
    script().Next().PointerMove({540, 300});
    Frames(1);
    EXPECT_NEAR(yaw(), 8.0f, 1e-3f);
    EXPECT_NEAR(player->pitch(), 0.0f, 1e-3f);
}

TEST_F(FirstPersonTest, PitchStaysWithinItsLimits)
{
    player->minPitch = -30.0f;
    player->maxPitch = 45.0f;
    script().At(0).PointerMove({0, 0});
    // 5000 pixels upward are 500 axis units, far beyond the range. Upward motion lowers the pitch,
    // so minPitch is the limit that holds here and maxPitch the one for looking down.
    script().At(1).PointerMove({0, 5000});
    Frames(2);
    EXPECT_NEAR(player->pitch(), -30.0f, 1e-3f);
    script().Next().PointerMove({0, -5000});
    Frames(1);
    EXPECT_NEAR(player->pitch(), 45.0f, 1e-3f);
}

// A floor whose top is at y = 0 and a low step on it (top 0.3, z 3..7).
class GroundTest : public FirstPersonTest {
protected:
    GroundTest()
    {
        Box("Floor", {0, -0.5f, 0}, {20, 1, 40});
        Box("Step", {0, 0.15f, 5}, {20, 0.3f, 4});
        // The base fixture starts the player at y = 1; here it is set down with its origin on the
        // floor's top.
        player->transform()->set_position({0, 0, 0});
    }
    // Returns the collider so that a test can turn it into a trigger or reach its object to change
    // the layer.
    BoxCollider* Box(const std::string& name, Vector3 centre, Vector3 size)
    {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(centre);
        auto* box = go->AddComponent<BoxCollider>();
        box->set_size(size);
        return box;
    }
};

TEST_F(GroundTest, FeetFollowTheGroundUpAndDownASmallStep)
{
    HoldMove(0, 1);  // 4 units per second
    // Two units on, at z = 2, the player is still on the bare floor, as the step begins at z = 3.
    Seconds(0.5);
    EXPECT_TRUE(player->isGrounded());
    EXPECT_NEAR(position().y, 0.0f, 1e-4f);
    Seconds(0.5);  // z = 4: on the step
    EXPECT_NEAR(position().z, 4.0f, 1e-3f);
    EXPECT_NEAR(position().y, 0.3f, 1e-4f);
    Seconds(1.0);  // z = 8: down again
    EXPECT_NEAR(position().y, 0.0f, 1e-4f);
}

TEST_F(GroundTest, TheOriginStandsItsHeightAboveTheFeet)
{
    player->heightAboveGround = 1.0f;
    // At z = 4 the ground is the step's top at 0.3, so the origin belongs at 0.3 + 1.0 = 1.3. It
    // starts at 1.2, with the feet 0.1 inside the step, and is lifted out.
    player->transform()->set_position({0, 1.2f, 4});
    Frames(1);
    EXPECT_NEAR(position().y, 1.3f, 1e-4f);
}

struct ReachCase {
    const char* name;
    float startHeight;
    bool grounded;
    float endHeight;
};

class GroundReach : public GroundTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(GroundReach, GroundOutOfReachLeavesTheHeight)
{
    const auto& c = GetParam();
    player->transform()->set_position({0, c.startHeight, 0});
    // One frame is enough: the height snaps to the ground at once instead of easing towards it.
    Frames(1);
    EXPECT_EQ(player->isGrounded(), c.grounded);
    EXPECT_NEAR(position().y, c.endHeight, 1e-4f);
}

// All cases stand at z = 0, over the floor alone. From 0.9 above or 0.35 below, the feet are
// brought to its top at 0. From 1.5 above or 3 below, no ground is found and the height is left as
// it is, so the controller does not make the player fall.
INSTANTIATE_TEST_SUITE_P(
    Heights, GroundReach,
    ::testing::Values(ReachCase{"SnapsDownWithinReach", 0.9f, true, 0.0f},
                      ReachCase{"TooHighAboveTheFloor", 1.5f, false, 1.5f},
                      ReachCase{"SunkInBelowTheStepHeight", -0.35f, true, 0.0f},
                      ReachCase{"BelowTheFloorEntirely", -3.0f, false, -3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroundTest, TriggersAndIgnoredLayersAreNoGround)
{
    // The zone's top is at 0.45 and the ghost's at 0.3, both above the feet at 0.1. Counting
    // either as ground would lift the player, but it has to settle on the floor at 0.
    BoxCollider* zone = Box("Zone", {0, 0.4f, 0}, {4, 0.1f, 4});
    zone->set_isTrigger(true);
    BoxCollider* ghost = Box("Ghost", {0, 0.25f, 0}, {4, 0.1f, 4});
    ghost->gameObject()->layer = GameObject::IgnoreRaycastLayer;
    player->transform()->set_position({0, 0.1f, 0});
    Frames(1);
    EXPECT_NEAR(position().y, 0.0f, 1e-4f);
}

TEST_F(GroundTest, WithoutGroundFollowingItWalksOnItsPlane)
{
    player->followGround = false;
    HoldMove(0, 1);
    // The walk ends at z = 4, over the step whose top is at 0.3, yet the height stays 0 and the
    // player does not count as grounded.
    Seconds(1.0);
    EXPECT_NEAR(position().y, 0.0f, 1e-4f);
    EXPECT_FALSE(player->isGrounded());
}

TEST_F(FirstPersonTest, ADisabledControllerNeitherWalksNorTurns)
{
    player->set_enabled(false);
    HoldMove(1, 1);
    script().At(0).PointerMove({0, 0});
    script().At(1).PointerMove({300, 300});
    Seconds(0.5);
    // Compared exactly, since a disabled controller must not write the position at all, even
    // though axes and pointer motion keep arriving.
    EXPECT_EQ(position(), (Vector3{0, 1, 0}));
    EXPECT_NEAR(yaw(), 0.0f, 1e-4f);
}

}  // namespace
