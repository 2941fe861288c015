/*
 * Checks at which moment a Ref begins to read empty once its target is destroyed, and how null,
 * repeated and partial destruction behave. The parameterized test destroys the target from one
 * object's Update, looks again from that frame's LateUpdate, and then after the frame or around
 * the delay. The tests keep raw pointers beside the references, because a Ref can be asked whether
 * its target is still there and a raw pointer cannot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Probe.h"
#include "platform/core/Ref.h"
#include "support/EngineTest.h"

using namespace engine;
using core_test::Probe;

namespace {

struct RefCase {
    const char* name;
    // Destroys the target, from inside a frame's Update.
    std::function<void(GameObject*, Probe*)> destroy;
    bool emptyInTheSameFrame;  // seen from LateUpdate of that frame
    // Zero means the target must be gone when that frame is over. A positive value makes the test
    // look 0.1 s before it and 0.1 s after it.
    double emptyAfter;         // seconds of game time after that frame
};

void PrintTo(const RefCase& c, std::ostream* os) { *os << c.name; }

class RefLifetime : public testing_support::EngineTest, public ::testing::WithParamInterface<RefCase> {};

TEST_P(RefLifetime, ReadsEmptyOnceTheTargetIsDestroyed)
{
    GameObject* target = nullptr;
    Probe* targetProbe = nullptr;
    Probe* driver = nullptr;
    LoadScene("S", [&] {
        target = GameObject::Create("Target");
        targetProbe = target->AddComponent<Probe>();
        driver = GameObject::Create("Driver")->AddComponent<Probe>();
    });
    Ref<GameObject> objectRef(target);
    Ref<Probe> componentRef(targetProbe);
    // A reference converted to the base type has to follow the same component, so it must empty
    // together with componentRef.
    Ref<Behaviour> baseRef(componentRef);
    Frames(1);

    bool sameFrameEmpty = false;
    // The destruction runs in a single frame: later frames would hand destroy a raw pointer to an
    // object that may be gone.
    driver->onUpdate = [&] {
        GetParam().destroy(target, targetProbe);
        driver->onUpdate = nullptr;
    };
    // LateUpdate follows Update within the frame, so this tells DestroyImmediate, already empty
    // here, from Destroy, which still leaves the target readable.
    driver->onLateUpdate = [&] {
        sameFrameEmpty = !objectRef;
        driver->onLateUpdate = nullptr;
    };
    Frames(1);
    EXPECT_EQ(sameFrameEmpty, GetParam().emptyInTheSameFrame);
    if (GetParam().emptyAfter > 0) {
        EXPECT_TRUE(objectRef);
        // With a delay of 0.5 this steps 0.4 s, where the target must still live, and then 0.2 s
        // more to 0.6 s, where it must not.
        Seconds(GetParam().emptyAfter - 0.1);
        EXPECT_TRUE(objectRef);
        Seconds(0.2);
    }
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(baseRef);
    EXPECT_EQ(objectRef.get(), nullptr);
    EXPECT_EQ(GameObject::Find("Target"), nullptr);
}

// The last row passes the transform instead of the object, and still the whole object is expected
// to go.
INSTANTIATE_TEST_SUITE_P(
    Destroys, RefLifetime,
    ::testing::Values(RefCase{"destroy_at_end_of_frame", [](GameObject* g, Probe*) { Object::Destroy(g); }, false, 0},
                      RefCase{"destroy_immediate", [](GameObject* g, Probe*) { Object::DestroyImmediate(g); }, true, 0},
                      RefCase{"destroy_after_delay", [](GameObject* g, Probe*) { Object::Destroy(g, 0.5f); }, false,
                              0.5},
                      RefCase{"destroy_through_transform",
                              [](GameObject* g, Probe*) { Object::Destroy(g->transform()); }, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class RefTest : public testing_support::EngineTest {};

TEST_F(RefTest, DestroyingAComponentLeavesItsObject)
{
    GameObject* go = nullptr;
    Probe* p = nullptr;
    LoadScene("S", [&] {
        go = GameObject::Create("Holder");
        p = go->AddComponent<Probe>();
    });
    Ref<GameObject> objectRef(go);
    Ref<Probe> componentRef(p);
    // Called between frames, so the component stays attached and readable until the next frame has
    // run.
    Object::Destroy(p);
    EXPECT_TRUE(componentRef);
    EXPECT_EQ(go->GetComponent<Probe>(), p);
    Frames(1);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
}

TEST_F(RefTest, DestroyingAParentEmptiesReferencesToItsChildren)
{
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    LoadScene("S", [&] {
        parent = GameObject::Create("Parent");
        child = GameObject::Create("Child", parent->transform());
    });
    Ref<GameObject> childRef(child);
    // No frame is stepped here: the children must go within the call itself.
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
}

TEST_F(RefTest, AnEmptyOrNullReferenceIsSafe)
{
    Ref<Probe> none;
    Ref<Probe> null(nullptr);
    EXPECT_FALSE(none);
    EXPECT_FALSE(null);
    EXPECT_TRUE(none == null);
    // The operator is called by name so that its pointer can be compared without being
    // dereferenced.
    EXPECT_EQ(none.operator->(), nullptr);
    Object::Destroy(nullptr);
    Object::DestroyImmediate(nullptr);
}

TEST_F(RefTest, DestroyingTwiceIsHarmless)
{
    GameObject* go = nullptr;
    LoadScene("S", [&] { go = GameObject::Create("Twice"); });
    Ref<GameObject> ref(go);
    Object::Destroy(go);
    Object::Destroy(go);
    // This third request falls due after the object is gone. The two seconds at the end run past
    // that moment, to show that the stale request does nothing.
    Object::Destroy(go, 1.0f);
    Frames(1);
    EXPECT_FALSE(ref);
    // The reference is empty by now, so this passes null.
    Object::Destroy(ref.get());
    Seconds(2.0);
}

}  // namespace
