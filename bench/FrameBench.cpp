// One engine frame of a busy scene: 1,000 objects with three updating
// behaviours each and 200 running routines.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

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
    void LateUpdate() override { last_ = transform()->position() + transform()->forward(); }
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
        if (i % 10 == 0) parent = go->transform();
        go->AddComponent<Spinner>();
        go->AddComponent<Mover>();
        owners.push_back(go->AddComponent<Follower>());
    }
    int ticks = 0;
    for (int i = 0; i < 200; ++i)
        owners[static_cast<size_t>(i) * 5]->StartCoroutine(i % 2 ? EveryFrame(&ticks) : EveryTenthOfASecond(&ticks));
    engine.Frame();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["routine_steps_per_frame"] =
        benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations() + 1));
}

BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
