#include "app/WindowRunner.h"

#include <chrono>
#include <thread>

#include "app/FrameTimes.h"
#include "platform/anim/AudioSystem.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Log.h"
#include "platform/render/GlContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenshotWriter.h"
#include "platform/render/SdlAudioOutput.h"
#include "platform/render/Window.h"
#include "platform/render/WindowEventPump.h"

namespace app {

namespace {
// Game time sums single-precision frame deltas; a frame a hair short of the mark counts.
constexpr double kTimeTolerance = 1e-4;
// Nobody watches a screenshot run on a fixed step: it draws only this last stretch before the shot, long enough for
// what the renderer eases in over frames to settle, and steps the frames before it as fast as a headless run.
constexpr double kDrawnBeforeShot = 1.0;
}  // namespace

std::unique_ptr<engine::Clock> WindowRunner::CreateClock() const
{
    if (options_.fixedStep > 0.0) return std::make_unique<engine::SimulatedClock>();
    return std::make_unique<engine::SteadyClock>();
}

int WindowRunner::Fail(const std::string& message)
{
    err_ << "checkpoint: " << message << "\n";
    err_.flush();
    return kExitFailed;
}

int WindowRunner::Run(engine::Engine& engine, const StopCondition& stop)
{
    engine::DeviceSystem& device = engine.GetSystem<engine::DeviceSystem>();
    engine::WindowOptions windowOptions;
    windowOptions.width = device.profile().width;
    windowOptions.height = device.profile().height;
    std::string error;
    auto window = engine::Window::Open(windowOptions, &error);
    if (!window) return Fail(error);
    auto context = engine::GlContext::Create(*window, options_.vsync, &error);
    if (!context) return Fail(error);
    auto renderer = engine::Renderer::Create(&error);
    if (!renderer) return Fail(error);
    int width = 0, height = 0;
    window->DrawableSize(&width, &height);
    // The game lays out for the window it actually got.
    device.SetScreenSize(width, height);

    engine::WindowEventPump events(*window, engine);
    events.Attach();
    engine::SdlAudioOutput speakers;
    engine::Debug::Log("window " + std::to_string(width) + "x" + std::to_string(height) + ", " + context->description() +
                       (speakers.open() ? "" : "; silent, " + speakers.problem()));
    if (!renderer->fonts().available()) engine::Debug::LogWarning("no UI font, texts are not drawn: " + renderer->fonts().error());

    const bool unwatched = options_.screenshot && options_.fixedStep > 0.0;
    const auto minFrame = std::chrono::duration<double>(options_.maxFps > 0.0 && !unwatched ? 1.0 / options_.maxFps : 0.0);
    FrameTimes times;
    // The log's last line says how the window kept up, however the run ends.
    struct Report {
        FrameTimes& times;
        ~Report() { engine::Debug::Log(times.Summary()); }
    } report{times};
    for (;;) {
        const auto frameStart = std::chrono::steady_clock::now();
        // A closed window ends the run like a stop does: a screenshot still to come is a failure.
        if (!events.Pump()) break;
        if (options_.fixedStep > 0.0)
            engine.Frame(options_.fixedStep);
        else
            engine.Frame();
        if (!unwatched || engine.time().time >= options_.screenshotAt - kDrawnBeforeShot) {
            window->DrawableSize(&width, &height);
            renderer->Draw(width, height);
            if (options_.screenshot && engine.time().time >= options_.screenshotAt - kTimeTolerance) {
                engine::PixelImage image = engine::ScreenshotWriter::Capture(width, height);
                if (!engine::ScreenshotWriter::WritePng(image, *options_.screenshot, &error)) return Fail(error);
                return 0;
            }
            context->Swap();
            times.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count());
        }
        if (auto* audio = engine.FindSystem<engine::AudioSystem>()) speakers.Queue(*audio);
        if (stop.Reached(engine.time()) || engine.quitRequested() || engine.trace().failed()) break;
        std::this_thread::sleep_until(frameStart + minFrame);
    }
    if (options_.screenshot)
        return Fail("the run ended at game time " + std::to_string(engine.time().time) + " s, before the screenshot at " +
                    std::to_string(options_.screenshotAt) + " s");
    return 0;
}

}  // namespace app
