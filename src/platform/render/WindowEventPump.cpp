/*
 * Drains SDL's event queue and sorts what it finds: quit and window events are handled here,
 * presses go to the service overlay first, and the rest is translated for the engine's input.
 * Attach installs the backend that Pump later looks for. Positions are converted with the window
 * metrics in force when the event is read.
 */
#include "platform/render/WindowEventPump.h"

#include <SDL.h>

#include <memory>

#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ServiceOverlay.h"
#include "platform/render/Window.h"

namespace engine {

void WindowEventPump::Attach()
{
    InputSystem& input = engine_.GetSystem<InputSystem>();
    input.SetBackend(std::make_unique<SdlInputBackend>());
    // On a desktop the mouse is the only finger there is: touch-only play
    // (dragging a tool across the screen) must work with it too.
    input.set_mouseActsAsTouch(true);
    SDL_StartTextInput();
}

WindowMetrics WindowEventPump::metrics() const
{
    WindowMetrics m;
    window_.Size(&m.windowWidth, &m.windowHeight);
    window_.DrawableSize(&m.drawableWidth, &m.drawableHeight);
    return m;
}

bool WindowEventPump::Intercept(const SDL_Event& e, const WindowMetrics& m)
{
    bool press = false;
    Vector2 at;
    // SDL can also report a finger as a mouse press with this special id; skipping it keeps one
    // tap from being handled twice, as the finger event has its own branch.
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        press = true;
        at = SdlInputBackend::ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), m);
    } else if (e.type == SDL_FINGERDOWN) {
        press = true;
        // Finger positions run from 0 to 1 with y downwards, screen positions have y upwards:
        // (0.25, 0.25) on 800 by 600 becomes (200, 450).
        at = {e.tfinger.x * static_cast<float>(m.drawableWidth), (1.0f - e.tfinger.y) * static_cast<float>(m.drawableHeight)};
    }
    // The overlay is offered the press before the modal test, so its own controls work while it
    // blocks the game.
    if (press && ServiceOverlay::HandlePress(engine_, at, m.drawableWidth, m.drawableHeight)) return true;
    if (!ServiceOverlay::Modal(engine_)) return false;
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN: return true;
    default: return false;
    }
}

bool WindowEventPump::Pump()
{
    // Events queued before a resize were measured on the old size; those after it on the new.
    WindowMetrics m = metrics();
    // Null when another backend is installed; events are then still drained and offered to the
    // overlay, but not translated.
    auto* backend = dynamic_cast<SdlInputBackend*>(&engine_.GetSystem<InputSystem>().backend());
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            open = false;
            // The loop goes on after a quit, so the events queued behind it are still handled in
            // this call.
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (!engine_.focused()) engine_.SetFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (engine_.focused()) engine_.SetFocus(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                m = metrics();
                engine_.GetSystem<DeviceSystem>().SetScreenSize(m.drawableWidth, m.drawableHeight);
                break;
            default: break;
            }
            continue;
        }
        if (Intercept(e, m)) continue;
        if (backend) backend->Translate(e, m);
    }
    return open;
}

}  // namespace engine
