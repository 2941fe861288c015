/*
 * Runs a follower along waypoint paths for a set time and compares its position, state flags and
 * raised events with distances worked out by hand. The fixture builds the path and the follower
 * and records waypoint and path-end events in two members that the tests read afterwards. Most
 * tests use the same L-shaped path of 20 units, so speed times seconds tells on which leg the
 * object must be. Assigning a path does not start a move; that takes StartMove, SetPath or the
 * move-on-start flag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MathTestSupport.h"
#include "platform/core/Time.h"
#include "platform/motion/PathFollower.h"
#include "platform/motion/WaypointPath.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using core_test::Near;
// Tighter than one frame of travel: at 5 units a second a frame covers about 0.083, so a move that
// is one frame early or late fails.
constexpr float kTolerance = 1e-3f;

// An L-shaped path: 10 units along +x, then 10 along +z.
const std::vector<Vector3> kCorner{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};

class PathFollowerTest : public testing_support::EngineTest {
protected:
    WaypointPath* MakePath(std::vector<Vector3> points, const char* name = "Path")
    {
        auto* path = GameObject::Create(name)->AddComponent<WaypointPath>();
        path->SetPoints(std::move(points));
        return path;
    }

    // The follower comes back idle, so a test can still change its options before starting it. The
    // listeners capture the fixture and are added before those of the test itself.
    PathFollower* MakeFollower(WaypointPath* path, float speed, Vector3 at = {})
    {
        auto* go = GameObject::Create("Walker");
        go->transform()->set_position(at);
        auto* follower = go->AddComponent<PathFollower>();
        follower->set_path(path);
        follower->set_speed(speed);
        follower->onWaypoint.AddListener([this](int i) { reached.push_back(i); });
        follower->onPathEnd.AddListener([this] { ++ends; });
        return follower;
    }

    Vector3 PositionOf(PathFollower* f) { return f->transform()->position(); }

    // Waypoint indices in the order they were raised. The list runs on across moves, so a test
    // that restarts a follower clears it first.
    std::vector<int> reached;
    int ends = 0;
};

TEST_F(PathFollowerTest, StartMovePlacesAtTheStartAndFollowsTheLegs)
{
    auto* f = MakeFollower(MakePath(kCorner), 5.0f, {3, 0, -7});
    f->StartMove();
    // Without moveToPath the object jumps to the first waypoint inside StartMove itself, before a
    // frame has run.
    EXPECT_TRUE(Near(PositionOf(f), {0, 0, 0}, kTolerance));
    EXPECT_TRUE(f->isMoving());
    Seconds(1.0);
    EXPECT_TRUE(Near(PositionOf(f), {5, 0, 0}, kTolerance));
    Seconds(2.0);
    // Three seconds at 5 make 15 units: 10 for the first leg and 5 up the second.
    EXPECT_TRUE(Near(PositionOf(f), {10, 0, 5}, kTolerance));
    // currentWaypoint is the last waypoint reached, not the one being headed for.
    EXPECT_EQ(f->currentWaypoint(), 1);
}

struct FollowSpeedCase {
    float speed;
    float timeScale;
    double seconds;
};

class PathFollowerSpeed : public PathFollowerTest, public ::testing::WithParamInterface<FollowSpeedCase> {};

TEST_P(PathFollowerSpeed, TravelsSpeedTimesScaledSeconds)
{
    const FollowSpeedCase c = GetParam();
    auto* f = MakeFollower(MakePath({{0, 0, 0}, {100, 0, 0}}), c.speed);
    f->StartMove();
    Time::set_timeScale(c.timeScale);
    Seconds(c.seconds);
    // For example 4 units at scale 0.5 over 4 real seconds gives 8. The rows stay far below the
    // path's 100 units, so the end does not interfere.
    const float expected = c.speed * c.timeScale * static_cast<float>(c.seconds);
    EXPECT_NEAR(f->distanceOnPath(), expected, 0.01f);
    EXPECT_NEAR(PositionOf(f).x, expected, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Table, PathFollowerSpeed,
                         ::testing::Values(FollowSpeedCase{1.0f, 1.0f, 3.0}, FollowSpeedCase{7.5f, 1.0f, 2.0},
                                           FollowSpeedCase{4.0f, 0.5f, 4.0}, FollowSpeedCase{4.0f, 0.0f, 2.0},
                                           FollowSpeedCase{0.0f, 1.0f, 1.0}));

TEST_F(PathFollowerTest, SmoothedPathSpeedIsMeasuredAlongTheCurve)
{
    auto* path = MakePath(kCorner);
    path->set_smoothing(PathSmoothing::CatmullRom);
    auto* f = MakeFollower(path, 4.0f);
    f->StartMove();
    Vector3 last = PositionOf(f);
    float travelled = 0.0f;
    // 180 frames are three seconds at 60 frames a second, so speed 4 must cover 12 units. Summing
    // the small straight steps measures the real travel, and would expose a follower that moved
    // evenly in the curve's parameter instead of its length.
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        travelled += Vector3::Distance(last, PositionOf(f));
        last = PositionOf(f);
    }
    // The looser tolerance allows for the steps being chords, which are slightly shorter than the
    // curve they cut across.
    EXPECT_NEAR(travelled, 12.0f, 0.05f);
    EXPECT_NEAR(f->distanceOnPath(), 12.0f, 0.01f);
}

TEST_F(PathFollowerTest, PauseWithoutTimeWaitsForResume)
{
    auto* f = MakeFollower(MakePath(kCorner), 2.0f);
    f->StartMove();
    Seconds(1.0);
    f->Pause();
    const Vector3 held = PositionOf(f);
    // A pause called without a duration sets no timer, however long the wait.
    Seconds(10.0);
    EXPECT_TRUE(Near(PositionOf(f), held, kTolerance));
    EXPECT_TRUE(f->isPaused());
    EXPECT_FALSE(f->isMoving());
    f->Resume();
    EXPECT_FALSE(f->isPaused());
    Seconds(1.0);
    // 2 units before the pause and 2 after it: the ten seconds held add nothing.
    EXPECT_TRUE(Near(PositionOf(f), {4, 0, 0}, kTolerance));
}

struct AutoResumeCase {
    float pause;
    float timeScale;
    double stillHeldAt;  // real seconds after the pause at which it must still be held
    double movingAt;     // real seconds after the pause at which it must move again
};

class PathFollowerAutoResume : public PathFollowerTest, public ::testing::WithParamInterface<AutoResumeCase> {};

TEST_P(PathFollowerAutoResume, ResumesAfterTheGameTimeOfThePause)
{
    const AutoResumeCase c = GetParam();
    auto* f = MakeFollower(MakePath({{0, 0, 0}, {100, 0, 0}}), 3.0f);
    f->StartMove();
    // One frame gets the move under way before it is paused.
    Frames(1);
    Time::set_timeScale(c.timeScale);
    f->Pause(c.pause);
    const Vector3 held = PositionOf(f);
    Seconds(c.stillHeldAt);
    EXPECT_TRUE(Near(PositionOf(f), held, kTolerance));
    EXPECT_TRUE(f->isPaused());
    // Seconds takes a duration, so the part already waited is subtracted. A pause of 2 at half
    // time scale lasts 4 real seconds: held at 3.9, moving again at 4.2.
    Seconds(c.movingAt - c.stillHeldAt);
    EXPECT_FALSE(f->isPaused());
    EXPECT_TRUE(f->isMoving());
    EXPECT_GT(PositionOf(f).x, held.x + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Table, PathFollowerAutoResume,
                         ::testing::Values(AutoResumeCase{2.0f, 1.0f, 1.9, 2.1}, AutoResumeCase{0.5f, 1.0f, 0.45, 0.6},
                                           AutoResumeCase{2.0f, 0.5f, 3.9, 4.2}));

TEST_F(PathFollowerTest, PauseNeverResumesWhileGameTimeStands)
{
    auto* f = MakeFollower(MakePath(kCorner), 2.0f);
    f->StartMove();
    Frames(1);
    f->Pause(1.0f);
    Time::set_timeScale(0.0f);
    // Five real seconds pass but no game time, so the pause of 1 second has not begun to run down.
    Seconds(5.0);
    EXPECT_TRUE(f->isPaused());
    Time::set_timeScale(1.0f);
    Seconds(1.1);
    EXPECT_TRUE(f->isMoving());
}

TEST_F(PathFollowerTest, ResumeCancelsThePendingAutomaticResume)
{
    auto* f = MakeFollower(MakePath({{0, 0, 0}, {100, 0, 0}}), 1.0f);
    f->StartMove();
    Frames(1);
    f->Pause(1.0f);
    f->Resume();
    // The first pause would have run out 1 second after it began. The second pause starts halfway
    // there, and the 2 seconds that follow take it well past that moment.
    Seconds(0.5);
    f->Pause();
    Seconds(2.0);
    EXPECT_TRUE(f->isPaused()) << "the first pause's timer must not resume the second pause";
}

TEST_F(PathFollowerTest, StopHaltsAndResumeContinuesFromThere)
{
    auto* f = MakeFollower(MakePath(kCorner), 2.0f);
    f->StartMove();
    Seconds(1.0);
    f->Stop();
    EXPECT_FALSE(f->isMoving());
    // A stopped follower is neither moving nor paused, yet Resume still picks up from where it
    // stands.
    EXPECT_FALSE(f->isPaused());
    Seconds(2.0);
    EXPECT_TRUE(Near(PositionOf(f), {2, 0, 0}, kTolerance));
    f->Resume();
    Seconds(1.0);
    EXPECT_TRUE(Near(PositionOf(f), {4, 0, 0}, kTolerance));
}

TEST_F(PathFollowerTest, StartMoveFromMidPathRestartsAtTheStart)
{
    auto* f = MakeFollower(MakePath(kCorner), 5.0f);
    f->StartMove();
    Seconds(3.0);  // on the second leg
    ASSERT_EQ(f->currentWaypoint(), 1);
    f->Stop();
    // Drops the events of the first run, so the list below shows what the restart alone raised.
    reached.clear();
    f->StartMove();
    EXPECT_TRUE(Near(PositionOf(f), {0, 0, 0}, kTolerance));
    // Being placed on the start does not yet count as reaching it: the index is -1 until frames
    // run, and then waypoint 0 is raised.
    EXPECT_EQ(f->currentWaypoint(), -1);
    Seconds(1.0);
    EXPECT_TRUE(Near(PositionOf(f), {5, 0, 0}, kTolerance));
    EXPECT_EQ(reached, (std::vector<int>{0}));
}

TEST_F(PathFollowerTest, MoveToPathTravelsToTheStartFirst)
{
    auto* f = MakeFollower(MakePath(kCorner), 3.0f, {0, 0, -6});
    f->set_moveToPath(true);
    f->StartMove();
    EXPECT_TRUE(Near(PositionOf(f), {0, 0, -6}, kTolerance));
    Seconds(1.0);
    EXPECT_TRUE(Near(PositionOf(f), {0, 0, -3}, kTolerance));
    // The approach is not part of the path, so no waypoint is raised until the object gets to the
    // start.
    EXPECT_TRUE(reached.empty());
    Seconds(1.5);  // 3 units to the start, then 1.5 along the first leg
    EXPECT_EQ(reached, (std::vector<int>{0}));
    // Distance left over in the frame that ends the approach carries on along the path, so 7.5
    // units in all leave exactly 1.5 on the first leg.
    EXPECT_TRUE(Near(PositionOf(f), {1.5f, 0, 0}, kTolerance));
}

TEST_F(PathFollowerTest, MoveToPathFromMidPathGoesBackToTheStart)
{
    auto* f = MakeFollower(MakePath({{0, 0, 0}, {20, 0, 0}}), 4.0f);
    f->set_moveToPath(true);
    f->StartMove();
    Seconds(2.0);  // already on the path: the approach is empty
    EXPECT_TRUE(Near(PositionOf(f), {8, 0, 0}, kTolerance));
    // Restarting with moveToPath travels back instead of jumping: from 8 to 4 in the first second,
    // then 4 more units to the start and 2 forward again.
    f->StartMove();
    Seconds(1.0);
    EXPECT_TRUE(Near(PositionOf(f), {4, 0, 0}, kTolerance));
    Seconds(1.5);
    EXPECT_TRUE(Near(PositionOf(f), {2, 0, 0}, kTolerance));
}

TEST_F(PathFollowerTest, PathEndIsRaisedOnceAndTheMoveEnds)
{
    auto* f = MakeFollower(MakePath(kCorner), 10.0f);
    f->StartMove();
    // The path takes 2 seconds; the other 3 show that the end is not raised again while the object
    // rests there.
    Seconds(5.0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(f->isMoving());
    EXPECT_TRUE(Near(PositionOf(f), {10, 0, 10}, kTolerance));
    f->Resume();
    Seconds(1.0);
    EXPECT_EQ(ends, 1) << "a finished move has nothing to resume";
}

TEST_F(PathFollowerTest, WaypointEventSeesTheObjectOnItsWaypoint)
{
    auto* f = MakeFollower(MakePath(kCorner), 7.0f);
    std::vector<Vector3> seen;
    int firstCalls = 0;
    // At speed 7 a frame covers about 0.117 units, so 10 falls between two frames. The follower
    // therefore has to put the object on the waypoint before raising the event, and drop the rest
    // of that frame's travel when the handler pauses it.
    f->WaypointEvent(1).AddListener([&] {
        seen.push_back(PositionOf(f));
        f->Pause();
    });
    f->WaypointEvent(0).AddListener([&] { ++firstCalls; });
    f->StartMove();
    Seconds(3.0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(Near(seen[0], {10, 0, 0}, kTolerance));
    EXPECT_TRUE(Near(PositionOf(f), {10, 0, 0}, kTolerance));  // paused on the waypoint, not past it
    EXPECT_EQ(firstCalls, 1);
    f->Resume();
    Seconds(1.0);
    EXPECT_TRUE(Near(PositionOf(f), {10, 0, 7}, kTolerance));
    // Resuming on a waypoint must not raise its event a second time.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(PathFollowerTest, ReverseRunsFromTheLastWaypointToTheFirst)
{
    auto* f = MakeFollower(MakePath(kCorner), 5.0f);
    f->set_reverse(true);
    f->StartMove();
    EXPECT_TRUE(Near(PositionOf(f), {10, 0, 10}, kTolerance));
    Seconds(1.0);
    EXPECT_TRUE(Near(PositionOf(f), {10, 0, 5}, kTolerance));
    Seconds(4.0);
    // Indices keep the path's own numbering when travelling in reverse, so the last waypoint comes
    // first as 2.
    EXPECT_EQ(reached, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Near(PositionOf(f), {0, 0, 0}, kTolerance));
}

TEST_F(PathFollowerTest, ReverseWithMoveToPathApproachesTheLastWaypoint)
{
    auto* f = MakeFollower(MakePath(kCorner), 5.0f, {10, 0, 15});
    f->set_reverse(true);
    f->set_moveToPath(true);
    f->StartMove();
    Seconds(1.2);  // 5 units to the last waypoint, then 1 back along the path
    EXPECT_TRUE(Near(PositionOf(f), {10, 0, 9}, kTolerance));
    EXPECT_EQ(reached, (std::vector<int>{2}));
}

struct FollowLoopCase {
    PathLoopType loop;
    std::vector<int> order;
    // Counts finished passes rather than finished moves, so a looping follower raises the path end
    // too.
    int ends;
};

class PathFollowerLoop : public PathFollowerTest, public ::testing::WithParamInterface<FollowLoopCase> {};

TEST_P(PathFollowerLoop, WaypointOrderOverSeveralPasses)
{
    const FollowLoopCase c = GetParam();
    auto* f = MakeFollower(MakePath(kCorner), 10.0f);
    f->set_loopType(c.loop);
    f->StartMove();
    Seconds(4.5);  // 45 units: two passes of 20 and a half
    // Loop jumps from the last waypoint to the first without travelling between them, so each pass
    // is 20 units and raises 0 again. PingPong raises a turning point once: 2 at 20 units, 1 at
    // 30, 0 at 40.
    EXPECT_EQ(reached, c.order);
    EXPECT_EQ(ends, c.ends);
    EXPECT_EQ(f->isMoving(), c.loop != PathLoopType::None);
}

INSTANTIATE_TEST_SUITE_P(Table, PathFollowerLoop,
                         ::testing::Values(FollowLoopCase{PathLoopType::None, {0, 1, 2}, 1},
                                           FollowLoopCase{PathLoopType::Loop, {0, 1, 2, 0, 1, 2, 0}, 2},
                                           FollowLoopCase{PathLoopType::PingPong, {0, 1, 2, 1, 0}, 2}));

TEST_F(PathFollowerTest, SetPathSwitchesAndStartsTheNewPath)
{
    auto* first = MakePath(kCorner);
    auto* second = MakePath({{0, 0, 20}, {0, 0, 40}}, "Second");
    auto* f = MakeFollower(first, 5.0f);
    f->StartMove();
    Seconds(1.0);
    f->Pause();
    // Unlike set_path, SetPath also starts the move, and it does away with the pause left from the
    // first path.
    f->SetPath(second);
    EXPECT_EQ(f->path(), second);
    EXPECT_TRUE(f->isMoving());
    EXPECT_TRUE(Near(PositionOf(f), {0, 0, 20}, kTolerance));
    Seconds(1.0);
    EXPECT_TRUE(Near(PositionOf(f), {0, 0, 25}, kTolerance));
}

TEST_F(PathFollowerTest, PathEndHandlerCanChainAnotherPath)
{
    auto* first = MakePath({{0, 0, 0}, {5, 0, 0}});
    auto* second = MakePath({{5, 0, 0}, {5, 0, 5}}, "Second");
    auto* f = MakeFollower(first, 5.0f);
    f->onPathEnd.AddListener([&] {
        // The check keeps the second path's end from starting that path over again. The new move
        // begins inside the event, so the follower must not end it once the handler returns.
        if (f->path() == first) f->SetPath(second);
    });
    f->StartMove();
    Seconds(3.0);
    EXPECT_TRUE(Near(PositionOf(f), {5, 0, 5}, kTolerance));
    // Both ends are counted: the first path finishes after 1 second, the second after 2.
    EXPECT_EQ(ends, 2);
}

TEST_F(PathFollowerTest, OrientsAlongTheDirectionOfTravel)
{
    auto* f = MakeFollower(MakePath(kCorner), 5.0f);
    f->StartMove();
    Seconds(1.0);
    EXPECT_TRUE(Near(f->transform()->forward(), {1, 0, 0}, kTolerance));
    Seconds(2.0);
    EXPECT_TRUE(Near(f->transform()->forward(), {0, 0, 1}, kTolerance));
    f->set_orientToPath(false);
    f->transform()->set_rotation(Quaternion::identity());
    Seconds(0.5);
    EXPECT_TRUE(Near(f->transform()->forward(), {0, 0, 1}, kTolerance));
}

TEST_F(PathFollowerTest, DisabledFollowerStandsStill)
{
    auto* f = MakeFollower(MakePath(kCorner), 5.0f);
    f->StartMove();
    Seconds(1.0);
    f->set_enabled(false);
    Seconds(1.0);
    EXPECT_TRUE(Near(PositionOf(f), {5, 0, 0}, kTolerance));
    f->set_enabled(true);
    Seconds(1.0);
    // Time spent disabled is not caught up: 5 units before and 5 after, none for the second
    // between.
    EXPECT_TRUE(Near(PositionOf(f), {10, 0, 0}, kTolerance));
}

TEST_F(PathFollowerTest, MoveOnStartBeginsOnTheFirstFrame)
{
    auto* f = MakeFollower(MakePath(kCorner), 6.0f, {-4, 0, 0});
    f->set_moveOnStart(true);
    // The flag acts when the first frame runs, not when it is set, so it can still be set after
    // the component was added.
    EXPECT_FALSE(f->isMoving());
    Seconds(1.0);
    EXPECT_TRUE(f->isMoving());
    // 60 frames of 0.1 make 6, so the frame that starts the move must also advance it.
    EXPECT_TRUE(Near(PositionOf(f), {6, 0, 0}, kTolerance));
}

TEST_F(PathFollowerTest, SceneBuiltFollowerWithWaypointChildrenSetsOffByItself)
{
    // Declared outside the builder so that the test can use the follower once the scene has been
    // loaded.
    PathFollower* f = nullptr;
    LoadScene("Road", [&] {
        auto* route = GameObject::Create("Route");
        auto* path = route->AddComponent<WaypointPath>();
        std::vector<Transform*> marks;
        for (Vector3 p : kCorner) {
            auto* mark = GameObject::Create("Mark", route->transform());
            mark->transform()->set_position(p);
            marks.push_back(mark->transform());
        }
        path->SetWaypoints(marks);
        f = MakeFollower(path, 10.0f);
        f->set_moveOnStart(true);
    });
    // Building the scene does not start the move; it takes the first frame.
    EXPECT_FALSE(f->isMoving());
    Frames(1);
    EXPECT_TRUE(f->isMoving());
    Seconds(3.0);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ends, 1);
}

TEST_F(PathFollowerTest, WaypointTransformsAreFollowedAndDestroyedOnesDropOut)
{
    std::vector<Transform*> marks;
    for (Vector3 p : kCorner) {
        auto* mark = GameObject::Create("Mark");
        mark->transform()->set_position(p);
        marks.push_back(mark->transform());
    }
    auto* path = GameObject::Create("Path")->AddComponent<WaypointPath>();
    path->SetWaypoints(marks);
    EXPECT_FLOAT_EQ(path->length(), 20.0f);
    Object::DestroyImmediate(marks[1]->gameObject());
    // A destroyed mark leaves the path without a gap, so the remaining two join directly, and the
    // length falls from 20 to the diagonal of a 10 by 10 square, about 14.14.
    EXPECT_EQ(path->waypointCount(), 2);
    EXPECT_NEAR(path->length(), std::sqrt(200.0f), 1e-4f);
    auto* f = MakeFollower(path, 100.0f);
    f->StartMove();
    // Ten frames at speed 100 cover about 16.7 units, enough to reach the end of the shortened
    // path.
    Frames(10);
    EXPECT_TRUE(Near(PositionOf(f), {10, 0, 10}, kTolerance));
}

TEST_F(PathFollowerTest, StartMoveWithoutPathDoesNothing)
{
    auto* f = MakeFollower(nullptr, 5.0f, {1, 2, 3});
    f->StartMove();
    EXPECT_FALSE(f->isMoving());
    auto* path = MakePath(kCorner);
    f->set_path(path);
    // A path destroyed after it was assigned must count as no path at all.
    Object::DestroyImmediate(path->gameObject());
    f->StartMove();
    Seconds(1.0);
    EXPECT_FALSE(f->isMoving());
    // The object is not moved to a start either: it stays where it was created.
    EXPECT_TRUE(Near(PositionOf(f), {1, 2, 3}, kTolerance));
}

}  // namespace
