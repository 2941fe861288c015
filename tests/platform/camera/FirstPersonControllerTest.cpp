#include <gtest/gtest.h>

#include <string>

#include "platform/camera/Camera.h"
#include "platform/camera/FirstPersonController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class FirstPersonTest : public testing_support::EngineTest {
protected:
    FirstPersonTest()
    {
        GameObject* body = GameObject::Create("Player");
        body->transform()->set_position({0, 1, 0});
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
    Vector3 moved = position() - Vector3{0, 1, 0};
    EXPECT_NEAR(moved.x, c.perSecond.x, 1e-3f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-5f);
    EXPECT_NEAR(moved.z, c.perSecond.z, 1e-3f);
}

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
    script().Next().KeyDown(KeyCode::W);
    Seconds(1.0);  // the smoothed axis is full after a third of a second
    float afterFirst = position().z;
    EXPECT_GT(afterFirst, 0.0f);
    EXPECT_LT(afterFirst, 4.0f);
    Seconds(1.0);
    EXPECT_NEAR(position().z - afterFirst, 4.0f, 1e-3f);
}

TEST_F(FirstPersonTest, LookingDownDoesNotLeaveTheGround)
{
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
    EXPECT_NEAR(yaw(), 10.0f, 1e-3f);
    EXPECT_NEAR(player->pitch(), -4.0f, 1e-3f);  // pushing up looks up
    EXPECT_NEAR(player->cameraPivot->eulerAngles().y, 10.0f, 1e-3f);  // the camera turns with the body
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
    script().At(1).PointerMove({0, 5000});
    Frames(2);
    EXPECT_NEAR(player->pitch(), -30.0f, 1e-3f);
    script().Next().PointerMove({0, -5000});
    Frames(1);
    EXPECT_NEAR(player->pitch(), 45.0f, 1e-3f);
}

TEST_F(FirstPersonTest, ADisabledControllerNeitherWalksNorTurns)
{
    player->set_enabled(false);
    HoldMove(1, 1);
    script().At(0).PointerMove({0, 0});
    script().At(1).PointerMove({300, 300});
    Seconds(0.5);
    EXPECT_EQ(position(), (Vector3{0, 1, 0}));
    EXPECT_NEAR(yaw(), 0.0f, 1e-4f);
}

}  // namespace
