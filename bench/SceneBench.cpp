// One frame of the real gameplay scene in a 1280 x 720 window, as the window
// runner makes it: the engine's frame, the renderer, the swap (which waits
// for the GL driver, so a software renderer's work is in the figure). The
// built-in player plays the level, so the patrol car drives and the chase
// camera follows it. Needs a display: run under xvfb-run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "content/Content.h"
#include "content/GameplayScene.h"
#include "core/ProgressKeys.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/GlContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/WindowEventPump.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;
// Frames run before the timing starts, so the level is under way (the truck
// at the barrier, the patrol car at speed).
constexpr int kSettleFrames = 360;

struct TempDir {
    std::filesystem::path path;
    TempDir()
    {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("checkpoint-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_SceneFrame(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    std::string error;
    if (!Window::DisplayAvailable(&error)) {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    TempDir data;
    EngineOptions options;
    options.dataDir = data.path;
    Engine engine(std::move(options));
    WindowOptions windowOptions;
    windowOptions.resizable = false;
    auto window = Window::Open(windowOptions, &error);
    auto context = window ? GlContext::Create(*window, false, &error) : nullptr;
    auto renderer = context ? Renderer::Create(&error) : nullptr;
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    int width = 0, height = 0;
    window->DrawableSize(&width, &height);
    engine.GetSystem<DeviceSystem>().SetScreenSize(width, height);
    WindowEventPump events(*window, engine);
    events.Attach();
    content::RegisterScenes(engine.scenes());
    content::RegisterAssets(engine);
    engine.GetSystem<app::autoplay::AutoPlayer>().Start({mode, level, app::autoplay::Verdict::Right});
    PlayerPrefs::SetInt(ProgressKeys::ModeNumber, mode);
    PlayerPrefs::SetInt(ProgressKeys::LevelOfMode(mode), level);
    engine.scenes().LoadScene(content::GameplayScene::kName);
    for (int i = 0; i < kSettleFrames; ++i) {
        events.Pump();
        engine.Frame(kFrame);
    }
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        events.Pump();
        engine.Frame(kFrame);
        renderer->Draw(width, height);
        context->Swap();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The quickest frame is the one other work on the machine disturbed least: the figure to compare builds by.
    state.counters["min_ms"] = *std::min_element(frames.begin(), frames.end());
    // The median frame, as the window's own log line gives it.
    auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::nth_element(frames.begin(), middle, frames.end());
    state.counters["median_ms"] = *middle;
    state.counters["median_fps"] = 1000.0 / *middle;
    state.counters["shapes"] = renderer->stats().shapeRenderers;
    state.counters["smoothed"] = renderer->stats().smoothed ? 1 : 0;
}

// The heaviest levels: the cargo in the rain, and the storm chase.
BENCHMARK(BM_SceneFrame)
    ->ArgNames({"mode", "level"})
    ->Args({0, 7})
    ->Args({1, 9})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(5.0);

}  // namespace

BENCHMARK_MAIN();
