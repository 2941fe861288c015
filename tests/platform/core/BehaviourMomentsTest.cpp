/*
 * Checks that the engine learns from a Behaviour's class which frame moments it overrides, and
 * that it calls those moments and no others. DefinedMoments is first tested alone as a bit mask on
 * small sample classes. Scene tests then let the same classes write their calls to a shared log
 * and compare its order and content after a few frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The overrides push through this pointer without a check, so a test has to set it to its own log
// before a frame runs. It is reset at the end because that log is a local.
std::vector<std::string>* calls = nullptr;

class Plain : public Behaviour {};

class Updating : public Behaviour {
public:
    void Update() override { calls->push_back("Updating.Update"); }
};

// Inherits Update from its base and adds LateUpdate.
class LateToo : public Updating {
public:
    void LateUpdate() override { calls->push_back("LateToo.LateUpdate"); }
};

// Private overrides are still reached through the virtual call from the base, so detection has to
// count them although the names are not accessible from outside.
class PrivateOverrides : public Behaviour {
private:
    void FixedUpdate() override { calls->push_back("PrivateOverrides.FixedUpdate"); }
    void OnGUI() override { calls->push_back("PrivateOverrides.OnGUI"); }
};

// Two functions share the name Update, so the name alone no longer picks out one function.
class Overloaded : public Behaviour {
public:
    using Behaviour::Update;
    void Update(int) {}
};

TEST(BehaviourMoments, AreFoundFromTheClass)
{
    EXPECT_EQ(DefinedMoments<Plain>(), 0u);
    EXPECT_EQ(DefinedMoments<Updating>(), Behaviour::UpdateMoment);
    EXPECT_EQ(DefinedMoments<LateToo>(), Behaviour::UpdateMoment | Behaviour::LateUpdateMoment);
    EXPECT_EQ(DefinedMoments<PrivateOverrides>(), Behaviour::FixedUpdateMoment | Behaviour::OnGUIMoment);
    // When the class cannot be read, the moment is called: it is only a saving.
    EXPECT_EQ(DefinedMoments<Overloaded>() & Behaviour::UpdateMoment, Behaviour::UpdateMoment);
}

class MomentCalls : public testing_support::EngineTest {};

TEST_F(MomentCalls, EveryDefinedMomentIsCalledWhateverElseLives)
{
    std::vector<std::string> log;
    calls = &log;
    LoadScene("S", [] {
        auto* go = GameObject::Create("G");
        go->AddComponent<Plain>();
        go->AddComponent<LateToo>();
        go->AddComponent<PrivateOverrides>();
    });
    Frames(1);
    // Calls from the first frame after loading are dropped, so the comparison covers one full
    // frame only.
    log.clear();
    Frames(1);  // 0.05 s of game time: one fixed step falls in it
    // The order follows the moments, not the components: LateToo was added before
    // PrivateOverrides, yet FixedUpdate comes first.
    EXPECT_EQ(log, (std::vector<std::string>{"PrivateOverrides.FixedUpdate", "Updating.Update", "LateToo.LateUpdate",
                                             "PrivateOverrides.OnGUI"}));
    calls = nullptr;
}

TEST_F(MomentCalls, AMomentStopsOnceItsLastDefinerIsDestroyedAndReturnsWithANewOne)
{
    std::vector<std::string> log;
    calls = &log;
    GameObject* go = nullptr;
    LoadScene("S", [&] {
        go = GameObject::Create("G");
        go->AddComponent<Updating>();
    });
    Frames(1);
    Object::Destroy(go);
    // The object may still be updated in the frame in which it is destroyed, so the log is cleared
    // only after it.
    Frames(1);
    log.clear();
    Frames(2);
    EXPECT_TRUE(log.empty());
    GameObject::Create("H")->AddComponent<Updating>();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Updating.Update", "Updating.Update"}));
    calls = nullptr;
}

}  // namespace
