/*
 * Checks that ClassWide variables, which are static and outlive any engine, return to their
 * declared values between engines and on request. Change moves the sample variables away from
 * those values, and ExpectDeclared checks that they are back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/ClassWide.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

using namespace engine;

namespace {

// Class-wide state of each kind a game keeps: a flag, a counter, a text, a
// callback, an event list and a single instance.
struct Shared {
    static inline ClassWide<bool> allowed{true};
    static inline ClassWide<int> sequence{3};
    static inline ClassWide<std::string> kind{"Interstial"};
    static inline ClassWide<std::function<bool()>> gate;
    static inline ClassWide<DelegateList<>> changed;
    static inline ClassWide<Ref<GameObject>> instance;
};

// Gives each member of Shared a value unlike its declared one. A member added there needs a line
// here and in ExpectDeclared, or its reset goes untested.
void Change()
{
    Shared::allowed = false;
    ++Shared::sequence;
    Shared::kind = "Static";
    Shared::gate = [] { return true; };
    Shared::changed.Add([] {});
    Shared::instance = GameObject::Create("Single");
}

void ExpectDeclared()
{
    EXPECT_TRUE(Shared::allowed);
    EXPECT_EQ(Shared::sequence, 3);
    EXPECT_EQ(Shared::kind, "Interstial");
    EXPECT_FALSE(Shared::gate);
    EXPECT_EQ(Shared::changed.count(), 0);
    EXPECT_FALSE(Shared::instance);
}

TEST(ClassWide, EachEngineStartsFromTheDeclaredValues)
{
    {
        Engine first;
        Change();
        EXPECT_EQ(Shared::sequence, 4);
        EXPECT_EQ(Shared::kind, "Static");
        EXPECT_TRUE(Shared::instance);
    }
    // The first engine is already destroyed here, so the values must be back before another one
    // starts; the second check shows that starting one leaves them alone.
    ExpectDeclared();
    Engine second;
    ExpectDeclared();
}

TEST(ClassWide, ResetAllGivesBackTheDeclaredValuesWhileAnEngineRuns)
{
    Engine engine;
    Change();
    // The reset has to work with the engine still running, without waiting for its end.
    ClassWideState::ResetAll();
    ExpectDeclared();
}

}  // namespace
