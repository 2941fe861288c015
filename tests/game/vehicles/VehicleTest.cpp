/*
 * Builds the ground, ramps and a four-wheeled car for vehicle tests and steps the engine through
 * physics time. LoadCar runs BuildCar and then a caller's additions inside one scene load, and
 * returns the handles gathered on the way. Step and Steps then advance the loaded scene by
 * watching the engine's fixed clock.
 */
#include "VehicleTest.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"

using namespace engine;

namespace vehicles_test {

GameObject* Ground()
{
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->set_position({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->set_size({200.0f, 1.0f, 600.0f});
    return ground;
}

GameObject* Ramp(const char* name, Vector3 foot, float degrees, float length)
{
    constexpr float kThickness = 0.4f;
    const float a = degrees * Mathf::Deg2Rad;
    GameObject* ramp = GameObject::Create(name);
    ramp->transform()->set_position({foot.x, 0.5f * length * std::sin(a) - 0.5f * kThickness * std::cos(a),
                                     foot.z + 0.5f * length * std::cos(a) + 0.5f * kThickness * std::sin(a)});
    ramp->transform()->set_rotation(Quaternion::Euler(-degrees, 0.0f, 0.0f));
    ramp->AddComponent<BoxCollider>()->set_size({8.0f, kThickness, length});
    return ramp;
}

TestCar BuildCar(const CarOptions& o)
{
    if (o.ground) Ground();
    if (o.skidmarks) GameObject::Create("Skidmarks")->AddComponent<Skidmarks>();

    TestCar car;
    car.object = GameObject::Create("Car");
    car.object->transform()->set_position(o.position);
    car.object->transform()->set_rotation(o.rotation);
    car.body = car.object->AddComponent<Rigidbody>();
    car.body->set_mass(o.mass);
    car.body->set_useGravity(o.useGravity);
    auto* shell = car.object->AddComponent<BoxCollider>();
    shell->set_center({0.0f, 0.6f, 0.0f});
    shell->set_size({1.8f, 0.6f, 4.0f});

    car.motor = car.object->AddComponent<CarMotor>();
    car.motor->body = car.body;
    car.motor->hasDriver = o.hasDriver;
    // Each wheel carries a quarter of mass * 20.81 when its spring is compressed by half the
    // travel. Deriving the stiffness from the mass keeps this true for a car of another weight.
    const float spring = o.mass * 20.81f / 4.0f / (0.5f * kTravel);
    // Front pair first, then rear; the index tests in the loop rely on this order to steer with
    // the front and drive with the rear.
    const Vector3 mounts[] = {{-0.9f, 0.35f, 1.35f}, {0.9f, 0.35f, 1.35f}, {-0.9f, 0.35f, -1.35f}, {0.9f, 0.35f, -1.35f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* mount = GameObject::Create("Wheel", car.object->transform());
        mount->transform()->set_localPosition(mounts[i]);
        auto* collider = mount->AddComponent<WheelCollider>();
        collider->set_radius(kWheelRadius);
        collider->set_suspensionDistance(kTravel);
        collider->set_suspensionSpring({spring, spring * 0.08f});
        WheelFrictionCurve forward = collider->forwardFriction();
        forward.stiffness = o.forwardStiffness;
        collider->set_forwardFriction(forward);
        GameObject* model = GameObject::Create("Wheel Model", car.object->transform());
        model->transform()->set_localPosition(mounts[i] + Vector3{0.0f, -0.2f, 0.0f});

        Wheel wheel;
        wheel.collider = collider;
        wheel.wheelModel = model->transform();
        wheel.steer = i < 2;
        wheel.drive = i >= 2;
        car.motor->wheels.push_back(wheel);
        car.colliders.push_back(collider);
        car.models.push_back(model->transform());
    }
    if (o.aircraft) car.aircraft = car.object->AddComponent<Aircraft>();
    return car;
}

TestCar VehicleTest::LoadCar(const CarOptions& options, const std::function<void(TestCar&)>& extra)
{
    TestCar car;
    LoadScene("Vehicles", [&] {
        car = BuildCar(options);
        if (extra) extra(car);
    });
    return car;
}

ScriptedInput& VehicleTest::input() { return *engine().GetSystem<InputSystem>().scripted(); }

void VehicleTest::Step()
{
    // A frame may be shorter than a physics step, so frames are run until the fixed time moves.
    // frameStep must be above zero, or the loop does not end.
    const double start = engine().time().fixedTime;
    while (engine().time().fixedTime == start) engine().Frame(frameStep);
}

void VehicleTest::Steps(int n)
{
    for (int i = 0; i < n; ++i) Step();
}

}  // namespace vehicles_test
