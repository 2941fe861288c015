/*
 * Checks that the predicate of a co_await is cleaned up exactly once, whether the routine runs to
 * its end or is stopped while suspended. A counting object captured by the predicate raises and
 * lowers a static count, which must be back at zero afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Counts live copies, so a wait's predicate destroyed twice (or never) shows.
struct Tally {
    static inline int live = 0;
    Tally() { ++live; }
    Tally(const Tally&) { ++live; }
    Tally(Tally&&) noexcept { ++live; }
    ~Tally() { --live; }
};

class Waiter : public Behaviour {
public:
    bool release = false;
    Routine WaitWithCapture()
    {
        Tally t;
        // The lambda is a temporary of the co_await expression, so it stays alive across the
        // suspension and holds its own copy of t.
        co_await WaitUntil([t, this] { return release; });
        co_await WaitWhile([t, this] { return !release; });
    }
};

using RoutineTemporary = testing_support::EngineTest;

TEST_F(RoutineTemporary, APredicateCapturedInACoAwaitIsDestroyedExactlyOnce)
{
    struct Case {
        const char* name;
        bool finish;  // run to the end, or stop while suspended
    };
    for (Case c : {Case{"finished", true}, Case{"stopped mid-wait", false}}) {
        Tally::live = 0;
        Waiter* w = nullptr;
        LoadScene(c.name, [&] { w = GameObject::Create("W")->AddComponent<Waiter>(); });
        w->StartCoroutine(w->WaitWithCapture());
        Frames(2);
        EXPECT_GT(Tally::live, 0) << c.name;
        if (c.finish) {
            w->release = true;
            // The two waits follow one another, and a condition that already holds still costs a
            // frame, so one frame would not be enough.
            Frames(3);
        } else {
            // No frame runs after this, so the deactivation itself must destroy the suspended
            // routine.
            w->gameObject()->SetActive(false);
        }
        EXPECT_EQ(Tally::live, 0) << c.name;
    }
}

}  // namespace
