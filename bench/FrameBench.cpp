// One engine frame of a busy scene: 1,000 objects with three updating
// behaviours each and 200 running routines; beside it, its baseline: the same
// rotations, moves, world-position and forward reads through 100 small
// hierarchies and 200 counters, written as plain arrays without the engine.
#include <benchmark/benchmark.h>

#include <vector>

#include "BaselineRatio.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// Turns about y at 90 degrees a second, which at 1/60 s is 1.5 degrees a frame; the baseline
// applies the same step.
class Spinner : public Behaviour {
public:
    void Update() override { transform()->Rotate({0.0f, 90.0f * Time::deltaTime(), 0.0f}); }
};

class Mover : public Behaviour {
public:
    void Update() override
    {
        phase_ += Time::deltaTime();
        transform()->set_localPosition({phase_, 0.0f, 0.0f});
    }

private:
    float phase_ = 0.0f;
};

class Follower : public Behaviour {
public:
    // Reads the world pose in LateUpdate, apart from the Update calls that write local poses; the
    // baseline gives these reads their own loop too.
    void LateUpdate() override { last_ = transform()->position() + transform()->forward(); }
    // Makes the stored result observable, so the compiler can't drop the reads behind it.
    void Update() override { benchmark::DoNotOptimize(last_); }

private:
    Vector3 last_;
};

Routine EveryFrame(int* ticks)
{
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

Routine EveryTenthOfASecond(int* ticks)
{
    for (;;) {
        ++*ticks;
        co_await WaitForSeconds(0.1f);
    }
}

void BM_Frame(benchmark::State& state)
{
    Engine engine;
    Transform* parent = nullptr;
    std::vector<Behaviour*> owners;
    for (int i = 0; i < 1000; ++i) {
        // Small hierarchies, so world-space reads walk a parent.
        GameObject* go = GameObject::Create("Object", i % 10 == 0 ? nullptr : parent);
        // Every tenth object is a root and the next nine are its children: 10 is a root, 11 to 19
        // hang from it.
        if (i % 10 == 0) parent = go->transform();
        go->AddComponent<Spinner>();
        go->AddComponent<Mover>();
        owners.push_back(go->AddComponent<Follower>());
    }
    int ticks = 0;
    // Every fifth object, 0 to 995, owns one routine; odd ones step each frame, even ones wait 0.1
    // s between steps.
    for (int i = 0; i < 200; ++i)
        owners[static_cast<size_t>(i) * 5]->StartCoroutine(i % 2 ? EveryFrame(&ticks) : EveryTenthOfASecond(&ticks));
    // Runs outside the timing, but its routine steps land in ticks, hence the + 1 in the divisor
    // below.
    engine.Frame();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["routine_steps_per_frame"] =
        benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations() + 1));
}

void BM_FrameBaseline(benchmark::State& state)
{
    constexpr size_t kObjects = 1000, kCounters = 200;
    constexpr float kDelta = 1.0f / 60.0f;
    std::vector<Vector3> localPosition(kObjects);
    std::vector<Quaternion> localRotation(kObjects);
    std::vector<float> phase(kObjects, 0.0f);
    std::vector<Vector3> last(kObjects);
    std::vector<int> parent(kObjects);
    // Object 37 gets parent 30, while 30 itself gets -1 and is a root.
    for (size_t i = 0; i < kObjects; ++i) parent[i] = i % 10 == 0 ? -1 : static_cast<int>(i - i % 10);
    std::vector<double> due(kCounters, 0.0);  // odd counters tick every frame, even ones every 0.1 s
    int ticks = 0;
    double time = 0.0;
    for (auto _ : state) {
        time += kDelta;
        for (size_t i = 0; i < kObjects; ++i) {
            localRotation[i] = (localRotation[i] * Quaternion::Euler(0.0f, 90.0f * kDelta, 0.0f)).normalized();
            phase[i] += kDelta;
            localPosition[i] = {phase[i], 0.0f, 0.0f};
        }
        for (size_t k = 0; k < kCounters; ++k) {
            // With due starting at 0, even counters tick on the first frame and then every sixth,
            // so the average nears 100 + 100 / 6, about 117 steps a frame.
            if (k % 2 == 0 && time < due[k]) continue;
            ++ticks;
            due[k] = time + 0.1;
        }
        for (size_t i = 0; i < kObjects; ++i) {
            Vector3 position = localPosition[i];
            Quaternion rotation = localRotation[i];
            if (parent[i] >= 0) {
                auto p = static_cast<size_t>(parent[i]);
                // One level is enough: a parent is always a root, so its local pose is its world
                // pose.
                position = localPosition[p] + localRotation[p] * position;
                rotation = (localRotation[p] * rotation).normalized();
            }
            last[i] = position + rotation * Vector3::forward();
        }
        // Together with the clobber, this forces the writes to last to happen in each iteration.
        benchmark::DoNotOptimize(last.data());
        benchmark::ClobberMemory();
    }
    state.counters["routine_steps_per_frame"] =
        benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations()));
}

// The repetitions are what yield the median aggregate that BaselineRatio picks up.
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameBaseline)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// The names must match the registered functions, or the pair is skipped and no ratio is printed.
int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv, {{"BM_Frame", "BM_FrameBaseline"}}); }
