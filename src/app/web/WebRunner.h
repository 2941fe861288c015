#pragma once
// Runs the game in a browser page: one frame per display refresh on the
// machine's clock (or, given a fixed step, frames of that much game time back
// to back on a simulated clock, drawn every kFixedStepDrawInterval of real
// time), drawn with WebGL 2 on the page's canvas, input from its
// touches, mouse and keyboard, sound through Web Audio, saves written through
// to the browser's storage. A page that loses focus or goes into the
// background pauses, as a phone app does, and runs no frames until it is
// back.
//
// The browser owns the loop: Run hands each frame to it and never returns;
// the caller's frame stays as it was (its sources are built without
// exception unwinding on the web for that). When the run ends, the built-in
// player's summary is written and the page is told (Module.onRunEnd(code)).
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "app/FrameTimes.h"
#include "app/Runner.h"

struct EmscriptenFocusEvent;
struct EmscriptenVisibilityChangeEvent;

namespace engine {
class Renderer;
class WebAudioOutput;
class WebCanvas;
class WebStorage;
}  // namespace engine

namespace app {

class WebRunner final : public Runner {
public:
    static constexpr int kExitFailed = 1;
    static constexpr const char* kCanvas = "#canvas";
    static constexpr double kFixedStepDrawInterval = 1.0 / 30.0;  // real seconds

    // `fixedStep` 0: the machine's clock.
    WebRunner(std::filesystem::path dataDir, double fixedStep, std::ostream& err);
    ~WebRunner() override;

    std::unique_ptr<engine::Clock> CreateClock() const override;
    bool headless() const override { return false; }
    int Run(engine::Engine& engine, const StopCondition& stop) override;

private:
    static void Tick(void* self);
    static int OnFocus(int type, const EmscriptenFocusEvent* e, void* self);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);

    void Frame();
    void SetAway(bool away);
    void FitScreen();
    void End(int code);
    int Fail(const std::string& message);

    std::filesystem::path dataDir_;
    double fixedStep_;
    std::ostream& err_;
    engine::Engine* engine_ = nullptr;
    const StopCondition* stop_ = nullptr;
    std::unique_ptr<engine::WebCanvas> canvas_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::WebAudioOutput> speakers_;
    std::unique_ptr<engine::WebStorage> storage_;
    FrameTimes times_;  // of the frames drawn
    std::chrono::steady_clock::time_point lastDraw_;
    bool away_ = false;
    bool pageSafeArea_ = false;
};

}  // namespace app
