/*
 * Builds small hierarchies of game objects and checks the poses, child order, moved marks and
 * active states that result. Each parameterized suite is driven by a table: a row holds the setup
 * or a change to make plus the expected result, and one test body runs for each row. Where a
 * result is a set of objects, the body gathers one letter per object into a string and compares it
 * with the row. The fixtures derive from EngineTest, and objects are made through
 * GameObject::Create and reached as raw pointers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTestSupport.h"
#include "support/EngineTest.h"

using namespace engine;
using core_test::Near;
using core_test::SameRotation;

namespace {

struct Pose {
    Vector3 position;
    Vector3 euler;
    // Rows that leave out the third brace get a scale of one, so only the cases about scaling need
    // to spell it out.
    Vector3 scale{1, 1, 1};
};

// One row of the chain table, filled by position, so the order of the fields has to match the
// braces in the rows. The expected values are worked out by hand for the last pose in the chain,
// not for the root.
struct ChainCase {
    const char* name;
    std::vector<Pose> chain;  // local poses from the root down
    Vector3 worldPosition;    // of the last link
    Vector3 worldForward;
    Vector3 lossyScale;
};

// GoogleTest finds this through argument-dependent lookup and uses it to show the row by its name;
// it therefore has to stay in the same namespace as the type.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class TransformChain : public testing_support::EngineTest, public ::testing::WithParamInterface<ChainCase> {
protected:
    // Creates one object per pose, each under the one before, and returns the transform of the
    // last. The first gets a null parent and so stands at the top. A row with an empty chain would
    // return null, which the tests dereference, so each row needs at least one pose.
    Transform* Build()
    {
        Transform* parent = nullptr;
        for (const Pose& p : GetParam().chain) {
            Transform* t = GameObject::Create("Link", parent)->transform();
            t->set_localPosition(p.position);
            t->set_localEulerAngles(p.euler);
            t->set_localScale(p.scale);
            parent = t;
        }
        return parent;
    }
};

// Reads the world values of the leaf after only local ones were set, so they have to come from
// composing the whole chain.
TEST_P(TransformChain, WorldValuesComposeTheChain)
{
    Transform* leaf = Build();
    EXPECT_TRUE(Near(leaf->position(), GetParam().worldPosition));
    EXPECT_TRUE(Near(leaf->forward(), GetParam().worldForward));
    EXPECT_TRUE(Near(leaf->lossyScale(), GetParam().lossyScale));
    // Going back from world to the parent's space has to give the local position again. A leaf
    // without a parent has no such space, and there world and local are the same value.
    EXPECT_TRUE(Near(leaf->parent() ? leaf->parent()->InverseTransformPoint(leaf->position()) : leaf->position(),
                     leaf->localPosition()));
}

// The opposite direction: world values are written to a leaf under turned and scaled parents and
// must read back. The position is set first and checked last, which also shows that turning the
// leaf does not shift it.
TEST_P(TransformChain, SettingWorldValuesOnTheLeafKeepsThemExactly)
{
    Transform* leaf = Build();
    const Vector3 target{3, -2, 7};
    const Quaternion rotation = Quaternion::Euler(10, 250, 5);
    leaf->set_position(target);
    leaf->set_rotation(rotation);
    EXPECT_TRUE(Near(leaf->position(), target, 1e-3f));
    EXPECT_TRUE(SameRotation(leaf->rotation(), rotation));
}

// With no parent left, the local position must equal the old world position, which is what the
// last check compares. Scale is not compared here.
TEST_P(TransformChain, ReparentingToTheRootKeepsTheWorldPose)
{
    Transform* leaf = Build();
    Vector3 position = leaf->position();
    Quaternion rotation = leaf->rotation();
    leaf->SetParent(nullptr, true);
    EXPECT_TRUE(Near(leaf->position(), position, 1e-3f));
    EXPECT_TRUE(SameRotation(leaf->rotation(), rotation));
    EXPECT_TRUE(Near(leaf->localPosition(), position, 1e-3f));
}

// In turned_and_scaled the child's z offset of 1 is scaled by the parent's z scale of 1 and then
// turned by 90 degrees onto x, giving 1; scaling after the turn would give 2. In three_turns the
// second link lands at (1, 0, 0) facing backwards, so the third lands one step further at (1, 0,
// -1). In scaled_parent the position is 0 + 2, 1 + 2 and 0 + 2, and the scales multiply per axis:
// 0.5, 1 and 3 become 1, 2 and 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformChain,
    ::testing::Values(
        ChainCase{"root_only", {{{1, 2, 3}, {0, 0, 0}}}, {1, 2, 3}, {0, 0, 1}, {1, 1, 1}},
        ChainCase{"offset_parent", {{{1, 2, 3}, {0, 0, 0}}, {{1, 0, 0}, {0, 0, 0}}}, {2, 2, 3}, {0, 0, 1}, {1, 1, 1}},
        ChainCase{"turned_parent", {{{1, 0, 0}, {0, 90, 0}}, {{0, 0, 1}, {0, 0, 0}}}, {2, 0, 0}, {1, 0, 0}, {1, 1, 1}},
        ChainCase{"scaled_parent",
                  {{{0, 1, 0}, {0, 0, 0}, {2, 2, 2}}, {{1, 1, 1}, {0, 0, 0}, {0.5f, 1, 3}}},
                  {2, 3, 2},
                  {0, 0, 1},
                  {1, 2, 6}},
        ChainCase{"three_turns",
                  {{{0, 0, 0}, {0, 90, 0}}, {{0, 0, 1}, {0, 90, 0}}, {{0, 0, 1}, {0, 0, 0}}},
                  {1, 0, -1},
                  {0, 0, -1},
                  {1, 1, 1}},
        ChainCase{"pitched_parent", {{{0, 5, 0}, {90, 0, 0}}, {{0, 0, 2}, {0, 0, 0}}}, {0, 3, 0}, {0, -1, 0}, {1, 1, 1}},
        ChainCase{"turned_and_scaled",
                  {{{0, 0, 0}, {0, 90, 0}, {2, 1, 1}}, {{0, 0, 1}, {0, 0, 0}}},
                  {1, 0, 0},
                  {1, 0, 0},
                  {2, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

class TransformTest : public testing_support::EngineTest {};

// The parent at x = 10 is turned so that its forward points along x, which puts a local (0, 0, 1)
// at x = 11. Passing false keeps the local numbers and lets the child jump; passing true keeps the
// world pose. Leaving and rejoining with true must therefore end at the same local position.
TEST_F(TransformTest, ReparentingWithoutKeepingTheWorldPoseKeepsTheLocalOne)
{
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->set_position({10, 0, 0});
    parent->set_eulerAngles({0, 90, 0});
    Transform* child = GameObject::Create("Child")->transform();
    child->set_localPosition({0, 0, 1});
    child->SetParent(parent, false);
    EXPECT_TRUE(Near(child->localPosition(), {0, 0, 1}));
    EXPECT_TRUE(Near(child->position(), {11, 0, 0}));
    child->SetParent(nullptr, true);
    child->SetParent(parent, true);
    EXPECT_TRUE(Near(child->localPosition(), {0, 0, 1}, 1e-4f));
}

// Covers lookup as well as order: an index past the end gives null, and Find follows a slash path
// but does not search deeper levels for a bare name, so "C" is not found from the root.
TEST_F(TransformTest, ChildrenKeepTheirOrderAndCyclesAreRefused)
{
    Transform* root = GameObject::Create("Root")->transform();
    Transform* a = GameObject::Create("A", root)->transform();
    Transform* b = GameObject::Create("B", root)->transform();
    Transform* c = GameObject::Create("C", a)->transform();
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->GetChild(1), b);
    EXPECT_EQ(root->GetChild(2), nullptr);
    EXPECT_EQ(root->Find("A/C"), c);
    EXPECT_EQ(root->Find("C"), nullptr);
    // Moving b to the front pushes a from index 0 to 1.
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    root->SetParent(c);  // would make a cycle
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(c->IsChildOf(root));
    EXPECT_EQ(c->root(), root);
}

// Each step starts from the pose the last one left, so the order matters. Facing x, two units of
// own forward lead to (2, 0, 0), while two units of world z lead on to (2, 0, 2).
TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace)
{
    Transform* t = GameObject::Create("T")->transform();
    t->set_eulerAngles({0, 90, 0});
    t->Translate({0, 0, 2});
    EXPECT_TRUE(Near(t->position(), {2, 0, 0}));
    t->Translate({0, 0, 2}, false);
    EXPECT_TRUE(Near(t->position(), {2, 0, 2}));
    t->Rotate({0, 90, 0});
    EXPECT_TRUE(Near(t->forward(), {0, 0, -1}));
    // At this point the transform faces backwards, so its own right is the world's left. Turning
    // about the world's right brings forward to up; about its own right it would point down.
    t->Rotate(Vector3::right(), 90.0f, false);
    EXPECT_TRUE(Near(t->forward(), {0, 1, 0}));
    // The target shares x and y with the current position (2, 0, 2), so the direction is straight
    // along z.
    t->LookAt({2, 0, 10});
    EXPECT_TRUE(Near(t->forward(), {0, 0, 1}));
}

// Turns piled up frame after frame, each transform at its own rate, the way
// spinning wheels and props turn: every one ends where its own rate takes it,
// whatever the others turned by in between, and stays a unit rotation.
struct TurnCase {
    const char* name;
    Vector3 perFrame;  // degrees, about each axis
    Vector3 axis;      // the axis of the whole turn
};

TEST_F(TransformTest, TurnsPiledUpEndWhereEachRateTakesItAndStayUnit)
{
    // Over 24000 frames the yaw adds up to 36000 degrees, exactly 100 turns, the pitch to about
    // -17520, which leaves -240, and the roll to about 69600, which leaves 120.
    const std::vector<TurnCase> cases{
        {"yaw", {0, 1.5f, 0}, Vector3::up()},
        {"pitch", {-0.73f, 0, 0}, Vector3::right()},
        {"roll", {0, 0, 2.9f}, Vector3::forward()},
        {"none", {0, 0, 0}, Vector3::up()},
        {"yawBack", {0, -1.5f, 0}, Vector3::up()},
    };
    std::vector<Transform*> turning;
    for (const TurnCase& c : cases) turning.push_back(GameObject::Create(c.name)->transform());
    constexpr int kFrames = 24000;
    // The inner loop goes over the transforms, so their turns interleave; running each one to its
    // end first would not test whether they disturb each other.
    for (int frame = 0; frame < kFrames; ++frame)
        for (size_t i = 0; i < cases.size(); ++i) turning[i]->Rotate(cases[i].perFrame);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Quaternion q = turning[i]->localRotation();
        // Checks the length by itself, since rounding errors from thousands of multiplications
        // could make the quaternion grow or shrink.
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 4e-6f);
        // The dot product picks out the signed rate about the axis, so a negative rate gives a
        // negative total. Whole turns are then taken off before the expected rotation is built.
        const float total = Vector3::Dot(cases[i].perFrame, cases[i].axis) * kFrames;
        EXPECT_TRUE(SameRotation(q, Quaternion::AngleAxis(std::fmod(total, 360.0f), cases[i].axis), 1e-6f));
    }
}

// Root > A > A1, and Root > B. After a look begins, one change; which of the
// four count as moved since it: the changed one and everything below it, twice
// over when the change comes again before the next look.
struct MovedCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the four
    // transforms as arguments instead.
    void (*change)(Transform& root, Transform& a, Transform& a1, Transform& b);
    const char* moved;  // of "R", "A", "1", "B"
};

void PrintTo(const MovedCase& c, std::ostream* os) { *os << c.name; }

class MovedSinceLook : public testing_support::EngineTest, public ::testing::WithParamInterface<MovedCase> {};

// The look is taken after all four are created, so their creation does not count against it. Both
// rounds ask about that same look: a second, identical change must not clear the marks or add
// others.
TEST_P(MovedSinceLook, MarksTheChangedTransformAndAllBelowIt)
{
    Transform* root = GameObject::Create("Root")->transform();
    Transform* a = GameObject::Create("A", root)->transform();
    Transform* a1 = GameObject::Create("A1", a)->transform();
    Transform* b = GameObject::Create("B", root)->transform();
    std::uint64_t look = Transform::BeginLook();
    EXPECT_FALSE(root->MovedSince(look) || a->MovedSince(look) || a1->MovedSince(look) || b->MovedSince(look));
    for (int round = 0; round < 2; ++round) {
        GetParam().change(*root, *a, *a1, *b);
        std::string moved;
        // The first element names the pair type, and the other braces are converted to it. The
        // order here fixes the order of letters the rows must use.
        for (auto [t, letter] : {std::pair{root, 'R'}, {a, 'A'}, {a1, '1'}, {b, 'B'}})
            if (t->MovedSince(look)) moved += letter;
        EXPECT_EQ(moved, GetParam().moved) << "round " << round;
    }
    std::uint64_t next = Transform::BeginLook();
    EXPECT_FALSE(root->MovedSince(next) || a->MovedSince(next) || a1->MovedSince(next) || b->MovedSince(next));
    EXPECT_TRUE(GameObject::Create("New", a1)->transform()->MovedSince(next)) << "a new transform counts as moved";
}

// The objects start with the same pose, so moving a under b or a1 to the top changes no
// coordinates, yet a change of parent counts. A change of sibling order does not, nor does writing
// back a value already held.
INSTANTIATE_TEST_SUITE_P(Table, MovedSinceLook, ::testing::Values(
    MovedCase{"rootMoves", [](Transform& r, Transform&, Transform&, Transform&) { r.set_position({1, 0, 0}); }, "RA1B"},
    MovedCase{"aTurns", [](Transform&, Transform& a, Transform&, Transform&) { a.Rotate({0, 10, 0}); }, "A1"},
    MovedCase{"aScales", [](Transform&, Transform& a, Transform&, Transform&) { a.set_localScale({2, 2, 2}); }, "A1"},
    MovedCase{"a1Moves", [](Transform&, Transform&, Transform& a1, Transform&) { a1.set_localPosition({0, 1, 0}); }, "1"},
    MovedCase{"bLooksAway", [](Transform&, Transform&, Transform&, Transform& b) { b.LookAt({0, 0, -5}); }, "B"},
    MovedCase{"aMovesUnderB", [](Transform&, Transform& a, Transform&, Transform& b) { a.SetParent(&b); }, "A1"},
    MovedCase{"a1LeavesItsParent", [](Transform&, Transform&, Transform& a1, Transform&) { a1.SetParent(nullptr); }, "1"},
    MovedCase{"siblingOrderOnly", [](Transform&, Transform& a, Transform&, Transform&) { a.SetAsLastSibling(); }, ""},
    MovedCase{"aSetToTheLocalPoseItHolds", [](Transform&, Transform& a, Transform&, Transform&) {
        a.set_localPosition(a.localPosition());
        a.set_localRotation(a.localRotation());
        a.set_localScale(a.localScale());
    }, ""},
    MovedCase{"rootSetToTheWorldPoseItHolds", [](Transform& r, Transform&, Transform&, Transform&) {
        r.set_position(r.position());
        r.set_rotation(r.rotation());
    }, ""},
    MovedCase{"a1HoldsItsAnglesWhileBTurns", [](Transform&, Transform&, Transform& a1, Transform& b) {
        // A new a1 already has zero angles, so this write changes nothing, and the turn of its
        // uncle b must not reach it.
        a1.set_localEulerAngles({0, 0, 0});
        b.set_localEulerAngles({0, 30, 0});
    }, "B"}),
    [](const ::testing::TestParamInfo<MovedCase>& info) { return std::string(info.param.name); });

// Root > A > A1, Root > B, and C on its own. After switches and moves, which
// objects count as active in the hierarchy: those active themselves under
// active parents, as they stand after the last change.
struct Tree {
    GameObject *root, *a, *a1, *b, *c;
};

struct ActiveCase {
    const char* name;
    void (*change)(Tree& t);
    const char* active;  // of "R", "A", "1", "B", "C"
};

void PrintTo(const ActiveCase& c, std::ostream* os) { *os << c.name; }

class ActiveInHierarchy : public testing_support::EngineTest, public ::testing::WithParamInterface<ActiveCase> {};

// Reads the states only after the whole change is done. The child made at the end covers creation,
// as opposed to switching or moving, under both active and inactive parents.
TEST_P(ActiveInHierarchy, FollowsTheSwitchesOfTheObjectAndItsParents)
{
    Tree t;
    t.root = GameObject::Create("Root");
    t.a = GameObject::Create("A", t.root->transform());
    t.a1 = GameObject::Create("A1", t.a->transform());
    t.b = GameObject::Create("B", t.root->transform());
    t.c = GameObject::Create("C");
    GetParam().change(t);
    std::string active;
    for (auto [go, letter] : {std::pair{t.root, 'R'}, {t.a, 'A'}, {t.a1, '1'}, {t.b, 'B'}, {t.c, 'C'}})
        if (go->activeInHierarchy()) active += letter;
    EXPECT_EQ(active, GetParam().active);
    GameObject* made = GameObject::Create("Made", t.a1->transform());
    EXPECT_EQ(made->activeInHierarchy(), t.a1->activeInHierarchy()) << "a new child takes its parent's state";
}

// An object's own switch and the state it gets from above are separate. Turning the root off and
// on again brings back what was on, but not a or a1 when a itself was switched off.
INSTANTIATE_TEST_SUITE_P(Table, ActiveInHierarchy, ::testing::Values(
    ActiveCase{"untouched", [](Tree&) {}, "RA1BC"},
    ActiveCase{"rootOff", [](Tree& t) { t.root->SetActive(false); }, "C"},
    ActiveCase{"rootOffAndOn", [](Tree& t) { t.root->SetActive(false); t.root->SetActive(true); }, "RA1BC"},
    ActiveCase{"aOffThenRootOffAndOn", [](Tree& t) {
        t.a->SetActive(false);
        t.root->SetActive(false);
        t.root->SetActive(true);
    }, "RBC"},
    ActiveCase{"a1LeavesAnInactiveParentForB", [](Tree& t) {
        // Only a is switched off here. a1 is inactive just because of its parent, so it comes back
        // as soon as it hangs under the active b.
        t.a->SetActive(false);
        t.a1->transform()->SetParent(t.b->transform());
    }, "R1BC"},
    ActiveCase{"a1JoinsAnInactiveC", [](Tree& t) {
        t.c->SetActive(false);
        t.a1->transform()->SetParent(t.c->transform(), false);
    }, "RAB"},
    ActiveCase{"aMovesUnderCWhichGoesOff", [](Tree& t) {
        t.a->transform()->SetParent(t.c->transform());
        t.c->SetActive(false);
    }, "RB"},
    ActiveCase{"a1GoesToTheTopFromAnInactiveRoot", [](Tree& t) {
        t.root->SetActive(false);
        t.a1->transform()->SetParent(nullptr);
    }, "1C"},
    ActiveCase{"inactiveA1StaysOffUnderAnActiveParent", [](Tree& t) {
        // a1 is switched off itself, so neither the move to an active parent nor the root going
        // off and on may turn it on.
        t.a1->SetActive(false);
        t.a1->transform()->SetParent(t.b->transform());
        t.root->SetActive(false);
        t.root->SetActive(true);
    }, "RABC"}),
    [](const ::testing::TestParamInfo<ActiveCase>& info) { return std::string(info.param.name); });

}  // namespace
