#include "app/web/WebRunner.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <chrono>

#include "app/Program.h"
#include "app/autoplay/AutoPlayer.h"
#include "platform/anim/AudioSystem.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Renderer.h"
#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebInputBackend.h"
#include "platform/web/WebLinks.h"
#include "platform/web/WebSafeArea.h"
#include "platform/web/WebStorage.h"

namespace app {

WebRunner::WebRunner(std::filesystem::path dataDir, double fixedStep, std::ostream& err)
    : dataDir_(std::move(dataDir)), fixedStep_(fixedStep), err_(err)
{
}

WebRunner::~WebRunner() = default;

std::unique_ptr<engine::Clock> WebRunner::CreateClock() const
{
    if (fixedStep_ > 0.0) return std::make_unique<engine::SimulatedClock>();
    return std::make_unique<engine::SteadyClock>();
}

int WebRunner::Fail(const std::string& message)
{
    err_ << "checkpoint: " << message << "\n";
    err_.flush();
    return kExitFailed;
}

int WebRunner::Run(engine::Engine& engine, const StopCondition& stop)
{
    engine_ = &engine;
    stop_ = &stop;
    std::string error;
    canvas_ = engine::WebCanvas::Open(kCanvas, &error);
    if (!canvas_) return Fail(error);
    renderer_ = engine::Renderer::Create(&error);
    if (!renderer_) return Fail(error);
    FitScreen();
    engine.GetSystem<engine::DeviceSystem>().set_launcher(&engine::WebLinks::Open);

    engine::InputSystem& input = engine.GetSystem<engine::InputSystem>();
    input.SetBackend(std::make_unique<engine::WebInputBackend>(engine, *canvas_));
    // A desktop browser's mouse is the only finger there: touch-only play works with it too.
    input.set_mouseActsAsTouch(true);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);

    speakers_ = std::make_unique<engine::WebAudioOutput>();
    storage_ = std::make_unique<engine::WebStorage>(dataDir_);
    engine::Debug::Log("page " + std::to_string(canvas_->width()) + "x" + std::to_string(canvas_->height()) + ", " +
                       canvas_->description() + (speakers_->available() ? "" : "; silent, " + speakers_->problem()));
    if (!renderer_->fonts().available())
        engine::Debug::LogWarning("no UI font, texts are not drawn: " + renderer_->fonts().error());

    // Frames at the display's pace, or back to back on a fixed step; this call does not return.
    emscripten_set_main_loop_arg(&WebRunner::Tick, this, 0, EM_FALSE);
    if (fixedStep_ > 0.0) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    emscripten_exit_with_live_runtime();
    return 0;
}

void WebRunner::Tick(void* self) { static_cast<WebRunner*>(self)->Frame(); }

void WebRunner::FitScreen()
{
    engine::DeviceSystem& device = engine_->GetSystem<engine::DeviceSystem>();
    // The game lays out for the canvas it actually got, inside the screen's safe area.
    device.SetScreenSize(canvas_->width(), canvas_->height());
    auto safe = engine::WebSafeArea::Read(canvas_->width(), canvas_->height(), canvas_->pixelRatio());
    // A safe area the settings give is kept unless the page has one of its own.
    if (!safe && !pageSafeArea_) return;
    engine::DeviceProfile profile = device.profile();
    profile.safeArea = safe;
    device.set_profile(std::move(profile));
    pageSafeArea_ = safe.has_value();
}

void WebRunner::Frame()
{
    // In the background a phone app runs no frames; neither does the page.
    if (away_) return;
    const auto start = std::chrono::steady_clock::now();
    if (canvas_->Fit()) FitScreen();
    if (fixedStep_ > 0.0)
        engine_->Frame(fixedStep_);
    else
        engine_->Frame();
    // On a fixed step the game runs ahead as fast as it can, and the page shows it a few dozen times a second.
    if (fixedStep_ <= 0.0 || start - lastDraw_ >= std::chrono::duration<double>(kFixedStepDrawInterval)) {
        renderer_->Draw(canvas_->width(), canvas_->height());
        canvas_->Present();
        lastDraw_ = std::chrono::steady_clock::now();
        times_.Add(std::chrono::duration<double>(lastDraw_ - start).count());
    }
    if (auto* audio = engine_->FindSystem<engine::AudioSystem>()) speakers_->Queue(*audio);
    storage_->AfterFrame();
    if (stop_->Reached(engine_->time()) || engine_->quitRequested()) End(0);
}

void WebRunner::SetAway(bool away)
{
    if (away == away_) return;
    away_ = away;
    // As on a phone: pausing comes with losing focus, and coming back with regaining it.
    if (away) {
        engine_->SetPaused(true);
        engine_->SetFocus(false);
        engine::WebStorage::Persist();
    } else {
        engine_->SetPaused(false);
        engine_->SetFocus(true);
    }
}

int WebRunner::OnFocus(int type, const EmscriptenFocusEvent*, void* self)
{
    static_cast<WebRunner*>(self)->SetAway(type == EMSCRIPTEN_EVENT_BLUR);
    return EM_FALSE;
}

int WebRunner::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self)
{
    static_cast<WebRunner*>(self)->SetAway(e->hidden);
    return EM_FALSE;
}

void WebRunner::End(int code)
{
    emscripten_cancel_main_loop();
    if (auto* player = engine_->FindSystem<autoplay::AutoPlayer>()) {
        player->WriteSummary();
        if (player->failed()) {
            err_ << "checkpoint: autoplay: " << player->problem() << "\n";
            err_.flush();
            if (code == Program::kExitOk) code = Program::kExitAutoplayStuck;
        }
    }
    engine::Debug::Log(times_.Summary());
    engine::WebStorage::Persist();
    EM_ASM({ if (Module.onRunEnd) Module.onRunEnd($0); }, code);
}

}  // namespace app
