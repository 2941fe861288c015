#include "content/CheckpointVehicle.h"

#include "content/Lamps.h"
#include "content/ShapeKit.h"
#include "content/SiteLayout.h"
#include "game/checkpoint/CarController.h"
#include "game/checkpoint/CheckCriminal.h"
#include "platform/anim/FullBodyIK.h"
#include "platform/motion/PathFollower.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/motion/WaypointPath.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace content {

using namespace engine;
using namespace SiteLayout;

namespace {

constexpr int kIgnoreRaycastLayer = GameObject::IgnoreRaycastLayer;
constexpr float kDriveSpeed = 6.0f;
constexpr float kWheelRadius = 0.38f;
constexpr Color kTyre{0.08f, 0.08f, 0.08f, 1.0f};
constexpr Color kGlass{0.45f, 0.65f, 0.85f, 1.0f};
constexpr Color kSkin{0.9f, 0.72f, 0.56f, 1.0f};
constexpr Color kCrate{0.62f, 0.45f, 0.25f, 1.0f};

struct Body {
    float width, length, chassisHeight;
};
constexpr Body kCar{1.9f, 4.4f, 1.0f};
constexpr Body kTruck{2.4f, 7.5f, 1.3f};

// A wheel spinning about its axle while the vehicle drives.
TweenAnimation* Wheel(Transform* vehicle, Vector3 at)
{
    GameObject* wheel = ShapeKit::Point("Wheel", vehicle, at);
    GameObject* tyre = ShapeKit::Shape("Tyre", wheel->transform(), Shape::Cylinder,
                                       {2 * kWheelRadius, 0.3f, 2 * kWheelRadius}, kTyre);
    tyre->transform()->set_localRotation(Quaternion::Euler(0, 0, 90));
    ShapeKit::Shape("Hub", wheel->transform(), Shape::Box, {0.32f, 0.45f, 0.1f}, Color(0.7f, 0.7f, 0.72f, 1));
    TweenAnimationSettings spin;
    spin.type = TweenAnimationType::LocalRotate;
    spin.endValue = {360, 0, 0};
    spin.relative = true;
    spin.duration = 0.4f;
    spin.loops = -1;
    spin.ease = Ease::Linear;
    spin.rotateMode = RotateMode::Beyond360;
    auto* tween = wheel->AddComponent<TweenAnimation>();
    tween->set_settings(spin);
    return tween;
}

// The driver's door hinges at its front edge and swings out when opened.
void Door(Transform* vehicle, const std::string& name, const Body& body, float frontZ, Color paint)
{
    GameObject* door = ShapeKit::Point(name, vehicle, {-body.width / 2 - 0.02f, 0.3f, frontZ});
    door->tag = "CarDoor";
    ShapeKit::TriggerBox(door, {0.1f, body.chassisHeight - 0.3f, 1.1f}, {0, (body.chassisHeight - 0.3f) / 2, -0.55f});
    ShapeKit::Shape("Panel", door->transform(), Shape::Box, {0.06f, body.chassisHeight - 0.3f, 1.1f}, paint,
                    {0, (body.chassisHeight - 0.3f) / 2, -0.55f});
    ShapeKit::Shape("Handle", door->transform(), Shape::Box, {0.04f, 0.05f, 0.2f}, Color::black(),
                    {-0.04f, body.chassisHeight - 0.55f, -0.9f});
    TweenAnimationSettings swing;
    swing.type = TweenAnimationType::LocalRotate;
    swing.endValue = {0, 70, 0};
    swing.duration = 0.6f;
    swing.autoPlay = false;
    door->AddComponent<TweenAnimation>()->set_settings(swing);
}

// The driver in the seat; the station switches their collider on.
GameObject* Driver(Transform* vehicle, const std::string& name, const Body& body, float seatZ, bool inspected)
{
    GameObject* driver = ShapeKit::Point(name, vehicle, {-body.width / 4, body.chassisHeight - 0.3f, seatZ});
    ShapeKit::Shape("Torso", driver->transform(), Shape::Capsule, {0.55f, 0.9f, 0.4f}, Color(0.3f, 0.3f, 0.35f, 1),
                    {0, 0.45f, 0});
    ShapeKit::Shape("Head", driver->transform(), Shape::Sphere, {0.32f, 0.32f, 0.32f}, kSkin, {0, 1.05f, 0});
    if (!inspected) return driver;
    driver->tag = "Driver";
    // From the chassis line up and out to the side of the vehicle, so that
    // from beside it the driver sits right on top of the closed door: a look
    // slides from the one to the other without passing anything else.
    const float outer = -(body.width / 4 + 0.09f);  // just beyond the door's outer face
    const float inner = 0.15f;
    BoxCollider* collider = ShapeKit::TriggerBox(driver, {inner - outer, 1.0f, 0.8f}, {(inner + outer) / 2, 0.8f, 0});
    collider->set_enabled(false);
    driver->AddComponent<FullBodyIK>();
    return driver;
}

// A load box: child 0 the lid, child 1 what is inside (found once the box is open).
GameObject* LoadBox(Transform* vehicle, const std::string& name, const std::string& itemName, Vector3 at, bool weapon)
{
    GameObject* box = ShapeKit::Shape(name, vehicle, Shape::Box, {0.7f, 0.6f, 0.7f}, kCrate, at);
    box->tag = "Pickable";
    ShapeKit::TriggerBox(box, {0.7f, 0.6f, 0.7f});
    box->AddComponent<Rigidbody>()->set_isKinematic(true);
    ShapeKit::Shape("Lid", box->transform(), Shape::Box, {0.74f, 0.06f, 0.74f}, Color(0.5f, 0.36f, 0.2f, 1), {0, 0.33f, 0});
    GameObject* item = ShapeKit::Shape(itemName, box->transform(), weapon ? Shape::Box : Shape::Sphere,
                                       weapon ? Vector3{0.5f, 0.12f, 0.16f} : Vector3{0.3f, 0.3f, 0.3f},
                                       weapon ? Color(0.12f, 0.12f, 0.14f, 1) : Color(1.0f, 0.55f, 0.1f, 1), {0, 0.1f, 0});
    item->tag = "Box";
    ShapeKit::TriggerBox(item, {0.6f, 0.4f, 0.6f})->set_enabled(false);
    // The highlight on the box, hidden while one is being carried.
    ShapeKit::Shape("Highlight", box->transform(), Shape::Box, {0.8f, 0.02f, 0.8f}, Color(1, 0.85f, 0.2f, 0.9f), {0, 0.37f, 0});
    box->SetActive(false);
    return box;
}

}  // namespace

// Held by the exit barrier's arm stop, whose near face is 0.2 before the
// barrier: the sensor reaches a metre beyond the vehicle's front.
float CheckpointVehicle::StopZ(bool truck) { return kExitBarrierZ - 0.2f - ((truck ? kTruck : kCar).length / 2 + 1.0f); }

CheckpointVehicle CheckpointVehicle::Build(Transform* parent, const VehicleSetup& setup)
{
    CheckpointVehicle v;
    const Body& body = setup.truck ? kTruck : kCar;
    const float half = body.length / 2;
    const float startZ = kQueueFrontZ - kQueueSpacing * static_cast<float>(setup.queueSlot) - (half - kCar.length / 2);

    GameObject* root = ShapeKit::Point(setup.name, parent, {0, 0, startZ});
    root->tag = "Car";
    auto* rigidbody = root->AddComponent<Rigidbody>();
    rigidbody->set_mass(setup.truck ? 6000.0f : 1400.0f);
    root->AddComponent<BoxCollider>()->set_size({body.width, body.chassisHeight, body.length});
    root->GetComponent<BoxCollider>()->set_center({0, body.chassisHeight / 2, 0});
    Transform* t = root->transform();

    if (setup.truck) {
        ShapeKit::Shape("Cab", t, Shape::Box, {body.width, 1.5f, 2.0f}, setup.paint, {0, body.chassisHeight + 0.75f, half - 1.0f});
        ShapeKit::Shape("Windscreen", t, Shape::Box, {body.width - 0.2f, 0.6f, 0.05f}, kGlass,
                        {0, body.chassisHeight + 1.0f, half + 0.01f});
        ShapeKit::Shape("Bed", t, Shape::Box, {body.width, 0.1f, body.length - 2.2f}, Color(0.4f, 0.3f, 0.2f, 1),
                        {0, body.chassisHeight + 0.05f, -1.1f});
    } else {
        ShapeKit::Shape("Cabin", t, Shape::Box, {body.width - 0.2f, 0.6f, 2.2f}, setup.paint, {0, body.chassisHeight + 0.3f, -0.2f});
        ShapeKit::Shape("Windscreen", t, Shape::Box, {body.width - 0.3f, 0.5f, 0.05f}, kGlass, {0, body.chassisHeight + 0.3f, 0.92f});
    }
    ShapeKit::Shape("Chassis", t, Shape::Box, {body.width, body.chassisHeight - 0.35f, body.length}, setup.paint,
                    {0, 0.35f + (body.chassisHeight - 0.35f) / 2, 0});
    auto* wheels = root->AddComponent<CarController>();
    for (float side : {-1.0f, 1.0f})
        for (float end : {-1.0f, 1.0f})
            wheels->tyres.push_back(Wheel(t, {side * (body.width / 2 - 0.15f), kWheelRadius, end * (half - 0.9f)}));

    const float frontZ = setup.truck ? half - 0.1f : 1.0f;
    Door(t, DoorName(setup.name), body, frontZ, Color::Lerp(setup.paint, Color::black(), 0.15f));
    GameObject* driver = Driver(t, DriverName(setup.name), body, setup.truck ? half - 1.0f : 0.3f, setup.inspected);
    v.driverObject = driver;

    GameObject* sensor = ShapeKit::Point(setup.name + "Sensor", t, {0, 0.8f, half + 0.5f});
    sensor->layer = kIgnoreRaycastLayer;
    ShapeKit::TriggerBox(sensor, {1.6f, 1.0f, 1.0f});

    v.stopZ = StopZ(setup.truck);
    WaypointPath* onward =
        ShapeKit::Path(setup.name + "OnwardRoad", parent, {{0, 0, startZ}, {0, 0, kExitBarrierZ + 6}, kOnwardEnd});
    WaypointPath* jail = ShapeKit::Path(setup.name + "YardRoad", parent,
                                        {{0, 0, v.stopZ}, {0, 0, kExitBarrierZ + 4}, {-7, 0, 31}, {-13, 0, 37}, kYardEnd});

    auto* follower = root->AddComponent<PathFollower>();
    follower->set_path(onward);
    follower->set_speed(kDriveSpeed);
    follower->set_orientToPath(true);
    follower->set_keepUpright(true);
    // After the verdict it drives from where it waits onto the yard road.
    follower->set_moveToPath(true);
    auto* detector = root->AddComponent<CarDetector>();
    Ref<CarDetector> self = detector;
    follower->onPathEnd.AddListener([self] {
        if (self) self->CallCarEndEvent();
    });
    v.detector = detector;
    v.root = root;

    if (setup.inspected) {
        auto* data = driver->AddComponent<CheckCriminal>();
        data->IsCriminal = setup.criminal;
        data->gotogailpath = jail;
        data->gototruepath = onward;
        data->DriverDataNumber = setup.record;
        data->BIK = driver->GetComponent<FullBodyIK>();
        data->DriverNumberForGun = setup.weaponSpot;
    }
    if (setup.truck) {
        for (int i = 0; i < kLoadBoxes; ++i) {
            GameObject* box = LoadBox(t, BoxName(setup.name, i), ItemName(setup.name, i),
                                      {-0.7f + 0.7f * i, body.chassisHeight + 0.4f, -half + 1.2f}, setup.weaponInLoad);
            v.boxes.push_back(box);
            detector->Fruitboxes.push_back(box);
        }
    }
    Lamps::Headlights(t, body.width, half, -half, 0.75f);
    return v;
}

}  // namespace content
