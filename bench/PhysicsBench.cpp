// One engine frame of a busy checkpoint: 200 vehicles driven round waypoint
// loops by path followers, each a kinematic body with a trigger sensor in
// front, passing through 50 static trigger zones. The frame holds the motion
// and, on five frames of six, one physics step with its trigger callbacks.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/motion/PathFollower.h"
#include "platform/motion/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {

class TriggerCounter final : public Behaviour {
public:
    explicit TriggerCounter(long* count) : count_(count) {}
    void OnTriggerEnter(Collider&) override { ++*count_; }
    void OnTriggerExit(Collider&) override { ++*count_; }

private:
    long* count_;
};

BoxCollider* AddBox(GameObject* go, Vector3 size, bool trigger)
{
    auto* box = go->AddComponent<BoxCollider>();
    box->set_size(size);
    box->set_isTrigger(trigger);
    return box;
}

// The point `d` along a rectangular loop (x0, z0)-(x0 + w, z0 + l), and the
// loop's corners from there on, back to that point.
std::vector<Vector3> LoopFrom(float x0, float z0, float w, float l, float d)
{
    const Vector3 corners[] = {{x0, 0, z0}, {x0, 0, z0 + l}, {x0 + w, 0, z0 + l}, {x0 + w, 0, z0}};
    const float legs[] = {l, w, l, w};
    int leg = 0;
    while (d > legs[leg]) d -= legs[leg++];
    Vector3 start = Vector3::Lerp(corners[leg], corners[(leg + 1) % 4], d / legs[leg]);
    std::vector<Vector3> points{start};
    for (int i = 1; i <= 4; ++i) points.push_back(corners[(leg + i) % 4]);
    points.push_back(start);
    return points;
}

void BuildScene(long* callbacks)
{
    // Ten lanes of twenty vehicles spread evenly round a loop 60 long and 8
    // wide (a vehicle every 6.8), each lane at its own speed.
    constexpr int kLanes = 10, kPerLane = 20;
    constexpr float kWidth = 8.0f, kLength = 60.0f, kPerimeter = 2.0f * (kWidth + kLength);
    for (int lane = 0; lane < kLanes; ++lane) {
        float x = static_cast<float>(lane) * 12.0f;
        for (int i = 0; i < kPerLane; ++i) {
            GameObject* car = GameObject::Create("Car");
            car->tag = "Car";
            car->AddComponent<Rigidbody>()->set_isKinematic(true);
            AddBox(car, {1.8f, 1.5f, 4.0f}, false);
            GameObject* sensor = GameObject::Create("Sensor", car->transform());
            sensor->transform()->set_localPosition({0.0f, 0.0f, 3.0f});
            AddBox(sensor, {1.6f, 1.0f, 2.0f}, true);
            sensor->AddComponent<TriggerCounter>(callbacks);

            auto* path = car->AddComponent<WaypointPath>();
            path->SetPoints(LoopFrom(x, 0.0f, kWidth, kLength, kPerimeter * static_cast<float>(i) / kPerLane));
            auto* follower = car->AddComponent<PathFollower>();
            follower->set_path(path);
            follower->set_speed(6.0f + static_cast<float>(lane % 5));
            follower->set_loopType(PathLoopType::Loop);
            follower->set_moveOnStart(true);
        }
    }
    // Five trigger zones on the long side of each lane.
    for (int lane = 0; lane < kLanes; ++lane) {
        for (int k = 0; k < 5; ++k) {
            GameObject* zone = GameObject::Create("Zone");
            zone->transform()->set_position({static_cast<float>(lane) * 12.0f, 0.0f, 10.0f + static_cast<float>(k) * 10.0f});
            AddBox(zone, {3.0f, 3.0f, 3.0f}, true);
            zone->AddComponent<TriggerCounter>(callbacks);
        }
    }
}

void BM_PhysicsFrame(benchmark::State& state)
{
    Engine engine;
    long callbacks = 0;
    BuildScene(&callbacks);
    engine.AdvanceFrames(60);  // settle: every body and collider in the world, traffic under way
    long before = callbacks;
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["trigger_callbacks_per_frame"] =
        benchmark::Counter(static_cast<double>(callbacks - before) / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
