/*
 * Builds the free drive scene: a looping test track, a driveable car, a driver on foot who can get
 * into it, and a camera rig for each way of moving. Objects are made in the order their links
 * need: the ground and car come before the driver, whose controllers point at both, and the camera
 * target comes before the orbit rig that follows it. The target learns of the driver last, since
 * the driver in turn needs the rigs. One team colour material is shared by the start sign and the
 * car's door.
 */
#include "content/FreeDriveScene.h"

#include <memory>
#include <string>

#include "content/DrivableCar.h"
#include "content/GarageCatalog.h"
#include "content/LevelSelectionScene.h"
#include "content/ModelKit.h"
#include "content/ShapeKit.h"
#include "content/UiKit.h"
#include "game/vehicles/CamRotation.h"
#include "game/vehicles/CameraTarget.h"
#include "game/vehicles/CarColors.h"
#include "game/vehicles/CarEntryController.h"
#include "game/vehicles/CarModelControl.h"
#include "game/vehicles/CarMotor.h"
#include "game/vehicles/CharacterDriverController.h"
#include "game/vehicles/DriverFaceLookAt.h"
#include "game/vehicles/DriverHelpLine.h"
#include "game/vehicles/PlayerTracker.h"
#include "game/vehicles/Skidmarks.h"
#include "game/vehicles/WheelRotation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/camera/Camera.h"
#include "platform/camera/TouchLookPad.h"
#include "platform/core/GameObject.h"
#include "platform/core/GroundMarks.h"
#include "platform/core/Light.h"
#include "platform/core/RenderSettings.h"
#include "platform/core/ShapeRenderer.h"

namespace content {

using namespace engine;

namespace {

// Above the ground on purpose: the wheel mounts are at 1.15, and less 0.3 of travel and 0.4 of
// radius the tyres hang 0.45 clear, so the car drops onto its springs.
const Vector3 kCarStart{0.0f, 0.8f, 0.0f};

constexpr Color kAsphalt{0.22f, 0.22f, 0.24f, 1.0f};
constexpr Color kGrass{0.32f, 0.55f, 0.28f, 1.0f};
// The driver on foot: the civilian in the blue shirt.
const std::string kDriverModel = ModelKit::Civilian(5);

void SkyAndLight()
{
    auto sky = MakeMaterial("Sky", Color::white());
    sky->skyTop = {0.3f, 0.5f, 0.9f, 1.0f};
    sky->skyHorizon = {0.8f, 0.88f, 0.95f, 1.0f};
    sky->skyBottom = {0.45f, 0.5f, 0.45f, 1.0f};
    RenderSettings::set_skybox(sky);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->set_rotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    sun->AddComponent<Light>()->intensity = 1.1f;
}

// Ground, road and ramps. Nothing here but the ramps has "ramp" in its name:
// the motor treats every such object as a ramp.
GameObject* Track()
{
    GameObject* track = GameObject::Create("Track");
    // One metre thick and centred at -0.5, so its top is at y 0, the height that the road, the
    // walls and the driver are placed against. It has no parent, and is returned for the driver's
    // controller to use as its floor.
    GameObject* ground = ShapeKit::SolidBox(FreeDriveScene::kGround, nullptr, {400.0f, 1.0f, 400.0f}, kGrass, {0, -0.5f, 0});
    ground->GetComponent<ShapeRenderer>()->sharedMaterial->checker = 40;
    ground->GetComponent<ShapeRenderer>()->sharedMaterial->checkerColor = {0.29f, 0.5f, 0.25f, 1.0f};

    // A loop of road: the start straight along +z, the far bend, the back
    // straight and the near bend; flat strips drawn just above the grass.
    struct Strip {
        Vector3 centre;
        Vector3 size;
    };
    // The strips meet edge to edge without overlapping, so no two surfaces share a place and
    // flicker. The start straight spans z -20 to 140, the far bend 140 to 150 and the near bend
    // -30 to -20; the bends run from x -45 to 5, the outer edges of the two straights.
    const Strip road[] = {
        {{0, 0.01f, 60}, {10, 0.02f, 160}},
        {{-40, 0.01f, 60}, {10, 0.02f, 160}},
        {{-20, 0.01f, 145}, {50, 0.02f, 10}},
        {{-20, 0.01f, -25}, {50, 0.02f, 10}},
    };
    for (const Strip& s : road) ShapeKit::Shape("Road", track->transform(), engine::Shape::Box, s.size, kAsphalt, s.centre);

    ShapeKit::Ramp("Ramp Small", track->transform(), {0, 0, 30}, 12.0f, 8.0f, 6.0f);
    ShapeKit::Ramp("Ramp Big", track->transform(), {0, 0, 85}, 20.0f, 10.0f, 7.0f);
    ShapeKit::Ramp("Ramp Kicker", track->transform(), {-40, 0, 60}, 15.0f, 6.0f, 6.0f);

    // Walls at the ends of the straights stop a runaway car and give the chase camera something to avoid.
    ShapeKit::SolidBox("Wall North", track->transform(), {70, 3, 1}, {0.7f, 0.7f, 0.72f, 1}, {-20, 1.5f, 160});
    // Each wall spans x -55 to 15, wider than the road's -45 to 5, and is centred 10 metres beyond
    // the outer edge of its bend. Longer straights need the walls moved out with them.
    ShapeKit::SolidBox("Wall South", track->transform(), {70, 3, 1}, {0.7f, 0.7f, 0.72f, 1}, {-20, 1.5f, -40});
    return ground;
}

// A sign at the start with a wheel spinning on it.
void StartSign(const MaterialRef& teamColour)
{
    GameObject* post = ShapeKit::Shape("Start Post", nullptr, engine::Shape::Box, {0.2f, 3.0f, 0.2f}, Color::gray(), {7, 1.5f, 2});
    GameObject* board = ShapeKit::Shape("Start Board", post->transform(), engine::Shape::Box, {2.0f, 1.0f, 0.1f}, Color::white(),
                              {0, 1.2f, 0});
    // The same material object as on the car's door, not a copy, so a change to it shows on both
    // while they keep it.
    board->GetComponent<ShapeRenderer>()->set_sharedMaterial(teamColour);
    GameObject* spinner = GameObject::Create("Sign Wheel", post->transform());
    spinner->transform()->set_localPosition({0, 0.2f, -0.2f});
    auto* rotation = spinner->AddComponent<WheelRotation>();
    rotation->wheel = {90.0f, 0.0f, 0.0f};
    rotation->IsWheelrotate = true;
    GameObject* tyre = ModelKit::Model("Sign Tyre", spinner->transform(), ModelKit::kSportCar, "Wheel");
    // The quarter turn is on the child, apart from the spinner that carries the rotation
    // component, so the spin does not overwrite it.
    tyre->transform()->set_localRotation(Quaternion::Euler(0, 90, 0));
}

// The driver's door: hinged at its front edge, it swings out and back while
// the driver gets in or out.
EntryPoint DriverDoor(Transform* car, const MaterialRef& teamColour)
{
    // An empty pivot at the door's front edge: turning it swings the door model hung below it.
    // Car() finds the model by the path "Door Hinge/Door", so both names must stay in step with
    // that lookup.
    GameObject* hinge = GameObject::Create("Door Hinge", car);
    hinge->transform()->set_localPosition({-0.93f, 0.62f, 0.75f});
    // In the team's colour, from the sill up, as the body stands on the car.
    ModelKit::Model("Door", hinge->transform(), ModelKit::kSportCar, "Door", {0, -0.47f, 0})
        ->GetComponent<ModelRenderer>()
        ->set_sharedMaterial(teamColour);
    // A child of the car, so the place where the driver gets in follows the car wherever it is
    // parked.
    GameObject* stand = GameObject::Create("Driver Entry", car);
    stand->transform()->set_localPosition({-1.7f, -0.25f, 0.2f});

    EntryPoint door;
    door.entryPoint = stand->transform();
    door.seatHeight = 0.6f;
    door.driver = true;
    door.leftSide = true;
    door.hasDoor = true;
    door.doorModel = hinge->transform();
    // Keys pair a time with an opening angle: open to 70 degrees by 0.35, held until 0.9, shut
    // again at 1.3. Both curves start and end at 0, so the door is left closed.
    door.enterCurve = AnimationCurve::Linear({{0.0f, 0.0f}, {0.35f, 70.0f}, {0.9f, 70.0f}, {1.3f, 0.0f}});
    door.exitCurve = AnimationCurve::Linear({{0.0f, 0.0f}, {0.3f, 70.0f}, {0.8f, 70.0f}, {1.2f, 0.0f}});
    return door;
}

// The door has to be hung before the colours are set up, because the face plate is looked up among
// the car's children and the result is used without a null test. The red given to the build is a
// first coat, put on before the garage's paint.
GameObject* Car(const MaterialRef& teamColour)
{
    DrivableCar::Parts parts = DrivableCar::Build(FreeDriveScene::kCar, nullptr, kCarStart, ModelKit::kSportCar, Color::red());

    auto* model = parts.car->AddComponent<CarModelControl>();
    model->entryPoints.push_back(DriverDoor(parts.car->transform(), teamColour));

    auto* colours = parts.car->AddComponent<CarColors>();
    colours->skinPlate = parts.body;
    colours->facePlate = parts.car->transform()->Find("Door Hinge/Door")->gameObject()->GetComponent<ModelRenderer>();
    // The colour bought in the garage, as on the patrol car.
    GarageCatalog::Paint(*colours);
    return parts.car;
}

// The driver's state machine: Idle and Walk follow the Idling flag, while Use, Pain and the deaths
// can cut in from any state. Parameter and state names are matched as strings, so a renamed one
// must change wherever it is set or played.
std::shared_ptr<RuntimeAnimatorController> DriverAnimations()
{
    auto controller = RuntimeAnimatorController::Create("Driver");
    controller->AddBool("Idling", true);
    controller->AddTrigger("Use");
    controller->AddTrigger("Pain");
    controller->AddInt("Death");
    controller->AddBool("NonCombat");
    controller->AddInt("WeaponState");

    auto clip = [](const char* name, float length, bool loop) { return ModelKit::Clip(kDriverModel, name, length, loop); };
    controller->AddState("Idle", clip("Idle", 2.0f, true));
    // With root motion applied by the animator, this speed is what carries the driver forward: 2
    // metres a second, or 1.6 metres for each 0.8 second loop.
    controller->AddState("Walk", clip("Walk", 0.8f, true)).rootVelocity = {0, 0, 2.0f};
    controller->AddState("Use", clip("Use", 0.8f, false));
    controller->AddState("Pain", clip("Pain", 0.6f, false));
    const char* deaths[] = {"Death Forward", "Death Back", "Death Side"};
    for (int i = 0; i < 3; ++i) {
        controller->AddState(deaths[i], clip(deaths[i], 1.0f, false));
        // Death counts from 1, so 0 matches none of these: 1 falls forward, 2 back and 3 to the
        // side. The death states get no transition of their own back to Idle.
        controller->AddAnyStateTransition(deaths[i], {{AnimatorConditionMode::Equals, "Death", float(i + 1)}}, 0.1f);
    }

    using Mode = AnimatorConditionMode;
    controller->AddTransition("Idle", "Walk", {{Mode::IfNot, "Idling"}}, 0.15f);
    controller->AddTransition("Walk", "Idle", {{Mode::If, "Idling"}}, 0.15f);
    controller->AddAnyStateTransition("Use", {{Mode::If, "Use"}}, 0.1f);
    controller->AddAnyStateTransition("Pain", {{Mode::If, "Pain"}}, 0.1f);
    // There is no condition here, so the exit time is what makes the state wait for its clip
    // instead of leaving at once. Pain returns the same way.
    controller->AddTransition("Use", "Idle", {}, 0.1f).hasExitTime = true;
    controller->AddTransition("Pain", "Idle", {}, 0.1f).hasExitTime = true;
    return controller;
}

// Expects a car that already carries its motor and both camera rigs already made, as the entry
// controller is given all three here.
GameObject* Driver(GameObject* ground, GameObject* car, GameObject* chase, GameObject* orbit)
{
    GameObject* driver = GameObject::Create(FreeDriveScene::kDriver);
    driver->tag = "Player";
    // On the ground's surface, 4 metres to the car's left, the side its door is on.
    driver->transform()->set_position({-4.0f, 0.0f, -1.5f});
    ModelKit::Body(driver, kDriverModel);

    auto* animator = driver->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(DriverAnimations());
    // Needed for the Walk state's root velocity to move the driver and not just play the steps.
    animator->set_applyRootMotion(true);

    auto* walker = driver->AddComponent<CharacterDriverController>();
    walker->floorPlane = ground;

    auto* entry = driver->AddComponent<CarEntryController>();
    entry->targetCar = car->GetComponent<CarMotor>();
    entry->chaseCamera = chase;
    entry->onFootCamera = orbit;

    driver->AddComponent<DriverHelpLine>();
    return driver;
}

// A marshal at the start line who keeps an eye on the driver.
void Marshal()
{
    GameObject* marshal = ShapeKit::Point("Marshal", nullptr, {7.5f, 0.0f, 6.0f});
    ModelKit::Body(marshal, ModelKit::kOfficer);
    // The look-at goes on the head joint, so the body stays put. A model without a joint of that
    // name still gives a marshal, one who does not look round.
    if (Transform* head = ModelKit::Joint(marshal, "Head")) head->gameObject()->AddComponent<DriverFaceLookAt>();
}

GameObject* OrbitCamera(Transform* target)
{
    GameObject* rig = GameObject::Create(FreeDriveScene::kOrbitCamera);
    // The chase rig has the same tag, so code that looks a camera up by tag may meet either; the
    // entry controller gets direct references to both.
    rig->tag = "MainCamera";
    rig->AddComponent<Camera>();
    auto* orbit = rig->AddComponent<CamRotation>();
    orbit->_target = target;
    orbit->_distanceFromTarget = 7.0f;
    // The pitch is set in both fields so that they agree from the first frame; change the two
    // together.
    orbit->_rotationX = 30.0f;
    orbit->_currentRotation = {30.0f, 0.0f, 0.0f};
    return rig;
}

// Back to the level selection, where free drive was chosen.
void BackButton()
{
    GameObject* canvas = UiKit::CanvasRoot("FreeDriveCanvas", 0);
    Button* back = UiKit::Button(FreeDriveScene::kBackButton, canvas->transform(),
                                 {.anchor = UiKit::kTopRight, .position = {-110, -60}, .size = {180, 64},
                                  .color = UiKit::kStop, .caption = "MENU", .fontSize = 24});
    // Nothing is captured, so the listener does not depend on this function's locals. The scene is
    // found by name and must be registered under it.
    back->onClick.AddListener([] { SceneManager::LoadScene(LevelSelectionScene::kName); });
}

}  // namespace

void FreeDriveScene::Build()
{
    SkyAndLight();
    auto teamColour = MakeMaterial("Team Colour", Color::white());
    GameObject* ground = Track();
    StartSign(teamColour);

    GameObject* marks = GameObject::Create("Skidmarks");
    marks->AddComponent<GroundMarks>();
    marks->AddComponent<Skidmarks>();

    GameObject* car = Car(teamColour);

    // The camera target comes before the rigs so it has moved when they place themselves.
    GameObject* follow = GameObject::Create("CameraTarget");
    // Its own target is filled in further down: the driver needs the orbit rig, and the rig needs
    // this object's transform.
    auto* target = follow->AddComponent<CameraTarget>();
    // Starts at (0, 2.8, -5), behind the car, which faces up the start straight along +z.
    GameObject* chase = DrivableCar::ChaseCamera(nullptr, car->transform(), kCarStart + Vector3{0, 2, -5});
    GameObject* orbit = OrbitCamera(follow->transform());
    GameObject* driver = Driver(ground, car, chase, orbit);
    target->target = driver->transform();
    // Starts at the driver's place, so the orbit rig does not begin by looking at the world's
    // origin.
    follow->transform()->set_position(driver->transform()->position());
    auto* tracker = follow->AddComponent<PlayerTracker>();
    tracker->camTarget = target;
    // Driver() adds this controller, so the tracker can be wired only after that call.
    tracker->playerController = driver->GetComponent<CarEntryController>();

    GameObject* touch = GameObject::Create("Touch Look Pad");
    touch->AddComponent<TouchLookPad>();

    Marshal();
    BackButton();
}

// Hands over the builder as a function pointer; nothing is built until the scene system calls it.
int FreeDriveScene::Register(SceneSystem& scenes) { return scenes.Register(kName, &FreeDriveScene::Build); }

}  // namespace content
