#include "content/PatrolRig.h"

#include <string>

#include "content/ShapeKit.h"
#include "game/vehicles/Aircraft.h"
#include "game/vehicles/CarCamera2.h"
#include "game/vehicles/CarMotor.h"
#include "game/vehicles/Skidmarks.h"
#include "platform/camera/Camera.h"
#include "platform/core/GroundMarks.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace content {

using namespace engine;

namespace {

// A heavy car: the motor's pushes are sized for several tonnes, and at this
// mass the flight mode lifts it off near its top speed, not at walking pace.
constexpr float kCarMass = 12000.0f;
constexpr float kCarDrag = 0.6f;
constexpr float kCarAngularDrag = 0.5f;
const Vector3 kCenterOfMass{0.0f, -0.2f, 0.0f};
constexpr float kWheelRadius = 0.4f;
constexpr float kSuspensionTravel = 0.3f;
// The car's weight compresses each spring by half its travel.
constexpr float kSpring = kCarMass * 20.81f / 4.0f / (0.5f * kSuspensionTravel);
constexpr float kDamper = kSpring * 0.08f;
constexpr Color kTyre{0.08f, 0.08f, 0.08f, 1.0f};
constexpr Color kPolice{0.1f, 0.2f, 0.55f, 1.0f};

struct WheelSetup {
    const char* name;
    Vector3 mount;
    bool drive;
    bool steer;
};
const WheelSetup kWheels[] = {
    {"WheelFL", {-0.9f, 0.35f, 1.35f}, false, true},
    {"WheelFR", {0.9f, 0.35f, 1.35f}, false, true},
    {"WheelRL", {-0.9f, 0.35f, -1.35f}, true, false},
    {"WheelRR", {0.9f, 0.35f, -1.35f}, true, false},
};

Wheel AddWheel(Transform* car, const WheelSetup& setup)
{
    GameObject* mount = ShapeKit::Point(setup.name, car, setup.mount);
    auto* collider = mount->AddComponent<WheelCollider>();
    collider->set_radius(kWheelRadius);
    collider->set_suspensionDistance(kSuspensionTravel);
    collider->set_suspensionSpring({kSpring, kDamper});
    collider->set_mass(40.0f);
    // The model is the car's child: the motor places it at the wheel's pose.
    GameObject* model = ShapeKit::Point(std::string(setup.name) + "Model", car, setup.mount - Vector3{0, kSuspensionTravel, 0});
    GameObject* tyre = ShapeKit::Shape("Tyre", model->transform(), Shape::Cylinder, {2 * kWheelRadius, 0.3f, 2 * kWheelRadius}, kTyre);
    tyre->transform()->set_localRotation(Quaternion::Euler(0, 0, 90));
    Wheel wheel;
    wheel.collider = collider;
    wheel.wheelModel = model->transform();
    wheel.drive = setup.drive;
    wheel.steer = setup.steer;
    wheel.powerBrake = setup.drive;
    wheel.fullBrake = true;
    return wheel;
}

GameObject* Car(Transform* parent)
{
    GameObject* car = ShapeKit::Point(PatrolRig::kCar, parent, {0, 0.8f, 0});
    car->tag = PatrolRig::kCarTag;
    car->layer = PatrolRig::kVehicleLayer;
    auto* body = car->AddComponent<Rigidbody>();
    body->set_mass(kCarMass);
    body->set_drag(kCarDrag);
    body->set_angularDrag(kCarAngularDrag);
    auto* shell = car->AddComponent<MeshCollider>();
    shell->set_center({0, 0.65f, 0});
    shell->set_size({1.8f, 0.7f, 4.2f});
    Transform* t = car->transform();
    ShapeKit::Shape("Body", t, Shape::Box, {1.8f, 0.7f, 4.2f}, kPolice, {0, 0.65f, 0});
    ShapeKit::Shape("Roof", t, Shape::Box, {1.6f, 0.5f, 2.0f}, Color::white(), {0, 1.25f, -0.3f});
    ShapeKit::Shape("Windscreen", t, Shape::Box, {1.5f, 0.4f, 0.05f}, Color(0.5f, 0.7f, 0.9f, 1), {0, 1.25f, 0.72f});
    GameObject* red = ShapeKit::Shape("LightRed", t, Shape::Box, {0.5f, 0.15f, 0.3f}, Color::red(), {-0.35f, 1.57f, -0.3f});
    red->GetComponent<ShapeRenderer>()->sharedMaterial->emission = Color::red();
    GameObject* blue = ShapeKit::Shape("LightBlue", t, Shape::Box, {0.5f, 0.15f, 0.3f}, Color::blue(), {0.35f, 1.57f, -0.3f});
    blue->GetComponent<ShapeRenderer>()->sharedMaterial->emission = Color::blue();
    // Shown by the motor while a ramp is near.
    GameObject* spare = ShapeKit::Shape("SpareWheel", t, Shape::Cylinder, {0.7f, 0.25f, 0.7f}, kTyre, {0, 0.8f, -2.25f});
    spare->transform()->set_localRotation(Quaternion::Euler(90, 0, 0));

    auto* motor = car->AddComponent<CarMotor>();
    motor->body = body;
    motor->centerOfMass = kCenterOfMass;
    motor->rampWheel = spare;
    motor->hasDriver = true;
    for (const WheelSetup& setup : kWheels) motor->wheels.push_back(AddWheel(t, setup));
    car->AddComponent<Aircraft>();
    return car;
}

}  // namespace

void PatrolRig::Start(Vector3 position, float yawDegrees) const
{
    if (!car || !root) return;
    car->transform()->set_position(position);
    car->transform()->set_rotation(Quaternion::Euler(0, yawDegrees, 0));
    if (camera) camera->transform()->set_position(position + Quaternion::Euler(0, yawDegrees, 0) * Vector3{0, 2.5f, -7.0f});
    root->SetActive(true);
}

PatrolRig PatrolRig::Build(Transform* parent)
{
    PatrolRig rig;
    GameObject* root = ShapeKit::Point(kRig, parent);
    GameObject* marks = ShapeKit::Point("Skidmarks", root->transform());
    marks->AddComponent<GroundMarks>();
    marks->AddComponent<Skidmarks>();
    GameObject* car = Car(root->transform());

    GameObject* chase = ShapeKit::Point(kChaseCamera, root->transform(), {0, 2.5f, -7});
    chase->tag = "MainCamera";
    chase->AddComponent<Camera>();
    rig.listener = chase->AddComponent<AudioListener>();
    auto* follow = chase->AddComponent<CarCamera2>();
    follow->target = car->transform();
    follow->height = 1.6f;
    follow->distance = 7.0f;
    follow->ignoreLayers = (1 << kVehicleLayer) | Physics::IgnoreRaycastLayer;

    root->SetActive(false);
    rig.root = root;
    rig.car = car;
    rig.camera = chase;
    rig.motor = car->GetComponent<CarMotor>();
    return rig;
}

}  // namespace content
