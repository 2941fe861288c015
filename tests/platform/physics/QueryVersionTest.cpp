// The physics' version and its changes along a ray: a caller keeps a ray's
// answer while no change since lies on the ray up to its hit; and the
// closest-hit search agrees with the full list of hits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "PhysicsTest.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;
using physics_test::Box;

namespace {

// The ray runs from the origin along +z and first meets Near, a unit box at
// z = 5 (its face 4.5 m away); Aside sits 10 m off the ray, Beyond behind Near.
class QueryVersionScene : public physics_test::PhysicsTest {
protected:
    // Each test gets its own three boxes. Near's front face is at 5 - 0.5 = 4.5, which is where
    // kToNear comes from, so moving or resizing Near here means changing that constant too.
    void SetUp() override
    {
        Box("Near", {0, 0, 5});
        Box("Aside", {10, 0, 5});
        Box("Beyond", {0, 0, 20});
    }
    static Ray Ahead() { return Ray({0, 0, 0}, {0, 0, 1}); }
    static constexpr float kToNear = 4.5f;
    // The physics keeps track of where things change once someone asks.
    static std::uint64_t Asked()
    {
        // The version is read before the question and the question spans now to now, an empty
        // range. Its answer is dropped: asking is what starts the record of changes, and a test
        // that skipped this would get the cautious answer instead of an exact one.
        const std::uint64_t now = Physics::version();
        Physics::ChangedAlong(now, now, Ahead(), kToNear);
        return now;
    }
};

struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and must look
    // their boxes up by name.
    void (*change)();
    bool onTheRay;  // whether the change may alter what the ray meets up to Near
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// The name must belong to an object in the scene, since the result of the search is used
// unchecked.
Transform* Named(const char* name) { return GameObject::Find(name)->transform(); }

class ChangeAlongTheRay : public QueryVersionScene, public testing::WithParamInterface<ChangeCase> {};

// Takes the version on both sides of one change and asks about the span between them. The span
// from after to after is empty, so it must answer no even when the change itself lay on the ray.
TEST_P(ChangeAlongTheRay, IsToldWhenItMayAlterTheAnswer)
{
    const std::uint64_t before = Asked();
    ASSERT_EQ(Physics::version(), before) << "asking again changes nothing";
    GetParam().change();
    const std::uint64_t after = Physics::version();
    EXPECT_EQ(Physics::ChangedAlong(before, after, Ahead(), kToNear), GetParam().onTheRay);
    EXPECT_FALSE(Physics::ChangedAlong(after, after, Ahead(), kToNear)) << "nothing changed since the change";
}

// Both the old and the new place of a box count: nearMovesOff is told for where Near was,
// asideMovesOntoTheRay for where Aside arrives. A width of 25 around x = 10 reaches from -2.5 to
// 22.5 and so covers the ray at x = 0. A layer change is expected to count even though Aside stays
// 10 m away, while moving or destroying Aside out there does not.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangeAlongTheRay,
    testing::Values(
        ChangeCase{"nothing", [] {}, false},
        ChangeCase{"asideMovesAside", [] { Named("Aside")->set_position({12, 0, 5}); }, false},
        ChangeCase{"asideMovesOntoTheRay", [] { Named("Aside")->set_position({0, 0, 2}); }, true},
        ChangeCase{"nearMovesOff", [] { Named("Near")->set_position({10, 0, 10}); }, true},
        ChangeCase{"nearTurns", [] { Named("Near")->Rotate({0, 45, 0}); }, true},
        ChangeCase{"beyondMovesFurther", [] { Named("Beyond")->set_position({0, 0, 30}); }, false},
        ChangeCase{"aBoxAppearsAside", [] { Box("New", {-10, 0, 3}); }, false},
        ChangeCase{"aBoxAppearsOnTheRay", [] { Box("New", {0, 0, 2}); }, true},
        ChangeCase{"nearSwitchedOff", [] { Named("Near")->GetComponent<BoxCollider>()->set_enabled(false); }, true},
        ChangeCase{"nearDeactivated", [] { Named("Near")->gameObject()->SetActive(false); }, true},
        ChangeCase{"nearBecomesATrigger", [] { Named("Near")->GetComponent<BoxCollider>()->set_isTrigger(true); }, true},
        ChangeCase{"asideGrowsOverTheRay", [] { Named("Aside")->GetComponent<BoxCollider>()->set_size({25, 1, 1}); },
                   true},
        ChangeCase{"asideChangesLayer", [] { Named("Aside")->gameObject()->layer = 8; }, true},
        ChangeCase{"asideDestroyed", [] { Object::DestroyImmediate(Named("Aside")->gameObject()); }, false},
        ChangeCase{"nearDestroyed", [] { Object::DestroyImmediate(Named("Near")->gameObject()); }, true}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(QueryVersionScene, AChangeOnTheRayCountsOnlyForTheVersionsItLiesBetween)
{
    const std::uint64_t first = Asked();
    Named("Aside")->set_position({0, 0, 2});
    const std::uint64_t second = Physics::version();
    Named("Beyond")->set_position({0, 0, 30});
    const std::uint64_t third = Physics::version();
    EXPECT_TRUE(Physics::ChangedAlong(first, third, Ahead(), kToNear));
    EXPECT_TRUE(Physics::ChangedAlong(first, second, Ahead(), kToNear));
    EXPECT_FALSE(Physics::ChangedAlong(second, third, Ahead(), kToNear));
    EXPECT_TRUE(Physics::ChangedAlong(second, third, Ahead(), 30.0f)) << "a longer ray reaches the far change";
}

// The step before the first question puts the ball's own appearance ahead of the span, leaving its
// fall as the change asked about. The sideways ray at height 9.5 grazes the underside of a ball
// that started at height 10, while the ray ahead runs along y = 0.
TEST_F(QueryVersionScene, AFallingBodyChangesTheRaysItFallsThrough)
{
    auto* ball = GameObject::Create("Ball");
    ball->transform()->set_position({0, 10, 2});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    Step();
    const std::uint64_t falling = Asked();
    Steps(5);
    const std::uint64_t later = Physics::version();
    EXPECT_TRUE(Physics::ChangedAlong(falling, later, Ray({-5, 9.5f, 2}, {1, 0, 0}), 10.0f));
    EXPECT_FALSE(Physics::ChangedAlong(falling, later, Ahead(), kToNear)) << "still far above the ray";
}

// Aside moves back and forth off the ray, many times.
void Bustle(int moves, int askEvery)
{
    Transform* aside = Named("Aside");
    for (int i = 1; i <= moves; ++i) {
        // The height runs through 0 to 6, so each move differs from the last and is a real change,
        // while x stays 10 and never nears the ray.
        aside->set_position({10, static_cast<float>(i % 7), 5});
        const std::uint64_t now = Physics::version();
        // Asks about an empty span just to keep the record wanted. With askEvery larger than
        // moves, nothing is asked at all.
        if (i % askEvery == 0) Physics::ChangedAlong(now, now, Ray({0, 0, 0}, {0, 0, 1}), 1.0f);
    }
}

// Both spans hold nothing but moves off the ray. The last 100 are still on record and get an exact
// no; the 5100 since start are more than the record holds, so the answer falls back to yes, which
// costs a caller a new ray but never a stale hit.
TEST_F(QueryVersionScene, WhileAskedTheLogKeepsTheLatestChanges)
{
    const std::uint64_t start = Asked();
    Bustle(5000, 100);
    const std::uint64_t recent = Physics::version();
    Bustle(100, 100);
    EXPECT_FALSE(Physics::ChangedAlong(recent, Physics::version(), Ahead(), kToNear));
    EXPECT_TRUE(Physics::ChangedAlong(start, Physics::version(), Ahead(), kToNear))
        << "too many changes since to tell where: they count as everywhere";
}

// An askEvery of 100000 means 5000 moves pass with no question. The single move after that asks
// once, which starts the record again, but too late for the span from lapsed. Ten further moves
// are recorded without asking, and a span reaching back over the gap still answers yes.
TEST_F(QueryVersionScene, UnaskedTheLogLapsesAndTheNextQuestionStartsIt)
{
    const std::uint64_t start = Asked();
    Bustle(5000, 100000);
    const std::uint64_t lapsed = Physics::version();
    Bustle(1, 1);
    EXPECT_TRUE(Physics::ChangedAlong(lapsed, Physics::version(), Ahead(), kToNear)) << "the log was not kept";
    const std::uint64_t resumed = Physics::version();
    Bustle(10, 100);
    EXPECT_FALSE(Physics::ChangedAlong(resumed, Physics::version(), Ahead(), kToNear)) << "kept again";
    EXPECT_TRUE(Physics::ChangedAlong(start, Physics::version(), Ahead(), kToNear));
}

// If two worlds could hold the same number, an answer kept from one might pass as current in the
// other.
TEST_F(QueryVersionScene, TwoWorldsNeverShareAVersion)
{
    PhysicsWorld other;
    EXPECT_NE(other.version(), Physics::version());
}

// Boxes scattered over a field and rays across it in every direction: the
// closest hit is the first of all hits, however the broadphase holds them.
TEST_F(QueryVersionScene, TheClosestHitIsTheFirstOfAllHits)
{
    // A fixed seed keeps the field and the rays the same from run to run.
    Random::InitState(7);
    for (int i = 0; i < 200; ++i)
        Box("Scatter" + std::to_string(i), {Random::Range(-50.0f, 50.0f), Random::Range(-5.0f, 5.0f), Random::Range(-50.0f, 50.0f)},
            Vector3{Random::Range(0.2f, 3.0f), Random::Range(0.2f, 3.0f), Random::Range(0.2f, 3.0f)});
    Step();
    int hits = 0;
    for (int i = 0; i < 500; ++i) {
        // The small y range keeps the rays shallow, so they cross the low, wide field instead of
        // leaving it at once.
        const Ray ray({Random::Range(-40.0f, 40.0f), Random::Range(-3.0f, 3.0f), Random::Range(-40.0f, 40.0f)},
                      {Random::Range(-1.0f, 1.0f), Random::Range(-0.2f, 0.2f), Random::Range(-1.0f, 1.0f)});
        const auto all = Physics::RaycastAll(ray, 1000.0f);
        RaycastHit closest;
        const bool found = Physics::Raycast(ray, closest, 1000.0f);
        // Stops at the first disagreement, and together with the next line makes sure front() is
        // never called on an empty list.
        ASSERT_EQ(found, !all.empty()) << "ray " << i;
        if (!found) continue;
        ++hits;
        EXPECT_EQ(closest.collider, all.front().collider) << "ray " << i;
        // Compared without a tolerance: both searches must arrive at the very same distance, not
        // merely a close one.
        EXPECT_EQ(closest.distance, all.front().distance) << "ray " << i;
    }
    // Without this the test would also pass if every ray missed, since both searches would then
    // agree on nothing.
    EXPECT_GT(hits, 50) << "the field is crowded enough to test anything";
}

}  // namespace
