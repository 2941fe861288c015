// The night lamps follow the sun frame by frame, however the scene changes
// round them once they have settled: a lamp made, woken or switched by
// someone else shines by the next frame at night, and none does by day.
#include <gtest/gtest.h>

#include <string>

#include "content/Lamps.h"
#include "content/SceneAtmosphere.h"
#include "platform/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Goes through Lamps::Add instead of adding a bare Light, so that the lamp is one of those the
// atmosphere switches.
Light* Lamp(const std::string& name)
{
    return content::Lamps::Add(GameObject::Create(name), LightType::Point, Color::white(), 1.0f, 5.0f);
}

class SceneAtmosphereTest : public testing_support::EngineTest {
protected:
    // The sleeper is put to sleep before the first frame runs, so the atmosphere settles without
    // having seen it awake.
    SceneAtmosphereTest()
    {
        GameObject* sky = GameObject::Create("Sky");
        sun = sky->AddComponent<Light>();
        sky->AddComponent<content::SceneAtmosphere>()->sun = sun;
        lamp = Lamp("Porch");
        sleeper = Lamp("Shed");
        sleeper->gameObject()->SetActive(false);
        Frames(2);
    }
    // The tests only dim or brighten the sun; the lamps have to draw their own conclusion from its
    // intensity.
    void SetNight(bool night) { sun->intensity = night ? 0.1f : 1.0f; }

    Light* sun = nullptr;
    Light* lamp = nullptr;
    Light* sleeper = nullptr;
};

struct LampCase {
    const char* name;
    bool night;
    // Changes the settled scene; returns the lamp to watch.
    Light* (*change)(Light& lamp, Light& sleeper);
};

// GoogleTest finds this by the parameter's type and prints the case's name in its messages.
void PrintTo(const LampCase& c, std::ostream* os) { *os << c.name; }

class LampsAfterSettling : public SceneAtmosphereTest, public ::testing::WithParamInterface<LampCase> {};

TEST_P(LampsAfterSettling, ShineByTheNextFrameOnlyAtNight)
{
    const LampCase& c = GetParam();
    SetNight(c.night);
    Frames(3);
    ASSERT_EQ(lamp->enabled(), c.night) << "settled";
    // The change comes after three frames of steady light, so a lamp handled only when the hour
    // changes would be missed here.
    Light* watched = c.change(*lamp, *sleeper);
    Frames(1);
    // A woken lamp must have an active object as well as an enabled light, so both are asked for.
    EXPECT_EQ(watched->isActiveAndEnabled(), c.night);
    EXPECT_EQ(lamp->enabled(), c.night);
}

Light* Nothing(Light& lamp, Light&) { return &lamp; }
Light* MadeNow(Light&, Light&) { return Lamp("New"); }
// Flips whatever the hour has set: at night the lamp goes off and must be on again a frame later,
// by day the reverse.
Light* SwitchedAgainstTheHour(Light& lamp, Light&)
{
    lamp.set_enabled(!lamp.enabled());
    return &lamp;
}
Light* Woken(Light&, Light& sleeper)
{
    sleeper.gameObject()->SetActive(true);
    return &sleeper;
}

INSTANTIATE_TEST_SUITE_P(Table, LampsAfterSettling,
                         ::testing::Values(LampCase{"NightNothing", true, Nothing},
                                           LampCase{"DayNothing", false, Nothing},
                                           LampCase{"NightMadeNow", true, MadeNow},
                                           LampCase{"DayMadeNow", false, MadeNow},
                                           LampCase{"NightSwitchedOff", true, SwitchedAgainstTheHour},
                                           LampCase{"DaySwitchedOn", false, SwitchedAgainstTheHour},
                                           LampCase{"NightWoken", true, Woken}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneAtmosphereTest, DuskAndDawnSwitchTheLampsTheSameFrame)
{
    // The fixture begins by day, so the first step of the loop is a real dusk.
    ASSERT_FALSE(lamp->enabled());
    for (bool night : {true, false, true}) {
        SetNight(night);
        Frames(1);
        EXPECT_EQ(lamp->enabled(), night);
        // Five more frames under the same sun show that the lamp does not flicker back.
        Frames(5);
        EXPECT_EQ(lamp->enabled(), night) << "and stay so";
    }
}

}  // namespace
