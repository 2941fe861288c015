// A level's objective and its outcome on the HUD, the tag-list trigger
// volume on real physics, and the player placed at a level's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckpointSite.h"
#include "game/checkpoint/Objective.h"
#include "game/checkpoint/OnTriggerEnters.h"
#include "game/checkpoint/TaskManager.h"

using namespace engine;
using namespace checkpoint_test;

namespace {

// Each test builds a scene inside the callback given to Start or LoadScene, keeps Refs to the
// pieces, then calls methods or runs game time and checks what was raised and shown. The objective
// tests share one log: listeners append to `events`, and their text also says whether the matching
// HUD panel was already open, so one vector comparison covers count and order. DelayedOutcomeTest
// reuses that log for timed calls. The trigger volume cases count events while a body is moved in
// and out, and the last test checks the player's placement when a level comes on.
class ObjectiveTest : public CheckpointTest {
protected:
    // A level object (inactive until `active`) holding an objective that logs its events.
    void StartWithObjective(bool active = true)
    {
        Start(2, [this, active] {
            level = Node("Level2", nullptr, active);
            auto* o = level->AddComponent<Objective>();
            o->onEnable.AddListener([this] { events.push_back("enable"); });
            // The panel is sampled while the event is being raised. If the HUD opened first, the
            // entry would read "complete late" and the exact vector comparisons would fail.
            o->onComplete.AddListener([this] { events.push_back(Shown(site.completePanel) ? "complete late" : "complete"); });
            o->onFailed.AddListener([this] { events.push_back(Shown(site.failPanel) ? "failed late" : "failed"); });
            objective = o;
        });
    }

    Ref<GameObject> level;
    Ref<Objective> objective;
    // Entries stay in the order raised, and tests compare the whole vector, so a repeated or extra
    // event fails as surely as a missing one.
    std::vector<std::string> events;
};

TEST_F(ObjectiveTest, RaisesItsEnableEventWhenItsLevelComesOnAndOnInit)
{
    StartWithObjective(false);
    EXPECT_TRUE(events.empty());
    level->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"enable"}));
    // A direct init() raises the event again although the level is already on, so listeners must
    // tolerate repeats.
    objective->init();
    EXPECT_EQ(events, (std::vector<std::string>{"enable", "enable"}));
}

TEST_F(ObjectiveTest, CompletingRaisesTheEventBeforeTheHudOpensTheCompletePanel)
{
    StartWithObjective();
    objective->ObjectiveComplete();
    EXPECT_EQ(events, (std::vector<std::string>{"enable", "complete"}));
    EXPECT_TRUE(Shown(site.completePanel));
    // Completion also swaps canvases: UiCanvas is on and canvas is off once the call returns.
    EXPECT_TRUE(Shown(site.ui->UiCanvas));
    EXPECT_FALSE(Shown(site.ui->canvas));
    EXPECT_FALSE(Shown(site.failPanel));
}

TEST_F(ObjectiveTest, FailingRaisesTheEventBeforeTheHudOpensTheFailPanel)
{
    StartWithObjective();
    objective->ObjectiveFailed();
    EXPECT_EQ(events, (std::vector<std::string>{"enable", "failed"}));
    EXPECT_TRUE(Shown(site.failPanel));
    EXPECT_FALSE(Shown(site.completePanel));
}

struct DelayCase {
    const char* name;
    // The float parameter in this pointer type selects the delayed overload when
    // &Objective::ObjectiveComplete or &Objective::ObjectiveFailed is assigned to it.
    void (Objective::*delayed)(float);
    const char* event;
    // A pointer to member, because the case table is built without a Site; the test applies it to
    // its own `site`.
    Ref<GameObject> Site::*panel;
};

class DelayedOutcomeTest : public ObjectiveTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedOutcomeTest, ComesAfterTheDelayInGameTime)
{
    StartWithObjective();
    (objective.get()->*GetParam().delayed)(2.5f);
    // The single entry is "enable", logged when the level started active.
    EXPECT_EQ(events.size(), 1u) << "nothing at once";
    Seconds(1.0);
    site.game->IsGamePaused(true);
    Seconds(5.0);
    site.game->IsGamePaused(false);
    // Unpaused time is now 1.0 + 1.4 = 2.4 s, just short of 2.5; the 5 s spent paused must not
    // count. The next 0.2 s brings it to 2.6 and past the delay.
    Seconds(1.4);
    EXPECT_EQ(events.size(), 1u) << "a pause stretches the wait";
    EXPECT_FALSE(Shown(site.*GetParam().panel));
    Seconds(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"enable", GetParam().event}));
    EXPECT_TRUE(Shown(site.*GetParam().panel));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DelayedOutcomeTest,
                         ::testing::Values(DelayCase{"Complete", &Objective::ObjectiveComplete, "complete",
                                                     &Site::completePanel},
                                           DelayCase{"Failed", &Objective::ObjectiveFailed, "failed", &Site::failPanel}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectiveTest, AnUnsetEventStillReachesTheHud)
{
    Start(2, [this] { objective = Node("Level2")->AddComponent<Objective>(); });
    objective->ObjectiveComplete();
    EXPECT_TRUE(Shown(site.completePanel));
}

TEST_F(ObjectiveTest, WithoutAHubOnlyTheEventIsRaised)
{
    int completes = 0;
    // The scene is loaded with a bare level object instead of through Start, so the call must get
    // by without the HUD that the other tests rely on.
    LoadScene("Bare", [&] {
        auto* o = Node("Level")->AddComponent<Objective>();
        o->onComplete.AddListener([&] { ++completes; });
        objective = o;
    });
    objective->ObjectiveComplete();
    EXPECT_EQ(completes, 1);
}

// --- Tag-list trigger volume --------------------------------------------------

struct TagListCase {
    std::vector<std::string> tags;
    const char* visitorTag;
    // Expected events per entry: the number of list entries that contain the visitor's tag as a
    // substring. "PoliceCar" and "Car" both contain "Car", giving 2, while the entry "Car" does
    // not contain "PoliceCar", giving 0.
    int raised;
};

class TagListTriggerTest : public CheckpointTest, public ::testing::WithParamInterface<TagListCase> {};

TEST_P(TagListTriggerTest, RaisesOncePerEntryThatContainsTheTag)
{
    int enters = 0, exits = 0;
    Ref<GameObject> visitor;
    Start(0, [&] {
        GameObject* gate = Solid("Gate", "Untagged", {20.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
        gate->GetComponent<BoxCollider>()->set_isTrigger(true);
        auto* volume = gate->AddComponent<OnTriggerEnters>();
        volume->tags = GetParam().tags;
        volume->Triggerenter.AddListener([&] { ++enters; });
        volume->exitTriggerEnter.AddListener([&] { ++exits; });
        visitor = Solid("Visitor", GetParam().visitorTag, {20.0f, 1.0f, -10.0f});
        // A kinematic body is not pushed by forces, so the visitor is only where the test puts it.
        visitor->AddComponent<Rigidbody>()->set_isKinematic(true);
    });
    visitor->transform()->set_position({20.0f, 1.0f, 0.0f});
    // A frame need not include a physics step, so several are run before the counts are read.
    Frames(3);
    EXPECT_EQ(enters, GetParam().raised);
    EXPECT_EQ(exits, 0);
    visitor->transform()->set_position({20.0f, 1.0f, 10.0f});
    Frames(3);
    EXPECT_EQ(enters, GetParam().raised) << "once per entry";
    EXPECT_EQ(exits, GetParam().raised);
}

INSTANTIATE_TEST_SUITE_P(Tags, TagListTriggerTest,
                         ::testing::Values(TagListCase{{"Car", "Player"}, "Car", 1},
                                           TagListCase{{"Car", "Player"}, "Player", 1},
                                           TagListCase{{"PoliceCar", "Car"}, "Car", 2},
                                           TagListCase{{"Car", "Player"}, "Dog", 0},
                                           TagListCase{{"Car"}, "PoliceCar", 0}, TagListCase{{}, "Car", 0}),
                         [](const auto& info) {
                             // The name joins the visitor tag, the list and the index, for example
                             // "Car_PoliceCar_Car_2". The index keeps names unique, which gtest
                             // requires, even if a tag pair is repeated.
                             std::string name = info.param.visitorTag;
                             for (const auto& t : info.param.tags) name += "_" + t;
                             return name + "_" + std::to_string(info.index);
                         });

// --- Start point -----------------------------------------------------------------

TEST_F(ObjectiveTest, ALevelComingOnPutsThePlayerAtItsStartPointKeepingItsFacing)
{
    Ref<GameObject> levelObject;
    Start(3, [&] {
        // Inactive at first, so that StartPoint is assigned and the player turned before
        // activation does the placing.
        levelObject = Node("Level3", nullptr, false);
        GameObject* start = Node("StartPoint", levelObject.get());
        start->transform()->set_position({-6.0f, 0.0f, 20.0f});
        // The start point faces 90 degrees and the player 45, so copying the start point's
        // rotation would show up as a 45 degree error.
        start->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        levelObject->AddComponent<TaskManager>()->StartPoint = start->transform();
    });
    Transform* player = site.game->MainPlayer->transform();
    player->set_rotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
    levelObject->SetActive(true);
    EXPECT_EQ(player->position(), (Vector3{-6.0f, 0.0f, 20.0f}));
    EXPECT_NEAR(Quaternion::Angle(player->rotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 1e-3f);
}

}  // namespace
