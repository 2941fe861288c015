/*
 * Records the lifecycle calls that behaviours receive and compares them with exact sequences.
 * Recorder writes to a shared journal that a test points at its own local log and sets back to
 * null at the end. The table-driven cases load a parent with one child, let a frame pass, clear
 * the log, perform one act and run another frame. The remaining tests cover the load itself and a
 * behaviour enabled late.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Moments that arrive while this is null are dropped, so a test must reset it before its local log
// goes out of scope.
std::vector<std::string>* journal = nullptr;

// Writes every lifecycle moment it receives as "<object>.<moment>".
class Recorder : public Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override
    {
        if (recordUpdates) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Off by default, since one Update entry per frame would otherwise swamp the order cases.
    bool recordUpdates = false;

private:
    void Note(const char* what)
    {
        if (journal) journal->push_back(gameObject()->name + "." + what);
    }
};

struct Tree {
    GameObject* parent;
    GameObject* child;
};

Tree BuildTree()
{
    auto* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>();
    auto* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>();
    return {parent, child};
}

struct LifecycleCase {
    const char* name;
    std::function<void(Tree&)> act;   // after the scene with P/C has loaded and run a frame
    std::vector<std::string> expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleOrder : public testing_support::EngineTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleOrder, FollowsTheDocumentedOrder)
{
    std::vector<std::string> log;
    journal = &log;
    Tree tree{};
    LoadScene("S", [&] { tree = BuildTree(); });
    Frames(1);
    // Drops the Awake, OnEnable and Start entries of the setup, so the expected lists hold only
    // what the act caused.
    log.clear();
    GetParam().act(tree);
    // Some effects wait for this frame: the Start of a newly added component and the removal asked
    // for by Object::Destroy. Without it those entries would be missing.
    Frames(1);
    EXPECT_EQ(log, GetParam().expected);
    journal = nullptr;
    log.clear();
}

std::vector<LifecycleCase> Cases()
{
    // Where a single act on the parent reaches both objects, the parent is told before the child.
    // Destroying the parent finishes both OnDisable calls before the first OnDestroy.
    return {
        {"deactivate_parent", [](Tree& t) { t.parent->SetActive(false); }, {"P.OnDisable", "C.OnDisable"}},
        {"deactivate_child", [](Tree& t) { t.child->SetActive(false); }, {"C.OnDisable"}},
        {"reactivate_parent",
         [](Tree& t) {
             // No frame passes between the two switches, yet both are reported in full. Start is
             // not repeated, because it already ran in the setup frame.
             t.parent->SetActive(false);
             t.parent->SetActive(true);
         },
         {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}},
        {"child_inactive_under_reactivated_parent",
         [](Tree& t) {
             // The child's own flag stays off throughout. Switching the parent off therefore gives
             // the child no second OnDisable, and switching it on again does not enable the child.
             t.child->SetActive(false);
             t.parent->SetActive(false);
             t.parent->SetActive(true);
         },
         {"C.OnDisable", "P.OnDisable", "P.OnEnable"}},
        {"disable_behaviour",
         [](Tree& t) { t.parent->GetComponent<Recorder>()->set_enabled(false); },
         {"P.OnDisable"}},
        {"runtime_add_component_on_active",
         [](Tree& t) { t.child->AddComponent<Recorder>(); },
         {"C.Awake", "C.OnEnable", "C.Start"}},
        {"runtime_add_component_disabled_then_enabled",
         [](Tree& t) {
             // Awake and OnEnable run inside AddComponent, so the disable that follows is reported
             // as a real change. Start is still pending at that point and comes once, in the next
             // frame.
             auto* r = t.child->AddComponent<Recorder>();
             r->set_enabled(false);
             r->set_enabled(true);
         },
         {"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable", "C.Start"}},
        {"add_component_on_inactive_waits",
         [](Tree& t) {
             // The new recorder does not even get Awake while its object is inactive. The single
             // OnDisable comes from the one attached earlier.
             t.child->SetActive(false);
             t.child->AddComponent<Recorder>();
         },
         {"C.OnDisable"}},
        {"destroy_parent_end_of_frame",
         [](Tree& t) { Object::Destroy(t.parent); },
         {"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}},
        {"destroy_immediate_child",
         [](Tree& t) {
             Object::DestroyImmediate(t.child);
             // Read straight after the call with no frame between, which shows that the child has
             // already left its parent. Only the parent is touched here, since the child is gone.
             journal->push_back(t.parent->transform()->childCount() == 0 ? "detached" : "attached");
         },
         {"C.OnDisable", "C.OnDestroy", "detached"}},
        {"destroy_disabled_behaviour_skips_disable",
         [](Tree& t) {
             auto* r = t.child->GetComponent<Recorder>();
             // OnDisable is delivered here, so the later destroy goes straight to OnDestroy and
             // does not repeat it.
             r->set_enabled(false);
             Object::Destroy(r);
         },
         {"C.OnDisable", "C.OnDestroy"}},
    };
}

INSTANTIATE_TEST_SUITE_P(Moments, LifecycleOrder, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

using Lifecycle = testing_support::EngineTest;

TEST_F(Lifecycle, SceneLoadDefersAwakeUntilTheTreeIsBuiltThenRunsPreOrder)
{
    std::vector<std::string> log;
    journal = &log;
    LoadScene("S", [&] {
        auto* a = GameObject::Create("A");
        a->AddComponent<Recorder>();
        log.push_back("built A");
        auto* b = GameObject::Create("B", a->transform());
        b->AddComponent<Recorder>()->set_enabled(false);
        auto* c = GameObject::Create("C");
        c->AddComponent<Recorder>();
        c->SetActive(false);
        auto* d = GameObject::Create("D", a->transform());
        d->AddComponent<Recorder>();
        log.push_back("built all");
    });
    // Both "built" entries come first because Awake is held back until the callback returns. D
    // wakes although it was built after C, and does so as a child of A. B is disabled and gets
    // Awake without OnEnable; C is inactive and gets nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"built A", "built all", "A.Awake", "A.OnEnable", "B.Awake", "D.Awake",
                                             "D.OnEnable"}));
    log.clear();
    Frames(1);
    // Start runs once, only for enabled behaviours, before the first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Start", "D.Start"}));
    journal = nullptr;
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateEvenWhenEnabledLater)
{
    std::vector<std::string> log;
    journal = &log;
    Recorder* r = nullptr;
    LoadScene("S", [&] {
        r = GameObject::Create("A")->AddComponent<Recorder>();
        r->recordUpdates = true;
        r->set_enabled(false);
    });
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake"}));
    r->set_enabled(true);
    Frames(2);
    // The first of the two frames runs Start and then Update, the second only Update.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"}));
    journal = nullptr;
}

}  // namespace
