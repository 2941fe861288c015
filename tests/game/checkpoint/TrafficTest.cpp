// Ambient life on the simulated clock: releases of cars and pedestrians,
// talking pedestrians made in turn, an officer's beat and a meeting point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckpointSite.h"
#include "game/checkpoint/AITrafficSystem.h"
#include "game/checkpoint/AgnetPoliceManMove.h"
#include "game/checkpoint/PoliceTalkWithPedestrain.h"
#include "platform/motion/NavigationAgent.h"

using namespace engine;
using namespace checkpoint_test;

namespace {

// Gives one traffic component three cars, three walkers and two talker templates, each group with
// its own interval of 5, 2 or 3 s, so that the releases of one group can be told from those of the
// others.
class TrafficTest : public CheckpointTest {
protected:
    void StartTraffic()
    {
        Start(0, [this] {
            auto* t = Node("Traffic")->AddComponent<AITrafficSystem>();
            for (int k = 0; k < 3; ++k) {
                // Created inactive, so the number of active objects equals the number released so
                // far.
                cars.emplace_back(Node("FarLaneCar" + std::to_string(k), nullptr, false));
                t->ACD.AICars.push_back(cars.back());
                walkers.emplace_back(Node("Walker" + std::to_string(k), nullptr, false));
                t->APD.AIPedestrain.push_back(walkers.back());
            }
            t->ACD.NewCarSpawnTime = 5.0f;
            t->APD.newPedestrainSpawnTime = 2.0f;
            for (int k = 0; k < 2; ++k) {
                const std::string name = "Talker" + std::to_string(k);
                // Each call of the factory makes a new object with the same name, so the names
                // show which template was used. The name is captured by value because the factory
                // is called after this loop step has ended.
                t->APD.AIPedestrainTalking.push_back(Prefab{name, [name] {
                                                               GameObject* go = Node(name);
                                                               go->AddComponent<PathFollower>()->set_speed(1.0f);
                                                               return go;
                                                           }});
            }
            spawnPoint = Node("TalkerSide");
            t->APD.AITalkingPedestrainSideSpawnPoint = spawnPoint->transform();
            // The fixture keeps a reference to the path, since the traffic component is given only
            // a plain pointer.
            sidewalk = Route("Sidewalk", {{-30.0f, 0.0f, 30.0f}, {30.0f, 0.0f, 30.0f}});
            t->APD.TalkingPedestrainPath = sidewalk.get();
            t->APD.newtalkingPedestrainSpawnTime = 3.0f;
            traffic = t;
        });
    }
    int Active(const std::vector<Ref<GameObject>>& objects) const
    {
        int n = 0;
        for (const auto& o : objects) n += o->activeSelf();
        return n;
    }
    // Lists the spawn point's children in order, which the tests read as the order in which the
    // talkers were made.
    std::vector<std::string> TalkerNames() const
    {
        std::vector<std::string> names;
        for (Transform* child : spawnPoint->transform()->children()) names.push_back(child->gameObject()->name);
        return names;
    }

    Ref<AITrafficSystem> traffic;
    std::vector<Ref<GameObject>> cars, walkers;
    Ref<GameObject> spawnPoint;
    Ref<WaypointPath> sidewalk;
};

// The first car comes out at once with index 0. Each 5 s wait then moves the index on and releases
// the next car, at 5 and 10 s. At 15 s the index becomes 3, past the last car, and stays there.
// The marks lie 0.1 s either side of each change.
TEST_F(TrafficTest, CarsAreReleasedOneEveryFiveSecondsAndTheReleasesEndAfterTheLast)
{
    StartTraffic();
    EXPECT_EQ(AITrafficSystem::instance.get(), traffic.get());
    struct Mark {
        double at;
        int cars;
        int index;
    };
    for (const Mark& m : {Mark{0.1, 1, 0}, Mark{4.9, 1, 0}, Mark{5.1, 2, 1}, Mark{9.9, 2, 1}, Mark{10.1, 3, 2},
                          Mark{14.9, 3, 2}, Mark{15.1, 3, 3}, Mark{30.0, 3, 3}}) {
        // The marks are absolute times, so each wait is measured from the current clock and frame
        // rounding does not add up.
        Seconds(m.at - engine().time().time);
        EXPECT_EQ(Active(cars), m.cars) << "at " << m.at << " s";
        EXPECT_EQ(traffic->i, m.index) << "at " << m.at << " s";
    }
    // Walkers come at 0, 2 and 4 s, and their index reaches 3 at 6 s, long before this point.
    EXPECT_EQ(traffic->a, 3) << "the walkers, every 2 s, are all out too";
    EXPECT_EQ(Active(walkers), 3);
}

// Copies are made at 0, 3, 6, 9 and 12 s. The checks at 3.05 and 12.05 s therefore see two and
// five of them, with the template index going 0, 1, 0, 1, 0.
TEST_F(TrafficTest, TalkingPedestriansAreCopiedFromTheTemplatesInTurnWithoutEnd)
{
    StartTraffic();
    EXPECT_EQ(TalkerNames(), (std::vector<std::string>{"Talker0"}));
    Seconds(3.05);
    EXPECT_EQ(TalkerNames(), (std::vector<std::string>{"Talker0", "Talker1"}));
    Seconds(9.0);
    EXPECT_EQ(TalkerNames(), (std::vector<std::string>{"Talker0", "Talker1", "Talker0", "Talker1", "Talker0"}));
    ASSERT_TRUE(traffic->currentTalkingAIPedestrain);
    // The current talker must be the newest child, not an earlier copy with the same name.
    EXPECT_EQ(traffic->currentTalkingAIPedestrain->transform(), spawnPoint->transform()->children().back());
    auto* walker = traffic->currentTalkingAIPedestrain->GetComponent<PathFollower>();
    EXPECT_EQ(walker->path(), sidewalk.get());
    EXPECT_TRUE(walker->isMoving());
}

// At 4 s one car is out and its 5 s wait is running, and the second talker, made at 3 s, is in its
// own wait. Switching off cuts both waits before the indexes move on. Switching on therefore
// repeats car 0, which is already active and leaves the count at 1, and copies Talker1 a second
// time.
TEST_F(TrafficTest, SwitchedOffAndOnTheReleasesCarryOnFromWhereTheyStood)
{
    StartTraffic();
    Seconds(4.0);
    traffic->gameObject()->SetActive(false);
    Seconds(20.0);
    EXPECT_EQ(Active(cars), 1) << "no release while off";
    EXPECT_EQ(TalkerNames(), (std::vector<std::string>{"Talker0", "Talker1"}));
    traffic->gameObject()->SetActive(true);
    EXPECT_EQ(traffic->i, 0) << "the car whose wait was cut is released again";
    EXPECT_EQ(TalkerNames(), (std::vector<std::string>{"Talker0", "Talker1", "Talker1"}))
        << "the template index had not moved on when the wait was cut";
    // Long enough for one 5 s car wait and one 3 s talker wait, but not for a second talker wait.
    Seconds(5.1);
    EXPECT_EQ(Active(cars), 2);
    EXPECT_EQ(traffic->i, 1);
    EXPECT_EQ(TalkerNames(), (std::vector<std::string>{"Talker0", "Talker1", "Talker1", "Talker0"}));
}

// --- An officer's beat ---------------------------------------------------------

class BeatTest : public CheckpointTest {
protected:
    // Three legs of 10 units at speed 5 take 2 s each, and every stop has a pause of 1 s. The
    // agent does not turn the officer, so the yaw the tests read comes from the beat itself.
    void StartBeat()
    {
        Start(0, [this] {
            officer = Node("Officer");
            auto* agent = officer->AddComponent<NavigationAgent>();
            agent->set_speed(5.0f);
            agent->set_acceleration(0.0f);
            agent->set_updateRotation(false);
            auto* b = officer->AddComponent<AgnetPoliceManMove>();
            const std::vector<Vector3> stops = {{10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 10.0f}};
            // Seen from stop 0, look point 1 lies due east, while the leg that follows runs
            // towards +z. A yaw of 90 there cannot be mistaken for facing the way of walking.
            const std::vector<Vector3> looks = {{0.0f, 0.0f, -50.0f}, {50.0f, 0.0f, 0.0f}, {-40.0f, 0.0f, 10.0f}};
            for (size_t k = 0; k < stops.size(); ++k) {
                GameObject* stop = Node("Stop" + std::to_string(k));
                stop->transform()->set_position(stops[k]);
                b->waypoints.push_back(stop->transform());
                GameObject* look = Node("Look" + std::to_string(k));
                look->transform()->set_position(looks[k]);
                b->lookpoints.push_back(look->transform());
            }
            b->pauseTimes = {1.0f, 1.0f, 1.0f};
            b->PoliceAnim = BoolAnimator(officer.get(), {"Walk"});
            beat = b;
        });
    }
    float Yaw() const { return officer->transform()->eulerAngles().y; }

    Ref<GameObject> officer;
    Ref<AgnetPoliceManMove> beat;
};

// First checks that the officer stands still until sent, then samples every frame of the beat and
// compares the facing at the start of each later leg.
TEST_F(BeatTest, WalksTheBeatFacingTheNextLookPointBeforeEachLegAndStopsAtTheEnd)
{
    StartBeat();
    Seconds(3.0);
    EXPECT_EQ(officer->transform()->position(), Vector3::zero()) << "nothing before it is sent";
    beat->GoPoliceAI();
    EXPECT_TRUE(beat->isMoving);
    EXPECT_TRUE(beat->PoliceAnim->GetBool("Walk"));

    // Each time a new leg starts, note where the officer faces.
    std::vector<float> legYaws;
    // Starts as true because the first leg is already under way, so only the legs that follow a
    // pause are noted.
    bool walking = true;
    std::vector<bool> pausedWalk;
    // The beat needs about 9 s, three legs of 2 s and three pauses of 1 s, so 12 s covers it and
    // the time after it.
    const double end = engine().time().time + 12.0;
    while (engine().time().time < end) {
        Frames(1);
        const bool now = beat->PoliceAnim->GetBool("Walk");
        if (now && !walking) legYaws.push_back(Yaw());
        walking = now;
        // The index check leaves out the time after the last pause, when the beat is over and no
        // longer pausing.
        if (!beat->isMoving && beat->currentWaypointIndex < 3) pausedWalk.push_back(now);
    }
    ASSERT_EQ(legYaws.size(), 2u) << "two legs after the first";
    EXPECT_NEAR(legYaws[0], 90.0f, 0.5f) << "towards look point 1, east";
    EXPECT_NEAR(legYaws[1], 270.0f, 0.5f) << "towards look point 2, west";
    for (bool w : pausedWalk) EXPECT_FALSE(w) << "no walking during the pauses";

    EXPECT_EQ(beat->currentWaypointIndex, 3);
    EXPECT_FALSE(beat->PoliceAnim->GetBool("Walk"));
    EXPECT_LT(Vector3::Distance(officer->transform()->position(), {0.0f, 0.0f, 10.0f}), 0.01f);
    // Look point 0 would be at yaw 180 from here, so an unchanged 270 also shows that the beat
    // does not start round again.
    EXPECT_NEAR(Yaw(), 270.0f, 0.5f) << "after the last waypoint it simply stops";
}

// Removes the agent in the first pause, which lasts 1 s. The 3 s that follow cover that pause and
// would show a new leg if one began.
TEST_F(BeatTest, AnOfficerWhoseAgentIsRemovedDuringAPauseEndsTheBeat)
{
    StartBeat();
    beat->GoPoliceAI();
    while (beat->isMoving) Frames(1);
    ASSERT_EQ(beat->currentWaypointIndex, 0) << "pausing at the first stop";
    Object::Destroy(officer->GetComponent<NavigationAgent>());
    Seconds(3.0);
    EXPECT_FALSE(beat->agent);
    EXPECT_EQ(beat->currentWaypointIndex, 1) << "the pause ran out, and no new leg began";
    EXPECT_FALSE(beat->isMoving);
}

// --- The meeting point ------------------------------------------------------------

TEST_F(BeatTest, APedestrianWalksOnForFourSecondsTalksAndWalksOn)
{
    // Declared out here and filled by the callback, so the test can follow these objects after the
    // scene is built. This test uses its own officer and never calls StartBeat, so the fixture's
    // officer and beat stay empty.
    Ref<GameObject> pedestrian, spot;
    Ref<PoliceTalkWithPedestrain> meeting;
    Ref<Animator> officerAnim, pedestrianAnim;
    Ref<PathFollower> follower;
    Start(0, [&] {
        GameObject* post = Solid("MeetingPoint", "Untagged", {0.0f, 1.0f, 40.0f}, {2.0f, 2.0f, 2.0f});
        post->GetComponent<BoxCollider>()->set_isTrigger(true);
        auto* m = post->AddComponent<PoliceTalkWithPedestrain>();
        officerAnim = BoolAnimator(Node("MeetingOfficer"), {"Sign", "Talk"});
        m->policeAnim = officerAnim;
        spot = Node("TalkSpot");
        // Lies 3 units beside the crossing in z, so the pedestrian cannot get there just by
        // following the path.
        spot->transform()->set_position({3.0f, 0.0f, 43.0f});
        spot->transform()->set_rotation(Quaternion::Euler(0.0f, -90.0f, 0.0f));
        m->pedestrainPosition = spot->transform();
        m->endCumnicationTime = 3.0f;
        meeting = m;

        pedestrian = Solid("Talker", "PedestrainTalker", {-20.0f, 1.0f, 40.0f}, {0.5f, 1.8f, 0.5f});
        pedestrian->AddComponent<Rigidbody>()->set_isKinematic(true);
        pedestrianAnim = BoolAnimator(pedestrian.get(), {"Talk"});
        follower = pedestrian->AddComponent<PathFollower>();
        // The path is 80 units long, 40 s at speed 2, so the pedestrian cannot reach its end
        // during the test.
        follower->set_path(Route("Crossing", {{-20.0f, 1.0f, 40.0f}, {60.0f, 1.0f, 40.0f}}));
        follower->set_speed(2.0f);
        follower->set_moveOnStart(true);
    });
    while (!officerAnim->GetBool("Sign")) Frames(1);
    // The time of meeting is the base for what follows: the pedestrian stops 4 s after it and the
    // talk ends 3 s later, at 7 s.
    const double met = engine().time().time;
    EXPECT_EQ(meeting->currentPedestrain.get(), pedestrian.get());
    EXPECT_EQ(meeting->pedestAnim.get(), pedestrianAnim.get());
    EXPECT_TRUE(officerAnim->GetBool("Talk"));
    const float metAt = follower->distanceOnPath();

    Seconds(3.9);
    EXPECT_TRUE(follower->isMoving()) << "still walking on";
    // In 3.9 s at speed 2 the pedestrian covers about 7.8 units, so more than 7 shows that it kept
    // its pace.
    EXPECT_GT(follower->distanceOnPath(), metAt + 7.0f);
    EXPECT_FALSE(pedestrianAnim->GetBool("Talk"));

    // Aims at 4.05 s after the meeting whatever the wait before it was rounded to, just past the 4
    // s mark.
    Seconds(met + 4.05 - engine().time().time);
    EXPECT_FALSE(follower->isMoving());
    // Compared exactly, since the pedestrian is put on the spot and does not walk to it.
    EXPECT_EQ(pedestrian->transform()->position(), (Vector3{3.0f, 0.0f, 43.0f}));
    EXPECT_NEAR(Quaternion::Angle(pedestrian->transform()->rotation(), Quaternion::Euler(0.0f, -90.0f, 0.0f)), 0.0f, 1e-3f);
    EXPECT_TRUE(pedestrianAnim->GetBool("Talk"));

    // Ends at about 6.95 s after the meeting, just before the talk is over. The next 0.2 s step
    // crosses the 7 s mark.
    Seconds(2.9);
    EXPECT_TRUE(pedestrianAnim->GetBool("Talk"));
    EXPECT_FALSE(follower->isMoving());
    Seconds(0.2);
    EXPECT_FALSE(pedestrianAnim->GetBool("Talk"));
    EXPECT_FALSE(officerAnim->GetBool("Talk"));
    EXPECT_FALSE(officerAnim->GetBool("Sign"));
    EXPECT_TRUE(follower->isMoving()) << "walks on";
}

}  // namespace
