/*
 * Drives a navigation agent through simulated frames and checks where it goes, how fast, and when
 * it counts as arrived. The fixture creates an agent on its own object; a test then sets its
 * limits, gives a destination and lets time run with Frames or Seconds. Parameter tables repeat
 * the arrival and speed checks over several settings, and the remaining tests cover stopping,
 * warping, resending and turning.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/motion/NavigationAgent.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class NavigationAgentTest : public testing_support::EngineTest {
protected:
    NavigationAgent* MakeAgent(Vector3 at = {})
    {
        auto* go = GameObject::Create("Walker");
        go->transform()->set_position(at);
        return go->AddComponent<NavigationAgent>();
    }
    // Runs frames until the agent reports arrival the way game routines test it.
    int FramesUntilArrived(NavigationAgent* agent, int limit = 6000)
    {
        for (int i = 0; i < limit; ++i) {
            // hasPath must be part of the test, because an agent without a path also reports a
            // remaining distance of 0. The check comes before the frame runs, so a result of 0
            // means it had arrived already.
            if (agent->hasPath() && agent->remainingDistance() <= agent->stoppingDistance()) return i;
            Frames(1);
        }
        // The limit ran out; callers catch this by asserting a result of at least 1, or exactly 0.
        return -1;
    }
};

TEST_F(NavigationAgentTest, PathIsReadyAtOnceWithTheGroundDistance)
{
    auto* agent = MakeAgent({0, 0, 0});
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    agent->set_stoppingDistance(0.5f);
    // On the ground this is a 3-4-5 triangle, so the distance is 5 although the target lies 7
    // higher.
    EXPECT_TRUE(agent->SetDestination({3, 7, 4}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->destination(), (Vector3{3, 7, 4}));
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 5.0f);  // the height difference does not count
    EXPECT_GT(agent->remainingDistance(), agent->stoppingDistance()) << "not arrived before it has moved";
}

struct ArrivalCase {
    float stoppingDistance;
    float speed;
    float acceleration;
    bool autoBraking;
};

class NavigationAgentArrival : public NavigationAgentTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(NavigationAgentArrival, HaltsWithinItsStoppingDistance)
{
    const ArrivalCase c = GetParam();
    auto* agent = MakeAgent({0, 0.5f, 0});
    agent->set_speed(c.speed);
    agent->set_acceleration(c.acceleration);
    agent->set_autoBraking(c.autoBraking);
    agent->set_stoppingDistance(c.stoppingDistance);
    // The target is 10 units away on the ground (6, 8, 10), well outside the stopping distances in
    // the table, so arrival at frame 0 would be an error.
    agent->SetDestination({-6, 0, 8});
    ASSERT_GE(FramesUntilArrived(agent), 1);
    EXPECT_LE(agent->remainingDistance(), c.stoppingDistance + 1e-5f);
    // The agent may pass its stopping distance by at most one frame of travel. With distance 1 and
    // speed 6 a frame covers 0.1, so it must halt between 0.9 and 1.0 from the target.
    EXPECT_GE(agent->remainingDistance(), c.stoppingDistance - c.speed / 60.0f - 1e-4f) << "overshot its stop";
    const Vector3 stop = agent->transform()->position();
    Seconds(1.0);
    // Exact equality is meant: a halted agent must not creep or drift during the next second.
    EXPECT_EQ(agent->transform()->position(), stop);
    EXPECT_EQ(agent->velocity(), Vector3{});
    // The target is at height 0, yet the agent keeps its own 0.5, since it moves over the ground
    // plane.
    EXPECT_FLOAT_EQ(stop.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Table, NavigationAgentArrival,
                         ::testing::Values(ArrivalCase{0.0f, 3.5f, 8.0f, true}, ArrivalCase{0.0f, 3.5f, 8.0f, false},
                                           ArrivalCase{0.5f, 2.0f, 8.0f, true}, ArrivalCase{1.0f, 6.0f, 0.0f, false},
                                           ArrivalCase{0.01f, 1.0f, 2.0f, true}, ArrivalCase{2.0f, 3.0f, 1.0f, false}));

struct SpeedCase {
    float speed;
    float timeScale;
};

class NavigationAgentSpeed : public NavigationAgentTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(NavigationAgentSpeed, CoversSpeedPerScaledSecond)
{
    const SpeedCase c = GetParam();
    auto* agent = MakeAgent();
    agent->set_speed(c.speed);
    // Zero acceleration means full speed from the first frame, which makes the distance a plain
    // product.
    agent->set_acceleration(0.0f);
    agent->SetDestination({0, 0, 100});
    Time::set_timeScale(c.timeScale);
    Seconds(2.0);
    // Speed 5 at time scale 0.5 covers 5 units in two real seconds.
    EXPECT_NEAR(agent->transform()->position().z, 2.0f * c.speed * c.timeScale, 0.01f);
    EXPECT_NEAR(agent->remainingDistance(), 100.0f - 2.0f * c.speed * c.timeScale, 0.01f);
    if (c.timeScale > 0.0f) {
        // Velocity is per scaled second, so it reads 5 and not 2.5 at half time scale. With time
        // standing still it is left unchecked.
        EXPECT_NEAR(agent->velocity().z, c.speed, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NavigationAgentSpeed,
                         ::testing::Values(SpeedCase{3.5f, 1.0f}, SpeedCase{5.0f, 0.5f}, SpeedCase{5.0f, 0.0f}));

TEST_F(NavigationAgentTest, AccelerationRampsUpTheSpeed)
{
    auto* agent = MakeAgent();
    agent->set_speed(4.0f);
    agent->set_acceleration(2.0f);
    agent->SetDestination({0, 0, 100});
    Seconds(1.0);
    EXPECT_NEAR(agent->velocity().magnitude(), 2.0f, 0.05f);
    EXPECT_NEAR(agent->transform()->position().z, 1.0f, 0.05f);  // a t^2 / 2
    // Three seconds at 2 per second would give 6, so this shows the cap at the set speed of 4.
    Seconds(2.0);
    EXPECT_NEAR(agent->velocity().magnitude(), 4.0f, 1e-4f);
}

TEST_F(NavigationAgentTest, StoppedAgentKeepsItsPath)
{
    auto* agent = MakeAgent();
    agent->set_acceleration(0.0f);
    agent->set_speed(2.0f);
    agent->SetDestination({10, 0, 0});
    Seconds(1.0);
    agent->set_isStopped(true);
    Seconds(1.0);
    EXPECT_NEAR(agent->transform()->position().x, 2.0f, 0.01f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3{});
    agent->set_isStopped(false);
    Seconds(1.0);
    // One second of walking, one held, one walking: 4 units at speed 2, so the held second is not
    // made up afterwards.
    EXPECT_NEAR(agent->transform()->position().x, 4.0f, 0.01f);
}

TEST_F(NavigationAgentTest, WarpAndResetPathDropThePath)
{
    auto* agent = MakeAgent();
    agent->SetDestination({10, 0, 0});
    Seconds(0.5);
    EXPECT_TRUE(agent->Warp({-3, 1, -3}));
    EXPECT_FALSE(agent->hasPath());
    Seconds(1.0);
    EXPECT_EQ(agent->transform()->position(), (Vector3{-3, 1, -3}));
    agent->SetDestination({0, 1, -3});
    Seconds(0.5);
    agent->ResetPath();
    const Vector3 at = agent->transform()->position();
    // Shows that the agent had really set off before the reset; otherwise the comparison below
    // would pass for one that never moved.
    EXPECT_GT(at.x, -3.0f);
    Seconds(1.0);
    EXPECT_EQ(agent->transform()->position(), at);
}

TEST_F(NavigationAgentTest, ResendingToWhereItStandsArrivesAtOnce)
{
    auto* agent = MakeAgent();
    agent->set_stoppingDistance(0.1f);
    agent->SetDestination({0, 0, 3});
    ASSERT_GE(FramesUntilArrived(agent), 1);
    // The agent is already within 0.1 of this point, and it must still get a path, or the arrival
    // test would wait in vain.
    agent->SetDestination({0, 0, 3});
    EXPECT_EQ(FramesUntilArrived(agent), 0);
}

TEST_F(NavigationAgentTest, TurnsTowardsItsDirectionAtItsAngularSpeed)
{
    auto* agent = MakeAgent();
    agent->set_angularSpeed(90.0f);
    agent->set_acceleration(0.0f);
    agent->SetDestination({100, 0, 0});  // a quarter turn from facing +z
    Seconds(0.5);
    EXPECT_NEAR(Vector3::Angle(agent->transform()->forward(), {0, 0, 1}), 45.0f, 1.0f);
    // By now 1.5 seconds at 90 degrees would make 135, so the turn has to end at the direction of
    // travel instead of swinging past it.
    Seconds(1.0);
    EXPECT_NEAR(Vector3::Angle(agent->transform()->forward(), {1, 0, 0}), 0.0f, 0.1f);
    agent->set_updateRotation(false);
    // With updateRotation off, the rotation set from outside must survive the frames that follow.
    agent->transform()->set_rotation(Quaternion::identity());
    Seconds(0.5);
    EXPECT_NEAR(Vector3::Angle(agent->transform()->forward(), {0, 0, 1}), 0.0f, 1e-3f);
}

}  // namespace
