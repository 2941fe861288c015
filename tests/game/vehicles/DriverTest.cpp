/*
 * Checks a driver steered by clicks and typed letters, a car door that swings along curves, and
 * paint applied to a car's plates. Each fixture builds its scene in Load, runs one frame and keeps
 * references to the objects, so Load has to come before the helpers that read them. A test then
 * scripts input or changes a public field, advances time with Frames or Seconds, and reads the
 * outcome from the components. Parameterized tests take their inputs and expected results from the
 * table that follows them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/vehicles/CarColors.h"
#include "game/vehicles/CarModelControl.h"
#include "game/vehicles/CarMotor.h"
#include "game/vehicles/CharacterDriverController.h"
#include "game/vehicles/DriverHelpLine.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/model/ModelRenderer.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/ui/GUISystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Only the Use and Pain triggers lead to a change of state. Death, NonCombat, WeaponState and
// Idling are plain parameters with no transition, so tests that change them still find the Idle
// state playing. No transition leads back to Idle.
std::shared_ptr<RuntimeAnimatorController> DriverController()
{
    auto c = RuntimeAnimatorController::Create("Driver");
    c->AddBool("Idling", true);
    c->AddTrigger("Use");
    c->AddTrigger("Pain");
    c->AddInt("Death");
    c->AddBool("NonCombat");
    c->AddInt("WeaponState");
    c->AddState("Idle", 1.0f, true);
    c->AddState("Use", 5.0f, false);
    c->AddState("Pain", 5.0f, false);
    c->AddAnyStateTransition("Use", {{AnimatorConditionMode::If, "Use"}});
    c->AddAnyStateTransition("Pain", {{AnimatorConditionMode::If, "Pain"}});
    return c;
}

// A driver standing at `height` above the origin, on a floor 40 units square
// whose top is y = 0, seen from straight above by the main camera.
class DriverTest : public testing_support::EngineTest {
protected:
    void Load(float height = 0.0f)
    {
        LoadScene("Driver", [this, height] {
            GameObject* floor = GameObject::Create("Floor");
            floor->transform()->set_position({0, -0.5f, 0});
            // One unit thick and centred at y = -0.5, the box spans -20 to 20 in x and z, so a
            // click at x = 30 misses it.
            floor->AddComponent<BoxCollider>()->set_size({40, 1, 40});
            GameObject* wall = GameObject::Create("Wall");
            // The camera's ray to the floor point (2, 0, 0) starts at (0, 30, 0) and reaches x =
            // 1.9, the near side of this wall, at height 1.5. On that line the wall is therefore
            // hit before the floor.
            wall->transform()->set_position({2, 1, 0});
            wall->AddComponent<BoxCollider>()->set_size({0.2f, 2, 2});

            GameObject* eye = GameObject::Create("Camera");
            eye->tag = "MainCamera";
            eye->transform()->set_position({0, 30, 0});
            eye->transform()->set_rotation(Quaternion::Euler(90, 0, 0));
            camera = eye->AddComponent<Camera>();

            GameObject* driver = GameObject::Create("Driver");
            driver->transform()->set_position({0, height, 0});
            animator = driver->AddComponent<Animator>();
            animator->set_runtimeAnimatorController(DriverController());
            walker = driver->AddComponent<CharacterDriverController>();
            // Pointer hits count only on this object, which is why the floor can be clicked
            // through the wall.
            walker->floorPlane = floor;
            driver->AddComponent<DriverHelpLine>();
        });
        Frames(1);
    }
    ScriptedInput& input() { return *engine().GetSystem<InputSystem>().scripted(); }
    Vector2 Screen(Vector3 world) const
    {
        Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Presses and releases a pointer button over a point of the floor.
    void ClickAt(Vector3 world, int button)
    {
        input().Click(Screen(world), 0, button);
        Frames(2);
    }
    Vector3 position() const { return walker->transform()->position(); }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }

    Ref<Camera> camera;
    Ref<Animator> animator;
    Ref<CharacterDriverController> walker;
};

// Expected values for one piece of typed text. A death of 0 means that the parameter was not
// changed, and the state stays Idle for the death letters because no transition reads Death.
struct LetterCase {
    const char* typed;
    const char* state;
    int death;
    bool nonCombat;
};

class TypedLetters : public DriverTest, public ::testing::WithParamInterface<LetterCase> {};

// The whole string is typed at once, so pa and ab test two known letters arriving together:
// neither takes effect. Three frames leave time for a trigger to be set and then for the animator
// to change state.
TEST_P(TypedLetters, OnlyASingleKnownLetterPlaysItsAnimation)
{
    const LetterCase& c = GetParam();
    Load();
    input().Next().Text(c.typed);
    Frames(3);
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(animator->GetInteger("Death"), c.death);
    EXPECT_EQ(animator->GetBool("NonCombat"), c.nonCombat);
}

INSTANTIATE_TEST_SUITE_P(Driver, TypedLetters,
                         ::testing::Values(LetterCase{"p", "Pain", 0, false}, LetterCase{"a", "Idle", 1, false},
                                           LetterCase{"b", "Idle", 2, false}, LetterCase{"c", "Idle", 3, false},
                                           LetterCase{"n", "Idle", 0, true}, LetterCase{"pa", "Idle", 0, false},
                                           LetterCase{"ab", "Idle", 0, false}, LetterCase{"P", "Idle", 0, false},
                                           LetterCase{"x", "Idle", 0, false}));

TEST_F(DriverTest, TheWeaponStateReachesTheAnimatorEveryFrame)
{
    Load();
    walker->WeaponState = 4;
    Frames(1);
    EXPECT_EQ(animator->GetInteger("WeaponState"), 4);
    walker->WeaponState = 1;
    Frames(1);
    EXPECT_EQ(animator->GetInteger("WeaponState"), 1);
}

// The expected point lies on the line from the driver through the click, with height ignored, at
// 20 units. For the click (3, 0, 4) the flat distance is 5, so both parts are scaled by 4 and give
// 12 in x and 16 in z.
struct UseCase {
    const char* name;
    Vector3 click;   // on the floor
    Vector3 facing;  // expected attackPos, from a driver at (0, 0.5, 0)
};

class UseClick : public DriverTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(UseClick, StopsTheDriverAndFacesAPointTwentyUnitsAway)
{
    const UseCase& c = GetParam();
    Load(0.5f);
    // The walk clears Idling, so finding it true again below proves that the use click stopped the
    // driver.
    ClickAt({6, 0, 6}, 0);  // walking somewhere first
    ASSERT_FALSE(animator->GetBool("Idling"));
    // Press and release are scripted apart, unlike in ClickAt, so that one frame can be examined
    // with the button still held and a later one after its release.
    input().At(0).PointerMove(Screen(c.click)).PointerDown(1, Screen(c.click));
    input().At(3).PointerUp(1, Screen(c.click));
    Frames(1);
    EXPECT_TRUE(walker->rightButtonDown);
    EXPECT_TRUE(walker->wasAttacking);
    EXPECT_EQ(walker->movementTargetPosition, position()) << "stops where it stands";
    EXPECT_NEAR(walker->attackPos.x, c.facing.x, 0.05f);
    EXPECT_FLOAT_EQ(walker->attackPos.y, 0.5f) << "at the driver's own height";
    EXPECT_NEAR(walker->attackPos.z, c.facing.z, 0.05f);
    EXPECT_NEAR(Vector3::Distance(walker->attackPos, position()), 20.0f, 1e-3f);
    EXPECT_TRUE(animator->GetBool("Idling"));
    Frames(1);
    EXPECT_EQ(State(), "Use");
    Frames(3);
    EXPECT_FALSE(walker->rightButtonDown) << "released";
    // Turning toward the point, the driver comes to face it.
    Seconds(1.0);
    // A dot product above 0.999 means within about 2.6 degrees.
    EXPECT_GT(Vector3::Dot(walker->transform()->forward(), (c.facing - position()).normalized()), 0.999f);
    EXPECT_EQ(walker->lookAtPos, walker->attackPos);
}

INSTANTIATE_TEST_SUITE_P(Driver, UseClick,
                         ::testing::Values(UseCase{"East", {3, 0, 0}, {20, 0.5f, 0}},
                                           UseCase{"South", {0, 0, -3}, {0, 0.5f, -20}},
                                           UseCase{"Diagonal", {3, 0, 4}, {12, 0.5f, 16}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The key goes down and is not released, so it is still held for both clicks. The driver stands at
// the origin, which is also what the target position reads when no click has been taken.
TEST_F(DriverTest, HeldAltIgnoresBothButtons)
{
    Load();
    input().Next().KeyDown(KeyCode::LeftAlt);
    Frames(1);
    ClickAt({4, 0, 0}, 0);
    ClickAt({0, 0, 4}, 1);
    EXPECT_EQ(walker->movementTargetPosition, Vector3::zero());
    EXPECT_FALSE(walker->wasAttacking);
    EXPECT_EQ(State(), "Idle");
}

struct IdleCase {
    float distance;
    bool idling;
};

class Idling : public DriverTest, public ::testing::WithParamInterface<IdleCase> {};

// The rows lie on both sides of the limit: 0.49 keeps Idling true and 0.51 clears it. The target
// is stored in both cases, so being idle does not mean that the click was refused.
TEST_P(Idling, HoldsWithinHalfAUnitOfTheTarget)
{
    Load();
    ClickAt({GetParam().distance, 0, 0}, 0);
    EXPECT_NEAR(walker->movementTargetPosition.x, GetParam().distance, 1e-3f);
    EXPECT_FALSE(walker->wasAttacking);
    EXPECT_EQ(animator->GetBool("Idling"), GetParam().idling);
}

INSTANTIATE_TEST_SUITE_P(Driver, Idling,
                         ::testing::Values(IdleCase{0.4f, true}, IdleCase{0.49f, true}, IdleCase{0.51f, false},
                                           IdleCase{5.0f, false}));

TEST_F(DriverTest, TheDriverTurnsTowardItsWalkingTarget)
{
    Load();
    ClickAt({0, 0, -5}, 0);
    Seconds(1.0);
    EXPECT_GT(Vector3::Dot(walker->transform()->forward(), Vector3::back()), 0.999f);
    EXPECT_EQ(walker->lookAtPos, Vector3(0, 0, -2)) << "two units ahead, at the driver's height";
}

// A pointer off the floor is ignored rather than clamped to the edge: the old target survives a
// left click, and a right click starts no attack.
TEST_F(DriverTest, OnlyTheFloorTakesThePointer)
{
    Load();
    ClickAt({2, 0, 0}, 0);  // the wall stands there, but the floor under it is what counts
    EXPECT_NEAR(walker->movementTargetPosition.x, 2.0f, 1e-3f);
    EXPECT_NEAR(walker->movementTargetPosition.y, 0.0f, 1e-3f);
    const Vector3 before = walker->movementTargetPosition;
    ClickAt({30, 0, 0}, 0);  // beyond the floor
    EXPECT_EQ(walker->movementTargetPosition, before);
    ClickAt({30, 0, 0}, 1);
    EXPECT_FALSE(walker->wasAttacking);
}

// Two frames with exactly one command in each show that the label is issued anew and does not pile
// up in the list.
TEST_F(DriverTest, TheHelpLineIsDrawnEveryFrame)
{
    Load();
    for (int frame = 0; frame < 2; ++frame) {
        Frames(1);
        const auto& commands = engine().GetSystem<GUISystem>().commands();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].kind, GUIDrawCommand::Kind::Label);
        EXPECT_EQ(commands[0].text, "LMB=move RMB=Enter/Exit p=pain abc=deaths");
        EXPECT_EQ(commands[0].rect, Rect(10, 5, 1000, 20));
    }
}

// A car body with one door on a hinge, swung by the curves of its entry point.
class DoorTest : public testing_support::EngineTest {
protected:
    // The door is taken by value and completed here, because its model and animator can be set
    // only once the hinge exists. The lambda edits its own captured copy, which needs mutable.
    void Load(EntryPoint door, bool animated)
    {
        LoadScene("Doors", [this, door, animated]() mutable {
            GameObject* car = GameObject::Create("Car");
            car->AddComponent<MeshCollider>();
            car->AddComponent<CarMotor>();
            GameObject* hinge = GameObject::Create("Hinge", car->transform());
            door.doorModel = hinge->transform();
            if (animated) door.animator = hinge->AddComponent<Animator>();
            model = car->AddComponent<CarModelControl>();
            // The list stores a copy, so the tests must reach the live door through
            // model->entryPoints.
            model->entryPoints.push_back(door);
            doorModel = hinge->transform();
        });
        Frames(1);
    }
    // Raises one of the two request flags and starts a swing at the current time. The duration of
    // one second matches the 0 to 1 range of the test's curves, so half a second reads the curve
    // at 0.5.
    void Open(bool exit)
    {
        EntryPoint& door = model->entryPoints[0];
        (exit ? door.exit : door.enter) = true;
        door.startTime = Time::time();
        door.curveDuration = 1.0f;
    }
    // The angle has no sign, so direction is checked through the expected rotation: a door at 30
    // instead of -30 degrees would be 60 degrees off.
    float DegreesFrom(Quaternion expected) const { return Quaternion::Angle(doorModel->localRotation(), expected); }

    Ref<CarModelControl> model;
    Ref<Transform> doorModel;
};

struct DoorCase {
    const char* name;
    bool exit;
    Vector3 hinge;
    bool hasDoor;
    bool animated;
    float halfway;  // degrees at 0.5 s
    float atEnd;
};

class DoorSwing : public DoorTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(DoorSwing, FollowsItsCurveForTheDurationThenRests)
{
    const DoorCase& c = GetParam();
    EntryPoint door;
    door.hasDoor = c.hasDoor;
    door.hingeAxis = c.hinge;
    door.enterCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f);
    door.exitCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -60.0f);
    Load(door, c.animated);
    EXPECT_TRUE(model->carMotor) << "found on the same object";
    EXPECT_TRUE(model->collider);
    Open(c.exit);
    Seconds(0.5);
    // Entering runs from 0 to 90 degrees in a second, so 45 are due after 0.5 s. The tolerance of
    // 1.6 degrees allows for about 0.018 s of difference in frame timing.
    EXPECT_LT(DegreesFrom(Quaternion::AngleAxis(c.halfway, c.hinge)), 1.6f);
    Seconds(0.6);
    EXPECT_LT(DegreesFrom(Quaternion::AngleAxis(c.atEnd, c.hinge)), 1.6f);
    const EntryPoint& after = model->entryPoints[0];
    // A door that the curve does not move keeps its request flag raised, so the flag is expected
    // to be cleared only when both conditions hold.
    const bool swings = c.hasDoor && !c.animated;
    EXPECT_EQ(after.enter, !swings && !c.exit) << "cleared once the swing is over";
    EXPECT_EQ(after.exit, !swings && c.exit);
}

INSTANTIATE_TEST_SUITE_P(CarModel, DoorSwing,
                         ::testing::Values(DoorCase{"Enter", false, {0, 1, 0}, true, false, 45.0f, 90.0f},
                                           DoorCase{"Exit", true, {0, 1, 0}, true, false, -30.0f, -60.0f},
                                           DoorCase{"AboutItsOwnHinge", false, {1, 0, 0}, true, false, 45.0f, 90.0f},
                                           DoorCase{"NoDoor", false, {0, 1, 0}, false, false, 0.0f, 0.0f},
                                           DoorCase{"AnimatedDoor", false, {0, 1, 0}, true, true, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A body plate and a face plate; a sign shares the face material and a
// second car shares the body plate's original one.
class ColourTest : public testing_support::EngineTest {
protected:
    void Load(int index)
    {
        LoadScene("Colours", [this, index] {
            auto bodyPaint = MakeMaterial("Paint", Color::white());
            auto facePaint = MakeMaterial("Face", Color::white());
            body = AddPlate("Body", bodyPaint);
            face = AddPlate("Face", facePaint);
            sign = AddPlate("Sign", facePaint);
            otherCar = AddPlate("OtherCar", bodyPaint);
            colours = GameObject::Create("Car")->AddComponent<CarColors>();
            colours->skinPlate = body;
            colours->facePlate = face;
            for (Color c : {Color::red(), Color::green(), Color::blue()}) colours->skinColors.push_back(MakeMaterial("c", c));
            colours->skinColors[2]->checker = 4;
            colours->skinColorCurrentIndex = index;
        });
        Frames(1);
    }
    ModelRenderer* AddPlate(const char* name, const MaterialRef& material)
    {
        auto* r = GameObject::Create(name)->AddComponent<ModelRenderer>();
        r->set_sharedMaterial(material);
        return r;
    }

    Ref<CarColors> colours;
    Ref<ModelRenderer> body, face, sign, otherCar;
};

TEST_F(ColourTest, BothPlatesTakeTheChosenColourEveryFrame)
{
    Load(2);
    Frames(1);
    EXPECT_EQ(body->sharedMaterial->color, Color::blue());
    EXPECT_EQ(body->sharedMaterial->checker, 4) << "the surface style travels with the colour";
    EXPECT_EQ(face->sharedMaterial->color, Color::blue());
    EXPECT_EQ(colours->skinMat, body->sharedMaterial);
    EXPECT_EQ(colours->faceMat, face->sharedMaterial);
    // The body plate has a copy of its own; the face material is shared by everyone using it.
    EXPECT_EQ(otherCar->sharedMaterial->color, Color::white());
    EXPECT_EQ(sign->sharedMaterial->color, Color::blue());

    // Both paints are spoiled by hand, the face through the sign that shares its material, to show
    // that painting is repeated and does not wait for a change of index.
    body->sharedMaterial->color = Color::yellow();
    sign->sharedMaterial->color = Color::yellow();
    Frames(1);
    EXPECT_EQ(body->sharedMaterial->color, Color::blue()) << "painted again the next frame";
    EXPECT_EQ(face->sharedMaterial->color, Color::blue());

    colours->skinColorCurrentIndex = 0;
    Frames(1);
    EXPECT_EQ(body->sharedMaterial->color, Color::red());
    EXPECT_EQ(sign->sharedMaterial->color, Color::red());
}

// With three colours the last valid index is 2, so 3 is the first one outside. The body still gets
// its own copy of the material, whether or not a colour applies.
TEST_F(ColourTest, AnIndexOutsideTheListLeavesThePaintAlone)
{
    Load(3);
    Frames(2);
    EXPECT_EQ(body->sharedMaterial->color, Color::white());
    EXPECT_EQ(face->sharedMaterial->color, Color::white());
    EXPECT_NE(body->sharedMaterial, otherCar->sharedMaterial) << "still its own copy";
}

}  // namespace
