/*
 * Checks the order in which the engine calls behaviour moments within a frame and what the clock
 * reports to them. Scenes are mostly built inside a LoadScene callback, frames are then driven by
 * hand, and behaviours append to a log or bump a counter that the test compares with an exact
 * result. Probe gets its behaviour from lambdas, while Starter writes through a file-wide pointer
 * that its test sets first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Probe.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using core_test::Probe;

namespace {

// Starter dereferences this without a null test, so it must point at a live log before the first
// frame runs and until the last Starter has been called.
std::vector<std::string>* starts = nullptr;

class Starter : public Behaviour {
public:
    std::string label;
    bool addAnother = false;
    void Start() override
    {
        starts->push_back(label + ".Start");
        // The label is set after AddComponent returns, which is early enough because Start waits
        // for the frame's start pass. The new Starter keeps addAnother false, so the chain ends
        // after one.
        if (addAnother) gameObject()->AddComponent<Starter>()->label = label + "+";
    }
    void Update() override { starts->push_back(label + ".Update"); }
};

struct FixedCase {
    const char* name;
    float timeScale;
    // Fixed steps per second of real time: the scale divided by the 0.02 s step, so 0.5 / 0.02 =
    // 25.
    int stepsPerSecond;
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.name; }

class FixedSteps : public testing_support::EngineTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, FollowScaledTime)
{
    int steps = 0;
    std::vector<float> deltas;
    LoadScene("S", [&] {
        auto* p = GameObject::Create("P")->AddComponent<Probe>();
        p->onFixedUpdate = [&] {
            ++steps;
            deltas.push_back(Time::deltaTime());
        };
    });
    Time::set_timeScale(GetParam().timeScale);
    for (int second = 0; second < 3; ++second) {
        // Counting afresh for each second catches drift: 49 steps followed by 51 would fail,
        // though the sum is right.
        steps = 0;
        Seconds(1.0);
        EXPECT_EQ(steps, GetParam().stepsPerSecond) << "second " << second;
    }
    // Inside a fixed step deltaTime is the step itself, untouched by the time scale. At scale 0
    // there were no steps, so the loop has nothing to compare.
    for (float d : deltas) EXPECT_EQ(d, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FixedSteps,
                         ::testing::Values(FixedCase{"scale_1", 1.0f, 50}, FixedCase{"scale_half", 0.5f, 25},
                                           FixedCase{"scale_0", 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FixedStepsAtLowFrameRate, CatchUpWithSeveralStepsInOneFrame)
{
    Engine e;
    int steps = 0;
    auto* p = GameObject::Create("P")->AddComponent<Probe>();
    p->onFixedUpdate = [&] { ++steps; };
    e.Frame(0.001);  // Start runs
    steps = 0;
    // One second in frames of 0.1 s makes 10 frames, and each owes 0.1 / 0.02 = 5 steps, 50 in
    // all. The millisecond left from the first frame is too short to add one.
    e.AdvanceSeconds(1.0, 0.1);
    EXPECT_EQ(steps, 50);
}

class FrameMoments : public testing_support::EngineTest {};

TEST_F(FrameMoments, FocusReachesLiveBehavioursOnly)
{
    std::vector<std::string> log;
    LoadScene("S", [&] {
        for (const char* name : {"A", "B", "Disabled", "Inactive"}) {
            auto* go = GameObject::Create(name);
            auto* p = go->AddComponent<Probe>();
            p->onFocus = [&log, name](bool f) { log.push_back(std::string(name) + (f ? "+" : "-")); };
            if (std::string(name) == "Disabled") p->set_enabled(false);
            if (std::string(name) == "Inactive") go->SetActive(false);
        }
    });
    Frames(1);
    engine().SetFocus(false);
    engine().SetFocus(true);
    // The loss reaches both live probes before the regain reaches either, and the disabled and
    // inactive ones log nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"A-", "B-", "A+", "B+"}));
    EXPECT_TRUE(engine().focused());
}

TEST_F(FrameMoments, TheFrameRunsUpdateBeforeRoutinesBeforeLateUpdate)
{
    std::vector<std::string> log;
    Probe* p = nullptr;
    LoadScene("S", [&] {
        p = GameObject::Create("P")->AddComponent<Probe>();
        p->onUpdate = [&] { log.push_back("Update"); };
        p->onLateUpdate = [&] { log.push_back("LateUpdate"); };
    });
    Frames(1);
    // A delay of zero still waits for the next frame. The log is cleared after this call, so an
    // Invoke that ran at once would be missing from the expected list.
    p->Invoke([&] { log.push_back("Invoke"); }, 0.0f);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "Invoke", "LateUpdate"}));
}

TEST_F(FrameMoments, DeltaTimeIsScaledAndCappedWhileRealTimeIsNot)
{
    Time::set_timeScale(0.5f);
    engine().Frame(1.0);  // a long stall: a third of a second at most reaches game time
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    // The cap comes before the scale: 1.0 is cut to 1/3 and then halved to 1/6. Scaling first
    // would give 0.5, cut to 1/3.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 3.0f);
    EXPECT_NEAR(Time::timeAsDouble(), 0.5 / 3.0, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 1.0, 1e-9);
}

TEST_F(FrameMoments, StartsRunInCreationOrderAndOnlyForLiveEnabledBehaviours)
{
    std::vector<std::string> log;
    starts = &log;
    Starter *a = nullptr, *doomed = nullptr, *late = nullptr;
    LoadScene("S", [&] {
        a = GameObject::Create("A")->AddComponent<Starter>();
        a->label = "a";
        a->addAnother = true;
        doomed = GameObject::Create("D")->AddComponent<Starter>();
        doomed->label = "doomed";
        late = GameObject::Create("L")->AddComponent<Starter>();
        late->label = "late";
        late->set_enabled(false);
    });
    // Destroyed after the load but before any frame, so its Start is never called.
    Object::DestroyImmediate(doomed);
    Frames(1);
    // A behaviour added by a Start starts in the same pass, before any Update.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a+.Start", "a.Update", "a+.Update"}));
    log.clear();
    // This one sat out the whole first frame. Its Start now comes ahead of the next frame's
    // updates, while the two that have already started do not start again.
    late->set_enabled(true);
    Frames(1);
    // Updates follow creation order: "a+" was added after "late".
    EXPECT_EQ(log, (std::vector<std::string>{"late.Start", "a.Update", "late.Update", "a+.Update"}));
    starts = nullptr;
}

}  // namespace
