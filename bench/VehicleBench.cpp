// One physics step of the driveable car on a ramp track: the motor, the
// flight mode and the chase camera in the fixed step, then the Bullet step
// with four ray-cast wheels. The driver holds the throttle down a straight
// with a ramp every 40 m, so the car drives, jumps and flies; every ten
// seconds (outside the timing) it is put back at the start. Each frame of
// 1/50 s holds exactly one physics step.
#include <benchmark/benchmark.h>

#include <cmath>

#include "game/vehicles/Aircraft.h"
#include "game/vehicles/CarCamera2.h"
#include "game/vehicles/CarMotor.h"
#include "game/vehicles/Skidmarks.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

using namespace engine;

namespace {

constexpr float kMass = 12000.0f;
constexpr float kRadius = 0.4f;
constexpr float kTravel = 0.3f;
constexpr Vector3 kStart{0.0f, 0.3f, 0.0f};
constexpr int kFramesPerRun = 500;

void Box(const char* name, Vector3 position, Vector3 size, Quaternion rotation = Quaternion::identity())
{
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(position);
    go->transform()->set_rotation(rotation);
    go->AddComponent<BoxCollider>()->set_size(size);
}

// A ramp rising toward +z whose top face starts on the ground at z = `foot`.
void Ramp(float foot, float degrees, float length)
{
    const float a = degrees * Mathf::Deg2Rad;
    Box("Ramp", {0, 0.5f * length * std::sin(a) - 0.2f * std::cos(a), foot + 0.5f * length * std::cos(a) + 0.2f * std::sin(a)},
        {8.0f, 0.4f, length}, Quaternion::Euler(-degrees, 0.0f, 0.0f));
}

CarMotor* BuildTrack()
{
    Box("Ground", {0, -0.5f, 300}, {200, 1, 700});
    for (int i = 0; i < 12; ++i) Ramp(30.0f + 40.0f * i, 10.0f + 2.5f * (i % 4), 8.0f);
    GameObject::Create("Skidmarks")->AddComponent<Skidmarks>();

    GameObject* car = GameObject::Create("Car");
    car->layer = 8;
    car->transform()->set_position(kStart);
    auto* body = car->AddComponent<Rigidbody>();
    body->set_mass(kMass);
    body->set_drag(0.6f);
    body->set_angularDrag(0.5f);
    auto* shell = car->AddComponent<MeshCollider>();
    shell->set_center({0, 0.65f, 0});
    shell->set_size({1.8f, 0.7f, 4.2f});
    auto* motor = car->AddComponent<CarMotor>();
    motor->body = body;
    motor->hasDriver = true;
    motor->centerOfMass = {0, -0.2f, 0};
    const float spring = kMass * 20.81f / 4.0f / (0.5f * kTravel);
    const Vector3 mounts[] = {{-0.9f, 0.35f, 1.35f}, {0.9f, 0.35f, 1.35f}, {-0.9f, 0.35f, -1.35f}, {0.9f, 0.35f, -1.35f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* mount = GameObject::Create("Wheel", car->transform());
        mount->transform()->set_localPosition(mounts[i]);
        auto* collider = mount->AddComponent<WheelCollider>();
        collider->set_radius(kRadius);
        collider->set_suspensionDistance(kTravel);
        collider->set_suspensionSpring({spring, spring * 0.08f});
        Wheel wheel;
        wheel.collider = collider;
        wheel.wheelModel = GameObject::Create("Wheel Model", car->transform())->transform();
        wheel.steer = i < 2;
        wheel.drive = i >= 2;
        motor->wheels.push_back(wheel);
    }
    car->AddComponent<Aircraft>();

    GameObject* rig = GameObject::Create("ChaseCamera");
    rig->tag = "MainCamera";
    rig->AddComponent<Camera>();
    auto* chase = rig->AddComponent<CarCamera2>();
    chase->target = car->transform();
    chase->ignoreLayers = 1 << 8;
    return motor;
}

void BM_CarPhysicsStep(benchmark::State& state)
{
    Engine engine;
    constexpr double kStep = 1.0 / 50.0;
    CarMotor* motor = nullptr;
    engine.scenes().Register("RampTrack", [&] { motor = BuildTrack(); });
    engine.scenes().LoadScene("RampTrack");
    engine.AdvanceFrames(50, kStep);  // settled on its wheels
    engine.GetSystem<InputSystem>().scripted()->Next().KeyDown(KeyCode::UpArrow);
    Rigidbody* body = motor->body.get();

    double steps = 0.0;
    long frames = 0, airborne = 0;
    for (auto _ : state) {
        if (frames % kFramesPerRun == 0) {
            state.PauseTiming();
            body->set_position(kStart);
            body->set_rotation(Quaternion::identity());
            body->set_velocity(Vector3::zero());
            body->set_angularVelocity(Vector3::zero());
            state.ResumeTiming();
        }
        const double before = engine.time().fixedTime;
        engine.Frame(kStep);
        steps += (engine.time().fixedTime - before) / engine.time().fixedDeltaTime;
        airborne += motor->wheelsUp ? 1 : 0;
        ++frames;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["physics_steps_per_frame"] = benchmark::Counter(steps / iterations);
    state.counters["airborne_share"] = benchmark::Counter(static_cast<double>(airborne) / iterations);
}

BENCHMARK(BM_CarPhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
