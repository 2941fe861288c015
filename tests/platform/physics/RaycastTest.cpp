/*
 * Checks what rays find among colliders: which one is hit first, at what distance, and which are
 * passed over because of layer, trigger setting, ray length or being switched off. A row of boxes
 * on the z axis is rebuilt for each test, and most expected distances are a box's centre minus
 * half its depth. Two tables drive the bulk of it: one varies the ray over a fixed scene, the
 * other varies one change to a small hierarchy between two queries. Many queries follow a change
 * with no physics step between, so they also check that rays see the scene as it stands.
 */
#include <gtest/gtest.h>

#include "PhysicsTest.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;
using physics_test::Box;

namespace {

// Unit boxes on the z axis, seen from the origin looking along +z:
//   Hidden   z = 1.5  layer 2 ("Ignore Raycast")
//   Sensor   z = 3    trigger
//   Near     z = 5
//   Far      z = 15   layer 8
class RaycastScene : public physics_test::PhysicsTest {
protected:
    // The front faces lie at 1, 2.5, 4.5 and 14.5, the distances the tests below expect. Layers
    // are set after creation because the helper takes no layer.
    void SetUp() override
    {
        Box("Hidden", {0, 0, 1.5f})->layer = 2;
        Box("Sensor", {0, 0, 3}, Vector3::one(), true);
        Box("Near", {0, 0, 5});
        Box("Far", {0, 0, 15})->layer = 8;
    }
};

// The last two fields are the expectation; distance is read just when a hit is expected. It is in
// world units along the ray, whatever the length of direction.
struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int layerMask;
    bool queryTriggers;
    const char* expected;  // null: no hit
    float distance;
};

class RaycastCases : public RaycastScene, public testing::WithParamInterface<RayCase> {};

// A case that expects nothing returns early, since hit then holds no collider to inspect.
// Otherwise the name, the distance and the point are checked, the point being rebuilt from the
// origin and the normalised direction so that it must agree with the distance.
TEST_P(RaycastCases, FindsTheClosestQualifyingCollider)
{
    const RayCase& c = GetParam();
    RaycastHit hit;
    bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.layerMask, c.queryTriggers);
    if (!c.expected) {
        // The message is built when a hit turns up unexpectedly and names what was struck; the
        // null check keeps it from failing in its own right.
        EXPECT_FALSE(found) << (hit.collider ? hit.collider->name() : "");
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR((hit.point - (c.origin + c.direction.normalized() * c.distance)).magnitude(), 0.0f, 1e-4f);
}

constexpr float kInf = Physics::Infinity;
// As the cases below show, this mask leaves out layer 2 but takes in layer 8.
constexpr int kDefault = Physics::DefaultRaycastLayers;

INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastCases,
    testing::Values(
        RayCase{"DefaultSkipsIgnoreRaycastAndHitsTheTrigger", {0, 0, 0}, {0, 0, 1}, kInf, kDefault, true, "Sensor", 2.5f},
        RayCase{"AllLayersSeeIgnoreRaycast", {0, 0, 0}, {0, 0, 1}, kInf, Physics::AllLayers, true, "Hidden", 1.0f},
        RayCase{"TriggersLeftOut", {0, 0, 0}, {0, 0, 1}, kInf, kDefault, false, "Near", 4.5f},
        RayCase{"ShortRayStopsBeforeTheTrigger", {0, 0, 0}, {0, 0, 1}, 2.4f, kDefault, true, nullptr, 0},
        RayCase{"LengthJustReachingTheFaceHits", {0, 0, 0}, {0, 0, 1}, 2.501f, kDefault, true, "Sensor", 2.5f},
        RayCase{"MaskOfOneLayer", {0, 0, 0}, {0, 0, 1}, kInf, 1 << 8, true, "Far", 14.5f},
        RayCase{"EmptyMaskSeesNothing", {0, 0, 0}, {0, 0, 1}, kInf, 0, true, nullptr, 0},
        RayCase{"UnnormalisedDirection", {0, 0, 0}, {0, 0, 7}, kInf, kDefault, false, "Near", 4.5f},
        RayCase{"StartingInsideIgnoresThatCollider", {0, 0, 5}, {0, 0, 1}, kInf, kDefault, true, "Far", 9.5f},
        RayCase{"BackwardsFromBeyond", {0, 0, 30}, {0, 0, -1}, kInf, kDefault, true, "Far", 14.5f},
        RayCase{"PointingAway", {0, 0, 0}, {0, 0, -1}, kInf, Physics::AllLayers, true, nullptr, 0},
        RayCase{"Sideways", {-10, 0, 5}, {1, 0, 0}, kInf, kDefault, true, "Near", 9.5f},
        RayCase{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, kInf, kDefault, true, nullptr, 0}),
    [](const testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

// The four calls turn on where the first face lies: the trigger at 2.5 is hit by an endless ray
// and missed by one of 2; Hidden at 1 comes into reach once its layer is allowed; and with
// triggers left out, Near at 4.5 is beyond a ray of 4.
TEST_F(RaycastScene, TheTestWithoutAHitAnswersTheSame)
{
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.0f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.0f, Physics::AllLayers));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f, Physics::DefaultRaycastLayers, false));
}

// With no trigger argument given, triggers are included, so Sensor is expected in the list.
TEST_F(RaycastScene, RaycastAllListsEveryHitNearestFirst)
{
    auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), Physics::Infinity, Physics::AllLayers);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Hidden", "Sensor", "Near", "Far"}));
}

// The normal points back towards where the ray came from: +z on Far's rear face, +y on the top of
// Near, which lies at half its height, 0.5.
TEST_F(RaycastScene, HitReportsTheFaceNormal)
{
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 30}, {0, 0, -1}), hit));
    EXPECT_EQ(hit.normal, Vector3(0, 0, 1));
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 5}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.normal, Vector3(0, 1, 0));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-5f);
}

TEST_F(RaycastScene, SeesTransformsAsTheyStandWithoutAStep)
{
    GameObject* near = GameObject::Find("Near");
    near->transform()->set_position({0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInf, kDefault, false));
    EXPECT_EQ(hit.collider->name(), "Near");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-5f);

    Box("Late", {0, 0, 0.8f});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInf, kDefault, false)) << "a collider added this frame";
    EXPECT_EQ(hit.collider->name(), "Late");
}

// Covers both ways out of a query: one collider component disabled, one whole object deactivated.
// With Sensor and Near gone and Hidden's layer skipped, Far is next in line.
TEST_F(RaycastScene, SwitchedOffOrInactiveCollidersAreNotHit)
{
    GameObject::Find("Sensor")->GetComponent<BoxCollider>()->set_enabled(false);
    GameObject::Find("Near")->SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "Far");
}

// Sensor and Near stand in front of Far yet do not block it. The ray's length still applies: 10
// falls short of the face at 14.5.
TEST_F(RaycastScene, ACollidersOwnRaycastIgnoresTheRest)
{
    auto* far = GameObject::Find("Far")->GetComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(far->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f));
    EXPECT_EQ(hit.collider, far);
    EXPECT_NEAR(hit.distance, 14.5f, 1e-5f);
    EXPECT_FALSE(far->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 10.0f));
}

// The body sits on the parent and the collider on the child, so the hit must name the child as
// object and still find the body above it.
TEST_F(RaycastScene, AHitOnAChildOfABodyNamesTheChildAndTheBody)
{
    auto* car = GameObject::Create("Car");
    car->transform()->set_position({0, 5, 8});
    auto* body = car->AddComponent<Rigidbody>();
    // Kinematic, so the car does not fall during the steps and stays at the height of the ray.
    body->set_isKinematic(true);
    auto* driver = Box("Driver", {0, 0, 0}, Vector3::one(), false, car->transform());
    // The helper places boxes in world space, which leaves the child at the world origin; this
    // brings it onto the car, with its face at 8 - 0.5 = 7.5.
    driver->transform()->set_localPosition({0, 0, 0});
    Steps(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), driver);
    EXPECT_EQ(hit.transform(), driver->transform());
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
}

TEST_F(RaycastScene, DynamicBodiesAreHitWhereTheStepLeftThem)
{
    auto* ball = GameObject::Create("Ball");
    ball->transform()->set_position({0, 20, 10});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    Steps(25);  // half a second of falling
    float y = ball->transform()->position().y;
    // Makes sure the ball has clearly left its start, so a hit at the old place, 20.5, could not
    // pass the check below.
    ASSERT_LT(y, 19.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 100, 10}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Ball");
    EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-3f);
}

// Scaled, the capsule has radius 1 and half height 3: its top is at y = 3 and its side at x = 20 -
// 1 = 19. Laid along x at scale one, its end is again at 20 - 1 = 19, now from the half height,
// and its upper side is at the radius, 0.5.
TEST_F(RaycastScene, RotatedAndScaledShapes)
{
    auto* capsule = GameObject::Create("Capsule");
    capsule->transform()->set_position({20, 0, 0});
    capsule->transform()->set_localScale({2, 3, 2});
    auto* c = capsule->AddComponent<CapsuleCollider>();  // radius 0.5 × 2, height 2 × 3
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({20, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 19.0f, 1e-4f);
    // Direction 2 runs the capsule along its local z axis; the quarter turn below then lays that
    // axis along world x.
    c->set_direction(2);
    capsule->transform()->set_localScale(Vector3::one());
    capsule->transform()->set_rotation(Quaternion::Euler(0, 90, 0));  // its z axis now lies along x
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 19.0f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({20, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
}

// A collider under a small hierarchy, queried, then one change above it (or
// to it) and queried again: the second query finds it where and as it now stands.
// Root at the origin > Holder at x = 3 > Held, a unit box at local z = 2;
// the ray runs from (3, 0, 0) along +z.
struct MoveCase {
    const char* name;
    // Gets the three levels of the hierarchy, so a case can change the box itself or anything
    // above it.
    void (*change)(Transform& root, Transform& holder, Transform& held);
    float distance;  // to the held box's face; below zero: the ray misses it
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MovesAbove : public RaycastScene, public testing::WithParamInterface<MoveCase> {};

// The first query is needed, not just a check of the setup: physics has then already seen the box
// in its old pose, and the second query must not answer from that. The ray runs at x = 3, clear of
// the boxes on the axis.
TEST_P(MovesAbove, TheNextQuerySeesTheColliderWhereItNowStands)
{
    Transform* root = GameObject::Create("Root")->transform();
    Transform* holder = GameObject::Create("Holder", root)->transform();
    holder->set_localPosition({3, 0, 0});
    Transform* held = Box("Held", {0, 0, 0}, Vector3::one(), false, holder)->transform();
    held->set_localPosition({0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, {0, 0, 1}, hit, kInf, kDefault, false));
    ASSERT_NEAR(hit.distance, 1.5f, 1e-4f);

    GetParam().change(*root, *holder, *held);
    bool found = Physics::Raycast({3, 0, 0}, {0, 0, 1}, hit, kInf, kDefault, false);
    if (GetParam().distance < 0.0f) {
        // GoogleTest evaluates the message just when the check fails, which means there was a hit
        // and the collider is set.
        EXPECT_FALSE(found) << hit.collider->name();
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->name(), "Held");
    EXPECT_NEAR(hit.distance, GetParam().distance, 1e-4f);
    // A ray down the axis must still find Near, so the change has not disturbed colliders outside
    // the hierarchy.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInf, kDefault, false)) << "the rest stays put";
    EXPECT_EQ(hit.collider->name(), "Near");
}

// Distances are the new centre minus the new half depth. Moving the root by 1 gives 3 - 0.5 = 2.5.
// Scaling the holder by 2 doubles both the offset and the box: 4 - 1 = 3. Turning it by 180
// degrees puts the box at z = -2, behind the ray.
INSTANTIATE_TEST_SUITE_P(Table, MovesAbove, testing::Values(
    MoveCase{"rootMoves", [](Transform& r, Transform&, Transform&) { r.set_localPosition({0, 0, 1}); }, 2.5f},
    MoveCase{"holderMoves", [](Transform&, Transform& h, Transform&) { h.Translate({0, 0, 2}); }, 3.5f},
    MoveCase{"holderScales", [](Transform&, Transform& h, Transform&) { h.set_localScale({2, 2, 2}); }, 3.0f},
    MoveCase{"holderTurns", [](Transform&, Transform& h, Transform&) { h.Rotate({0, 180, 0}); }, -1.0f},
    MoveCase{"heldMoves", [](Transform&, Transform&, Transform& b) { b.set_position({3, 0, 5}); }, 4.5f},
    MoveCase{"heldChangesParent",
             [](Transform&, Transform&, Transform& b) {
                 Transform* other = GameObject::Create("Other")->transform();
                 other->set_position({3, 0, 6});
                 // Passing false keeps the local pose, so the box lands at 6 + 2 = 8 and its face
                 // at 7.5.
                 b.SetParent(other, false);
             },
             7.5f},
    MoveCase{"heldGrows", [](Transform&, Transform&, Transform& b) {
                 // Half the new depth is 1.5, which brings the face to 2 - 1.5 = 0.5.
                 b.GetComponent<BoxCollider>()->set_size({1, 1, 3});
             },
             0.5f},
    MoveCase{"heldBecomesATrigger", [](Transform&, Transform&, Transform& b) {
                 b.GetComponent<BoxCollider>()->set_isTrigger(true);  // these queries leave triggers out
             },
             -1.0f},
    MoveCase{"heldSwitchedOff", [](Transform&, Transform&, Transform& b) {
                 b.GetComponent<BoxCollider>()->set_enabled(false);
             },
             -1.0f},
    MoveCase{"holderDeactivated", [](Transform&, Transform& h, Transform&) { h.gameObject()->SetActive(false); }, -1.0f},
    MoveCase{"heldLeavesItsParent", [](Transform&, Transform& h, Transform& b) {
                 // Moved first so that a lingering link to the holder would show: the box would
                 // then stand at z = 12 on the ray and be hit. Freed, it is at (0, 0, 2), 3 m to
                 // the side.
                 h.set_localPosition({3, 0, 10});
                 b.SetParent(nullptr, false);  // back to its local pose, now in the world
             },
             -1.0f}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

}  // namespace
