#include "content/DrivableCar.h"

#include "content/ModelKit.h"
#include "content/ShapeKit.h"
#include "game/vehicles/Aircraft.h"
#include "game/vehicles/CarCamera2.h"
#include "game/vehicles/CarMotor.h"
#include "platform/camera/Camera.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace content {

using namespace engine;

namespace {

// The car is heavy: the motor's pushes are sized for a body of several
// tonnes, and at this mass the flight mode's launch lifts it off at about
// 40 mph rather than at walking pace.
constexpr float kCarMass = 12000.0f;
constexpr float kCarDrag = 0.6f;
constexpr float kCarAngularDrag = 0.5f;
const Vector3 kCenterOfMass{0.0f, -0.2f, 0.0f};  // low, so steering's lean does not tip it
constexpr float kWheelRadius = 0.4f;
constexpr float kSuspensionTravel = 0.3f;
// Stiff enough that the car's weight compresses each spring by half its travel.
constexpr float kSpring = kCarMass * 20.81f / 4.0f / (0.5f * kSuspensionTravel);
constexpr float kDamper = kSpring * 0.08f;
// The body model sits this far below the car's origin, on the wheels as the springs settle.
constexpr float kBodyDrop = 0.15f;

struct WheelSetup {
    const char* name;
    Vector3 mount;  // car-local
    bool drive;
    bool steer;
};

const WheelSetup kWheels[] = {
    {"WheelFL", {-0.9f, 0.35f, 1.35f}, false, true},
    {"WheelFR", {0.9f, 0.35f, 1.35f}, false, true},
    {"WheelRL", {-0.9f, 0.35f, -1.35f}, true, false},
    {"WheelRR", {0.9f, 0.35f, -1.35f}, true, false},
};

Wheel AddWheel(Transform* car, const WheelSetup& setup, const std::string& file)
{
    GameObject* mount = ShapeKit::Point(setup.name, car, setup.mount);
    auto* collider = mount->AddComponent<WheelCollider>();
    collider->set_radius(kWheelRadius);
    collider->set_suspensionDistance(kSuspensionTravel);
    collider->set_suspensionSpring({kSpring, kDamper});
    collider->set_mass(40.0f);

    // The model is the car's child, not the mount's: the motor places it at the wheel's pose.
    GameObject* model = ShapeKit::Point(std::string(setup.name) + "Model", car, setup.mount - Vector3{0, kSuspensionTravel, 0});
    ModelKit::Attach(model, file, "Wheel");

    Wheel wheel;
    wheel.collider = collider;
    wheel.wheelModel = model->transform();
    wheel.drive = setup.drive;
    wheel.steer = setup.steer;
    wheel.powerBrake = setup.drive;
    wheel.fullBrake = true;
    return wheel;
}

}  // namespace

DrivableCar::Parts DrivableCar::Build(const std::string& name, Transform* parent, Vector3 localPosition,
                                      const std::string& model, Color paint)
{
    Parts parts;
    GameObject* car = ShapeKit::Point(name, parent, localPosition);
    car->layer = kVehicleLayer;
    auto* body = car->AddComponent<Rigidbody>();
    body->set_mass(kCarMass);
    body->set_drag(kCarDrag);
    body->set_angularDrag(kCarAngularDrag);
    auto* shell = car->AddComponent<MeshCollider>();
    shell->set_center({0, 0.65f, 0});
    shell->set_size({1.8f, 0.7f, 4.2f});

    Transform* t = car->transform();
    parts.body = ModelKit::Model("Body", t, model, "Body", {0, -kBodyDrop, 0}, 0.0f, paint)->GetComponent<ModelRenderer>();
    // Shown by the motor while a ramp is near.
    GameObject* spare = ModelKit::Model("SpareWheel", t, model, "SpareWheel", {0, 0.8f, -2.25f});
    spare->transform()->set_localRotation(Quaternion::Euler(0, 90, 0));

    auto* motor = car->AddComponent<CarMotor>();
    motor->body = body;
    motor->centerOfMass = kCenterOfMass;
    motor->rampWheel = spare;
    for (const WheelSetup& setup : kWheels) motor->wheels.push_back(AddWheel(t, setup, model));
    car->AddComponent<Aircraft>();

    parts.car = car;
    parts.motor = motor;
    return parts;
}

GameObject* DrivableCar::ChaseCamera(Transform* parent, Transform* car, Vector3 localPosition)
{
    GameObject* rig = ShapeKit::Point(kChaseCamera, parent, localPosition);
    rig->tag = "MainCamera";
    rig->AddComponent<Camera>();
    auto* chase = rig->AddComponent<CarCamera2>();
    chase->target = car;
    chase->height = 1.6f;
    chase->distance = 7.0f;
    // High enough and aimed far enough ahead that what the car is after shows above its roof.
    chase->lift = 1.8f;
    chase->lookAhead = 8.0f;
    chase->ignoreLayers = (1 << kVehicleLayer) | Physics::IgnoreRaycastLayer;
    return rig;
}

}  // namespace content
