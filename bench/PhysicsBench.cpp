// One engine frame of a busy checkpoint: 200 vehicles driven round waypoint
// loops by path followers, each a kinematic body with a trigger sensor in
// front, passing through 50 static trigger zones. The frame holds the motion
// and, on five frames of six, one physics step with its trigger callbacks.
// Beside it, its baseline: the same bodies, sensors, zones, loops and steps
// written against Bullet directly, finding trigger enters and exits from
// Bullet's contact manifolds.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "BaselineRatio.h"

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
// Ten lanes of twenty vehicles spread evenly round a loop 60 long and 8
// wide (a vehicle every 6.8), each lane at its own speed; five trigger zones
// on the long side of each lane.
constexpr int kLanes = 10, kPerLane = 20, kZonesPerLane = 5;
constexpr float kWidth = 8.0f, kLength = 60.0f, kPerimeter = 2.0f * (kWidth + kLength);
constexpr float kLaneSpacing = 12.0f;
constexpr Vector3 kCarSize{1.8f, 1.5f, 4.0f}, kSensorSize{1.6f, 1.0f, 2.0f}, kZoneSize{3.0f, 3.0f, 3.0f};
constexpr Vector3 kSensorOffset{0.0f, 0.0f, 3.0f};
float LaneX(int lane) { return static_cast<float>(lane) * kLaneSpacing; }
float LaneSpeed(int lane) { return 6.0f + static_cast<float>(lane % 5); }
Vector3 ZonePosition(int lane, int k) { return {LaneX(lane), 0.0f, 10.0f + static_cast<float>(k) * 10.0f}; }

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
    for (int lane = 0; lane < kLanes; ++lane) {
        for (int i = 0; i < kPerLane; ++i) {
            GameObject* car = GameObject::Create("Car");
            car->tag = "Car";
            car->AddComponent<Rigidbody>()->set_isKinematic(true);
            AddBox(car, kCarSize, false);
            GameObject* sensor = GameObject::Create("Sensor", car->transform());
            sensor->transform()->set_localPosition(kSensorOffset);
            AddBox(sensor, kSensorSize, true);
            sensor->AddComponent<TriggerCounter>(callbacks);

            auto* path = car->AddComponent<WaypointPath>();
            path->SetPoints(LoopFrom(LaneX(lane), 0.0f, kWidth, kLength, kPerimeter * static_cast<float>(i) / kPerLane));
            auto* follower = car->AddComponent<PathFollower>();
            follower->set_path(path);
            follower->set_speed(LaneSpeed(lane));
            follower->set_loopType(PathLoopType::Loop);
            follower->set_moveOnStart(true);
        }
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        for (int k = 0; k < kZonesPerLane; ++k) {
            GameObject* zone = GameObject::Create("Zone");
            zone->transform()->set_position(ZonePosition(lane, k));
            AddBox(zone, kZoneSize, true);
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

// The baseline scene: one Bullet world holding the same 200 kinematic car
// bodies, 200 sensors and 50 zones, with the broadphase tuned as the engine
// tunes it. Cars pair with sensors and zones, sensors with everything, never a
// car with its own sensor. Each step's touching trigger pairs are read from
// the manifolds and compared with the last step's, sorted, to count enters and
// exits for each side that listens (sensors and zones do, car bodies do not).
class PlainTraffic {
public:
    PlainTraffic()
    {
        broadphase_.m_deferedcollide = true;
        broadphase_.m_prediction = 0.5f;
        world_.setForceUpdateAllAabbs(false);
        for (int lane = 0; lane < kLanes; ++lane) {
            for (int i = 0; i < kPerLane; ++i) {
                Car car;
                car.x = LaneX(lane);
                car.speed = LaneSpeed(lane);
                car.distance = kPerimeter * static_cast<float>(i) / kPerLane;
                Drive(car, 0.0f);
                cars_.push_back(std::move(car));
            }
        }
        for (Car& car : cars_) {
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &carShape_);
            car.body = std::make_unique<btRigidBody>(info);
            car.body->setCollisionFlags(car.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            car.body->forceActivationState(DISABLE_DEACTIVATION);
            car.body->setUserIndex(0);
            car.sensor = MakeObject(&sensorShape_, btCollisionObject::CF_KINEMATIC_OBJECT, 1);
            car.body->setIgnoreCollisionCheck(car.sensor.get(), true);
            Place(car);
            world_.addRigidBody(car.body.get(), kCarGroup, kSensorGroup | kZoneGroup);
            world_.addCollisionObject(car.sensor.get(), kSensorGroup, kCarGroup | kSensorGroup | kZoneGroup);
        }
        for (int lane = 0; lane < kLanes; ++lane) {
            for (int k = 0; k < kZonesPerLane; ++k) {
                auto zone = MakeObject(&zoneShape_, btCollisionObject::CF_STATIC_OBJECT, 1);
                zone->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(ZonePosition(lane, k))));
                world_.addCollisionObject(zone.get(), kZoneGroup, kCarGroup | kSensorGroup);
                zones_.push_back(std::move(zone));
            }
        }
    }
    ~PlainTraffic()
    {
        for (auto& zone : zones_) world_.removeCollisionObject(zone.get());
        for (Car& car : cars_) {
            world_.removeCollisionObject(car.sensor.get());
            world_.removeRigidBody(car.body.get());
        }
    }

    // One frame of `dt`: the cars move on, and the fixed steps due run.
    void Frame(double dt)
    {
        time_ += dt;
        for (Car& car : cars_) Drive(car, static_cast<float>(dt));
        while (time_ - fixedTime_ >= kFixedStep - 1e-9) {
            fixedTime_ += kFixedStep;
            Step();
        }
    }

    long callbacks() const { return callbacks_; }

private:
    static constexpr double kFixedStep = 0.02;
    static constexpr int kCarGroup = 1 << 6, kSensorGroup = 1 << 7, kZoneGroup = 1 << 8;

    struct Car {
        float x = 0.0f, speed = 0.0f, distance = 0.0f;
        Vector3 position;
        Quaternion rotation;
        std::unique_ptr<btRigidBody> body;
        std::unique_ptr<btCollisionObject> sensor;
    };

    static btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
    static btQuaternion Bt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
    static btVector3 Half(Vector3 size) { return Bt(size * 0.5f); }

    static std::unique_ptr<btCollisionObject> MakeObject(btCollisionShape* shape, int flags, int listeners)
    {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape);
        object->setCollisionFlags(flags | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object->forceActivationState(DISABLE_DEACTIVATION);
        object->setUserIndex(listeners);
        return object;
    }

    // Round the rectangle (x, 0)-(x + width, length), up the first long side.
    static void Drive(Car& car, float dt)
    {
        car.distance += car.speed * dt;
        if (car.distance >= kPerimeter) car.distance -= kPerimeter;
        const Vector3 corners[] = {{car.x, 0, 0}, {car.x, 0, kLength}, {car.x + kWidth, 0, kLength}, {car.x + kWidth, 0, 0}};
        const float legs[] = {kLength, kWidth, kLength, kWidth};
        float d = car.distance;
        int leg = 0;
        while (leg < 3 && d > legs[leg]) d -= legs[leg++];
        Vector3 from = corners[leg], to = corners[(leg + 1) % 4];
        car.position = Vector3::Lerp(from, to, d / legs[leg]);
        car.rotation = Quaternion::LookRotation((to - from).normalized());
    }

    static void Place(Car& car)
    {
        car.body->setWorldTransform(btTransform(Bt(car.rotation), Bt(car.position)));
        car.sensor->setWorldTransform(btTransform(Bt(car.rotation), Bt(car.position + car.rotation * kSensorOffset)));
    }

    void Step()
    {
        for (Car& car : cars_) {
            Place(car);
            world_.updateSingleAabb(car.body.get());
            world_.updateSingleAabb(car.sensor.get());
        }
        world_.stepSimulation(static_cast<btScalar>(kFixedStep), 0, static_cast<btScalar>(kFixedStep));
        touching_.clear();
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
            bool touches = false;
            for (int j = 0; j < m->getNumContacts() && !touches; ++j) touches = m->getContactPoint(j).getDistance() <= 0.0f;
            if (!touches) continue;
            auto a = reinterpret_cast<std::uintptr_t>(m->getBody0()), b = reinterpret_cast<std::uintptr_t>(m->getBody1());
            touching_.push_back({std::min(a, b), std::max(a, b)});
        }
        std::sort(touching_.begin(), touching_.end());
        touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());
        changed_.clear();
        std::set_symmetric_difference(touching_.begin(), touching_.end(), previous_.begin(), previous_.end(),
                                      std::back_inserter(changed_));
        for (const auto& [a, b] : changed_)
            callbacks_ += reinterpret_cast<const btCollisionObject*>(a)->getUserIndex() +
                          reinterpret_cast<const btCollisionObject*>(b)->getUserIndex();
        std::swap(previous_, touching_);
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    btBoxShape carShape_{Half(kCarSize)}, sensorShape_{Half(kSensorSize)}, zoneShape_{Half(kZoneSize)};
    std::vector<Car> cars_;
    std::vector<std::unique_ptr<btCollisionObject>> zones_;
    using Pair = std::pair<std::uintptr_t, std::uintptr_t>;
    std::vector<Pair> touching_, previous_, changed_;
    double time_ = 0.0, fixedTime_ = 0.0;
    long callbacks_ = 0;
};

void BM_PhysicsFrameBaseline(benchmark::State& state)
{
    PlainTraffic traffic;
    for (int i = 0; i < 60; ++i) traffic.Frame(1.0 / 60.0);
    long before = traffic.callbacks();
    for (auto _ : state) traffic.Frame(1.0 / 60.0);
    state.counters["trigger_callbacks_per_frame"] =
        benchmark::Counter(static_cast<double>(traffic.callbacks() - before) / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PhysicsFrameBaseline)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWithRatios(argc, argv, {{"BM_PhysicsFrame", "BM_PhysicsFrameBaseline"}});
}
