/*
 * Plays the free-drive scene through scripted input and checks what a player would see: the track
 * as built, the driver walking, the ride over a ramp and the change of cameras. The fixture's Load
 * starts the scene and fills the shared car, driver, motor and entry references, so it has to come
 * first in a test that uses them. Clicks go in as world points, pass through the main camera to
 * the screen and come back as game actions. The tests then let frames or seconds pass and read the
 * results off the components.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/FreeDriveScene.h"
#include "game/vehicles/Aircraft.h"
#include "game/vehicles/CameraTarget.h"
#include "game/vehicles/CarEntryController.h"
#include "game/vehicles/CarModelControl.h"
#include "game/vehicles/CarMotor.h"
#include "game/vehicles/CharacterDriverController.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/model/ModelRenderer.h"
#include "platform/physics/Physics.h"
#include "platform/ui/GUISystem.h"
#include "support/EngineTest.h"

using namespace engine;
using content::FreeDriveScene;

namespace {

class FreeDriveTest : public testing_support::EngineTest {
protected:
    // Has to return void, because a failing ASSERT_TRUE leaves the function with a plain return.
    // The objects are looked up by name after two frames in the new scene.
    void Load()
    {
        content::RegisterScenes(engine().scenes());
        engine().scenes().LoadScene(FreeDriveScene::kName);
        Frames(2);
        car = GameObject::Find(FreeDriveScene::kCar);
        driver = GameObject::Find(FreeDriveScene::kDriver);
        ASSERT_TRUE(car && driver);
        motor = car->GetComponent<CarMotor>();
        entry = driver->GetComponent<CarEntryController>();
    }
    ScriptedInput& input() { return *engine().GetSystem<InputSystem>().scripted(); }
    // A pointer click over a point of the world, as the main camera shows it.
    void ClickAt(Vector3 world, int button)
    {
        // The point is projected afresh on each call, since getting in or out of the car swaps the
        // main camera and the same world point then lies elsewhere on the screen.
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        input().Click({p.x, p.y}, 0, button);
        Frames(2);
    }
    // Looks at inactive renderers too, and one disabled renderer is enough for false. A driver
    // with no renderers at all also counts as not shown, so an empty body cannot pass for a
    // visible one.
    bool DriverShown() const
    {
        const auto bodies = driver->GetComponentsInChildren<ModelRenderer>(true);
        for (ModelRenderer* body : bodies)
            if (!body->enabled()) return false;
        return !bodies.empty();
    }
    const EntryPoint& door() const { return car->GetComponent<CarModelControl>()->entryPoints[0]; }

    Ref<GameObject> car, driver;
    Ref<CarMotor> motor;
    Ref<CarEntryController> entry;
};

TEST_F(FreeDriveTest, IsInTheBuildAfterTheEarlierScenes)
{
    content::RegisterScenes(engine().scenes());
    const int index = engine().scenes().IndexOf(FreeDriveScene::kName);
    EXPECT_GT(index, 0);
    EXPECT_EQ(engine().scenes().NameOf(index), "FreeDrive");
}

TEST_F(FreeDriveTest, TheTrackHoldsRampsMarksAParkedCarAndTheDriverOnFoot)
{
    Load();
    // Time for the car to settle on its wheels before isGrounded is read.
    Seconds(1.0);
    EXPECT_EQ(motor->ramps.size(), 3u);
    for (const auto& ramp : motor->ramps) EXPECT_NE(ramp->gameObject()->name.find("Ramp"), std::string::npos);
    ASSERT_EQ(motor->wheels.size(), 4u);
    for (const Wheel& w : motor->wheels) {
        EXPECT_TRUE(w.skidmark) << "the \"Skidmarks\" object receives the marks";
        EXPECT_TRUE(w.wheelModel);
        EXPECT_TRUE(w.collider->isGrounded()) << "the car stands on its wheels";
    }
    EXPECT_TRUE(motor->parked);
    EXPECT_FALSE(motor->hasDriver);
    EXPECT_FALSE(motor->wheelsUp);
    EXPECT_NE(car->GetComponent<Aircraft>(), nullptr);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -20.81f, 0));
    EXPECT_EQ(Camera::main()->gameObject()->name, FreeDriveScene::kOrbitCamera);
    // Find passes over inactive objects, so null fits a chase camera that is not switched on yet;
    // it becomes the main camera once the driver is in the car.
    EXPECT_FALSE(GameObject::Find(FreeDriveScene::kChaseCamera));
    EXPECT_EQ(GameObject::Find("CameraTarget")->GetComponent<CameraTarget>()->target, driver->transform());
    const auto& gui = engine().GetSystem<GUISystem>().commands();
    ASSERT_EQ(gui.size(), 1u);
    EXPECT_EQ(gui[0].text, "LMB=move RMB=Enter/Exit p=pain abc=deaths");
}

TEST_F(FreeDriveTest, TheDriverWalksToAClickedPointAndStops)
{
    Load();
    // About 3.8 units away (the root of 1.5² + 3.5²), so a driver who stood still would miss the
    // 0.7 limit below by far.
    const Vector3 goal = driver->transform()->position() + Vector3{1.5f, 0, 3.5f};
    ClickAt(goal, 0);
    auto* walker = driver->GetComponent<CharacterDriverController>();
    EXPECT_LT(Vector3::Distance(walker->movementTargetPosition, goal), 0.05f);
    Seconds(4.0);
    EXPECT_LT(Vector3::Distance(driver->transform()->position(), goal), 0.7f);
    EXPECT_TRUE(driver->GetComponent<Animator>()->GetBool("Idling"));
}

TEST_F(FreeDriveTest, TheDriverGetsInDrivesOffARampAndGetsOut)
{
    Load();
    Seconds(0.5);
    // Far from the door a press does nothing; the driver starts close enough.
    ASSERT_LE(Vector3::Distance(driver->transform()->position(), door().entryPoint->position()), entry->reach);
    // Button 1 enters and leaves the car, button 0 in the walking test sets a goal.
    ClickAt(driver->transform()->position(), 1);
    ASSERT_TRUE(entry->insideVehicle);
    EXPECT_TRUE(motor->hasDriver);
    EXPECT_FALSE(DriverShown());
    EXPECT_TRUE(door().enter) << "the door swings open and shut";
    EXPECT_EQ(Camera::main()->gameObject()->name, FreeDriveScene::kChaseCamera);
    Seconds(2.0);
    EXPECT_FALSE(door().enter);
    EXPECT_LT(Quaternion::Angle(door().doorModel->localRotation(), Quaternion::identity()), 5.0f);

    input().Next().KeyDown(KeyCode::UpArrow);
    bool flew = false;
    // Steps frame by frame and latches the result, as the car may have landed again by the end of
    // the loop. Both conditions must hold in the same frame: wheels off the ground and a height
    // above 1.
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        flew = flew || (motor->wheelsUp && car->transform()->position().y > 1.0f);
    }
    input().Next().KeyUp(KeyCode::UpArrow);
    EXPECT_FALSE(motor->parked);
    EXPECT_GT(car->transform()->position().z, 30.0f) << "past the first ramp";
    EXPECT_TRUE(flew) << "the ramp threw the car into the air";
    EXPECT_EQ(GameObject::Find("CameraTarget")->transform()->position(), car->transform()->position());
    // Points from the camera to the car. With the car at z 40, the camera at z 34 and a speed of
    // 10 along z, the dot product is 60; a camera ahead of the car would make it negative.
    const Vector3 behind = car->transform()->position() - Camera::main()->transform()->position();
    EXPECT_GT(Vector3::Dot(behind, car->GetComponent<Rigidbody>()->velocity()), 0.0f) << "the chase camera trails the car";

    Seconds(1.0);
    // The driver is inside now, so the click goes to the car, seen through the chase camera.
    ClickAt(car->transform()->position(), 1);
    EXPECT_FALSE(entry->insideVehicle);
    EXPECT_FALSE(motor->hasDriver);
    EXPECT_TRUE(motor->parked) << "a car left alone holds its brakes";
    EXPECT_TRUE(DriverShown());
    EXPECT_TRUE(door().exit);
    EXPECT_EQ(Camera::main()->gameObject()->name, FreeDriveScene::kOrbitCamera);
    Seconds(3.0);
    for (const Wheel& w : motor->wheels) EXPECT_FLOAT_EQ(w.collider->brakeTorque(), 350000.0f);
    EXPECT_LT(car->GetComponent<Rigidbody>()->velocity().magnitude(), 0.5f) << "the brakes stopped it";
    EXPECT_EQ(GameObject::Find("CameraTarget")->GetComponent<CameraTarget>()->target, driver->transform());
}

TEST_F(FreeDriveTest, APressFarFromTheDoorLeavesTheDriverOnFoot)
{
    Load();
    driver->transform()->set_position({-10, 0, -10});
    // The walker keeps its goal apart from the transform. Moving the driver alone would leave the
    // old goal standing, and he would set off towards it.
    driver->GetComponent<CharacterDriverController>()->movementTargetPosition = {-10, 0, -10};
    Frames(1);
    ClickAt(driver->transform()->position(), 1);
    EXPECT_FALSE(entry->insideVehicle);
    EXPECT_FALSE(motor->hasDriver);
    EXPECT_TRUE(DriverShown());
}

}  // namespace
