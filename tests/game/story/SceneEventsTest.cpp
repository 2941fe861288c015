/*
 * Checks the small components that turn activation, triggers, delays and animation requests into
 * events or state changes. The tests start from an empty scene, build the objects they need,
 * attach listeners that record into local variables, then switch, move or wait and compare the
 * record. Settings and listeners go in before the step that raises the event, so objects that
 * react to being enabled are often switched off first. The game's time scale and
 * EventCall::instance are shared by the whole process, not held by one object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/story/ActiveInActiveEvent.h"
#include "game/story/CallAnimationByName.h"
#include "game/story/CallAnimationOnEnable.h"
#include "game/story/DelayEvent.h"
#include "game/story/EnableDisable.h"
#include "game/story/EnvironmentEnabler.h"
#include "game/story/EventCall.h"
#include "game/story/HideObject.h"
#include "game/story/MyEvents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SceneEventsTest : public testing_support::EngineTest {
protected:
    void SetUp() override
    {
        LoadScene("Events", [] {});
    }
};

TEST_F(SceneEventsTest, TwoDelayedCallsRaiseTwiceEachAfterItsOwnDelay)
{
    auto* delay = GameObject::Create("Delay")->AddComponent<DelayEvent>();
    std::vector<double> raisedAt;
    delay->CallEvent.AddListener([&] { raisedAt.push_back(Time::timeAsDouble()); });
    const double start = Time::timeAsDouble();
    // The longer delay is asked for first, so the order of the raises must come from the delays
    // and not from the calls. At 0.4 s only the 0.2 s call has run out, and at 0.6 s both have.
    delay->CallDelay(0.5f);
    delay->CallDelay(0.2f);
    Seconds(0.4);
    ASSERT_EQ(raisedAt.size(), 1u);
    Seconds(0.2);
    ASSERT_EQ(raisedAt.size(), 2u);
    // A raise can only come on a frame, so each time may be off by up to one frame step.
    EXPECT_NEAR(raisedAt[0] - start, 0.2, frameStep);
    EXPECT_NEAR(raisedAt[1] - start, 0.5, frameStep);
}

TEST_F(SceneEventsTest, DelayedCallsWaitInGameTime)
{
    auto* delay = GameObject::Create("Delay")->AddComponent<DelayEvent>();
    int raised = 0;
    delay->CallEvent.AddListener([&] { ++raised; });
    delay->CallDelay(0.2f);
    // With the scale at 0 the game clock stands still, and a full second of frames uses up none of
    // the 0.2 s delay. Once the scale is 1 again, 0.3 s is enough for all of it.
    Time::set_timeScale(0.0f);
    Seconds(1.0);
    EXPECT_EQ(raised, 0);
    Time::set_timeScale(1.0f);
    Seconds(0.3);
    EXPECT_EQ(raised, 1);
}

TEST_F(SceneEventsTest, TheLastEventCallCreatedIsTheInstance)
{
    auto* first = GameObject::Create("Terminal1")->AddComponent<EventCall>();
    EXPECT_EQ(EventCall::instance.get(), first);
    auto* second = GameObject::Create("Terminal2")->AddComponent<EventCall>();
    EXPECT_EQ(EventCall::instance.get(), second);
    int attendance = 0;
    second->eventcall.AddListener([&] { ++attendance; });
    // Invoking through the static instance must reach the listener added to the second object,
    // which shows that the newer component has replaced the first.
    EventCall::instance->eventcall.Invoke();
    EXPECT_EQ(attendance, 1);
}

TEST_F(SceneEventsTest, AUiPanelStopsGameTimeWhileItIsOpen)
{
    GameObject* panel = GameObject::Create("Pause");
    // Switched off before the component is added, so that IsUi and both listeners are in place
    // when the panel is first enabled.
    panel->SetActive(false);
    auto* events = panel->AddComponent<MyEvents>();
    events->IsUi = true;
    std::vector<std::string> seen;
    events->Onenable.AddListener([&] { seen.push_back("open@" + std::to_string(Time::timeScale())); });
    events->onDisable.AddListener([&] { seen.push_back("close@" + std::to_string(Time::timeScale())); });

    panel->SetActive(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const double frozenAt = Time::timeAsDouble();
    Seconds(0.5);
    // Exact equality is right here: a frozen clock does not advance at all during the half second.
    EXPECT_EQ(Time::timeAsDouble(), frozenAt);
    panel->SetActive(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"open@0.000000", "close@1.000000"}));
}

TEST_F(SceneEventsTest, ClosingOneOfTwoUiPanelsRestartsTimeThoughTheOtherIsOpen)
{
    std::vector<GameObject*> panels;
    for (const char* name : {"Pause", "Rate"}) {
        GameObject* panel = GameObject::Create(name);
        panel->SetActive(false);
        panel->AddComponent<MyEvents>()->IsUi = true;
        panels.push_back(panel);
    }
    panels[0]->SetActive(true);
    panels[1]->SetActive(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Both panels write the same global scale and open panels are not counted, so closing the
    // first sets it to 1 while the second is still showing. A change to this rule has to change
    // this test too.
    panels[0]->SetActive(false);
    EXPECT_TRUE(panels[1]->activeInHierarchy());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SceneEventsTest, ANonUiObjectLeavesGameTimeAlone)
{
    // Half speed is neither 0 nor 1, the two values a UI panel sets, so a write by the non-UI
    // object would show up in either direction.
    Time::set_timeScale(0.5f);
    GameObject* marker = GameObject::Create("Marker");
    marker->SetActive(false);
    auto* events = marker->AddComponent<MyEvents>();
    int enables = 0;
    events->Onenable.AddListener([&] { ++enables; });
    marker->SetActive(true);
    marker->SetActive(false);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(enables, 1);
}

// One visitor tag and whether it should raise the events of a zone that asks for "Player".
struct TagCase {
    const char* visitorTag;
    bool raises;
};

class TriggerTagTest : public SceneEventsTest, public testing::WithParamInterface<TagCase> {};

// A "Player" zone and a kinematic visitor walked into it and out again.
TEST_P(TriggerTagTest, OnlyAColliderWithExactlyTheTagRaisesTheTriggerEvents)
{
    GameObject* zone = GameObject::Create("Zone");
    auto* volume = zone->AddComponent<BoxCollider>();
    // The box is centred on the zone, so it reaches from -2 to 2 along z. The visitor starts at
    // -10, well outside, stops at 0 in the middle and ends at 10, outside again.
    volume->set_size({4, 4, 4});
    volume->set_isTrigger(true);
    auto* events = zone->AddComponent<MyEvents>();
    events->tag = "Player";
    std::vector<std::string> seen;
    events->Ontriggerenter.AddListener([&] { seen.push_back("enter"); });
    events->ontriggerexit.AddListener([&] { seen.push_back("exit"); });

    GameObject* visitor = GameObject::Create("Visitor");
    visitor->tag = GetParam().visitorTag;
    visitor->transform()->set_position({0, 0, -10});
    visitor->AddComponent<BoxCollider>();
    visitor->AddComponent<Rigidbody>()->set_isKinematic(true);
    // A few frames after each move let physics notice the new position. Without the first wait the
    // visitor's starting place outside the zone might never be seen.
    Frames(3);
    visitor->transform()->set_position({0, 0, 0});
    Frames(3);
    visitor->transform()->set_position({0, 0, 10});
    Frames(3);
    EXPECT_EQ(seen, GetParam().raises ? (std::vector<std::string>{"enter", "exit"}) : std::vector<std::string>{});
}

// The variants in other letter case must stay silent, which fixes the comparison as
// case-sensitive.
INSTANTIATE_TEST_SUITE_P(SceneEvents, TriggerTagTest,
                         testing::Values(TagCase{"Player", true}, TagCase{"player", false}, TagCase{"PLAYER", false},
                                         TagCase{"Untagged", false}));

TEST_F(SceneEventsTest, ActivationRaisesEnableAndDeactivationDisable)
{
    GameObject* go = GameObject::Create("Barrier");
    go->SetActive(false);
    auto* events = go->AddComponent<ActiveInActiveEvent>();
    std::vector<std::string> seen;
    events->enable.AddListener([&] { seen.push_back("enable"); });
    events->disable.AddListener([&] { seen.push_back("disable"); });
    go->SetActive(true);
    go->SetActive(false);
    // The second round shows that the events are raised on every switch and not just the first
    // time.
    go->SetActive(true);
    go->SetActive(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"enable", "disable", "enable", "disable"}));
}

TEST_F(SceneEventsTest, AnEnableDisableObjectIsGoneOnceSwitchedOff)
{
    GameObject* go = GameObject::Create("Hint");
    go->AddComponent<EnableDisable>();
    // The Ref turns false when its object is destroyed, which a raw pointer could not show. The
    // two frames beforehand prove that the object lives on while it is active.
    Ref<GameObject> hint = go;
    Frames(2);
    ASSERT_TRUE(hint);
    hint->SetActive(false);
    Frames(1);
    EXPECT_FALSE(hint);
}

TEST_F(SceneEventsTest, HideHidesItsOwnObject)
{
    GameObject* go = GameObject::Create("Arrow");
    go->AddComponent<HideObject>()->Hide();
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SceneEventsTest, AnEnvironmentEnablerShowsItsObjectsWhenSwitchedOn)
{
    GameObject* level = GameObject::Create("Level4");
    level->SetActive(false);
    auto* enabler = level->AddComponent<EnvironmentEnabler>();
    GameObject* trees = GameObject::Create("Trees");
    GameObject* fog = GameObject::Create("Fog");
    trees->SetActive(false);
    fog->SetActive(false);
    // The null entry sits between the two objects on purpose: the loop has to pass over it and
    // still reach the fog behind it.
    enabler->env = {trees, nullptr, fog};
    level->SetActive(true);
    EXPECT_TRUE(trees->activeSelf());
    EXPECT_TRUE(fog->activeSelf());
}

// Builds the states shared by both animation tests. The lengths matter: "Idle" and "Salute" both
// last 2 s, so a tenth of either is 0.2 s.
std::shared_ptr<RuntimeAnimatorController> GuardStates()
{
    auto states = RuntimeAnimatorController::Create("Guard");
    states->AddState("Idle", 2.0f, true);
    states->AddState("Salute", 2.0f, false);
    states->AddState("Wave", 1.0f, true);
    return states;
}

TEST_F(SceneEventsTest, CallAnimationCrossFadesOverATenthOfTheStatesLength)
{
    GameObject* guard = GameObject::Create("Guard");
    auto* animator = guard->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(GuardStates());
    auto* caller = guard->AddComponent<CallAnimationByName>();
    Frames(1);  // Start takes the animator

    caller->CallAnimation("Salute");
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->GetNextAnimatorStateInfo().name, "Salute");
    // The fade takes 0.2 s, a tenth of 2 s. It is still running at 0.15 s and over at 0.25 s, when
    // "Salute" has become the current state.
    Seconds(0.15);
    EXPECT_TRUE(animator->IsInTransition());
    Seconds(0.1);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Salute");
}

TEST_F(SceneEventsTest, CallAnimationOnEnablePlaysItsStateEachTimeTheObjectIsSwitchedOn)
{
    GameObject* guard = GameObject::Create("Guard");
    guard->SetActive(false);
    auto* animator = guard->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(GuardStates());
    auto* onEnable = guard->AddComponent<CallAnimationOnEnable>();
    // The name must be set while the guard is still switched off, since the first enable already
    // plays it.
    onEnable->animationName = "Wave";

    guard->SetActive(true);
    // The test does not assign anim, so the component must have found the Animator on its own
    // object.
    EXPECT_EQ(onEnable->anim.get(), animator);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Wave");
    // Moving to "Idle" first makes the last check depend on the second enable and not on "Wave"
    // still playing from the first.
    animator->Play("Idle");
    guard->SetActive(false);
    guard->SetActive(true);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Wave");
}

}  // namespace
