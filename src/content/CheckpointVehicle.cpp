#include "content/CheckpointVehicle.h"

#include "content/CharacterAnimations.h"
#include "content/Lamps.h"
#include "content/OpenLid.h"
#include "content/ModelKit.h"
#include "content/ShapeKit.h"
#include "content/SiteLayout.h"
#include "game/checkpoint/CarController.h"
#include "game/checkpoint/CheckCriminal.h"
#include "game/story/ActiveInActiveEvent.h"
#include "platform/anim/Animator.h"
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
constexpr float kDoorOpenDegrees = 70.0f;
// The tailgate swings out and down past flat, to hang under the bed's back edge.
constexpr float kLoadDoorOpenDegrees = -165.0f;
// A load box's lid opens back, past upright, on a hinge this far behind the box's middle.
constexpr float kLidOpenDegrees = 110.0f;
constexpr float kLidHalfDepth = 0.37f;

struct Body {
    float width, length, chassisHeight;
};
constexpr Body kCar{1.9f, 4.4f, 1.0f};
constexpr Body kTruck{2.4f, 7.5f, 1.3f};

TweenAnimationSettings Swing(Vector3 to, float seconds)
{
    TweenAnimationSettings swing;
    swing.type = TweenAnimationType::LocalRotate;
    swing.endValue = to;
    swing.duration = seconds;
    swing.autoPlay = false;
    return swing;
}

// A wheel spinning about its axle while the vehicle drives.
TweenAnimation* Wheel(Transform* vehicle, Vector3 at, const std::string& model)
{
    GameObject* wheel = ShapeKit::Point("Wheel", vehicle, at);
    ModelKit::Attach(wheel, model, "Wheel");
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
void Door(Transform* vehicle, const std::string& name, const Body& body, float frontZ, const std::string& model, Color paint)
{
    GameObject* door = ShapeKit::Point(name, vehicle, {-body.width / 2 - 0.02f, 0.3f, frontZ});
    door->tag = "CarDoor";
    ShapeKit::TriggerBox(door, {0.1f, body.chassisHeight - 0.3f, 1.1f}, {0, (body.chassisHeight - 0.3f) / 2, -0.55f});
    ModelKit::Attach(door, model, "Door", paint);
    door->AddComponent<TweenAnimation>()->set_settings(Swing({0, kDoorOpenDegrees, 0}, 0.6f));
}

// The driver in the seat; the station switches their collider on.
GameObject* Driver(Transform* vehicle, const std::string& name, const Body& body, float seatZ, bool inspected, int record)
{
    GameObject* driver = ShapeKit::Point(name, vehicle, {-body.width / 4, body.chassisHeight - 0.3f, seatZ});
    ModelKit::Body(driver, ModelKit::Civilian(record));
    driver->AddComponent<Animator>()->set_runtimeAnimatorController(CharacterAnimations::Seated());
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
    GameObject* box = ShapeKit::Point(name, vehicle, at);
    ModelKit::Attach(box, "crate.glb", "Crate");
    box->tag = "Pickable";
    ShapeKit::TriggerBox(box, {0.7f, 0.6f, 0.7f});
    box->AddComponent<Rigidbody>()->set_isKinematic(true);
    // The lid turns about a hinge along its back edge.
    GameObject* hinge = ShapeKit::Point("LidHinge", box->transform(), {0, 0.33f, kLidHalfDepth});
    ModelKit::Model("Lid", hinge->transform(), "crate.glb", "Lid", {0, 0, -kLidHalfDepth});
    GameObject* item = ModelKit::Model(itemName, box->transform(), "contents.glb", weapon ? "Weapon" : "Fruit", {0, 0.1f, 0});
    item->tag = "Box";
    auto* lid = box->AddComponent<OpenLid>();
    lid->inside = ShapeKit::TriggerBox(item, {0.6f, 0.4f, 0.6f});
    lid->inside->set_enabled(false);
    lid->swing = hinge->AddComponent<TweenAnimation>();
    lid->swing->set_settings(Swing({kLidOpenDegrees, 0, 0}, 0.5f));
    // The highlight on the box, hidden while one is being carried.
    ShapeKit::Shape("Highlight", box->transform(), Shape::Box, {0.8f, 0.02f, 0.8f}, Color(1, 0.85f, 0.2f, 0.9f), {0, 0.37f, 0});
    box->SetActive(false);
    return box;
}

// The truck's tailgate drops and hangs open when its load shows.
void LoadDoor(Transform* truck, const Body& body, GameObject* firstBox)
{
    GameObject* gate = ShapeKit::Point("LoadDoor", truck, {0, 1.4f, -body.length / 2});
    ModelKit::Attach(gate, ModelKit::kTruck, "LoadDoor", truck->gameObject()->GetComponent<ModelRenderer>()->sharedMaterial->color);
    auto* swing = gate->AddComponent<TweenAnimation>();
    swing->set_settings(Swing({kLoadDoorOpenDegrees, 0, 0}, 0.8f));
    Ref<TweenAnimation> open = swing;
    firstBox->AddComponent<ActiveInActiveEvent>()->enable.AddListener([open] {
        if (open) open->PlayForward();
    });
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

    const std::string model = setup.truck ? ModelKit::kTruck : ModelKit::CarBody(setup.record + setup.queueSlot);
    ModelKit::Attach(root, model, "Body", setup.paint);
    auto* wheels = root->AddComponent<CarController>();
    for (float side : {-1.0f, 1.0f})
        for (float end : {-1.0f, 1.0f})
            wheels->tyres.push_back(Wheel(t, {side * (body.width / 2 - 0.15f), kWheelRadius, end * (half - 0.9f)}, model));

    const float frontZ = setup.truck ? half - 0.1f : 1.0f;
    Door(t, DoorName(setup.name), body, frontZ, model, setup.paint);
    GameObject* driver =
        Driver(t, DriverName(setup.name), body, setup.truck ? half - 1.0f : 0.3f, setup.inspected, setup.record + 2 * setup.queueSlot);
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
        LoadDoor(t, body, v.boxes.front().get());
    }
    Lamps::Headlights(t, half, 0.75f);
    return v;
}

}  // namespace content
