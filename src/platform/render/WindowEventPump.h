#pragma once
// Takes the window's pending events once per frame, before the engine's
// frame: input goes to the engine's input (while its backend is the window's
// SDL backend; a script that took over keeps it), focus changes reach the
// engine, a resize becomes the device's new screen size, and presses on the
// services' overlay stay with it. While a full-screen ad or the consent form
// is up, the game gets no presses, keys or text; releases still reach it, so
// nothing stays held.
#include "platform/render/SdlInputBackend.h"

namespace engine {

class Engine;
class Window;

class WindowEventPump {
public:
    WindowEventPump(Window& window, Engine& engine) : window_(window), engine_(engine) {}

    // Installs the window's input backend in the engine, the mouse acting as a touch.
    void Attach();
    // False once the window has been closed (or the program told to quit).
    bool Pump();
    WindowMetrics metrics() const;

private:
    // Whether the event is a press the overlay takes, or input the game must not see now.
    bool Intercept(const union SDL_Event& event, const WindowMetrics& metrics);

    Window& window_;
    Engine& engine_;
};

}  // namespace engine
