#pragma once
// The page's input for the engine: touches (first: the game is played with
// fingers), the mouse, the wheel and the keyboard, turned into engine input
// events and handed over at the next poll. Positions become drawing-buffer
// pixels with the origin at the bottom-left; fingers get small ids, reused
// once lifted. Presses on the services' overlay stay with it, and while a
// full-screen ad or the consent form is up the game gets no presses, keys or
// text (releases still reach it, so nothing stays held).
#include <map>
#include <vector>

#include "platform/input/InputBackend.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenWheelEvent;
struct EmscriptenKeyboardEvent;

namespace engine {

class Engine;
class WebCanvas;

class WebInputBackend final : public InputBackend {
public:
    WebInputBackend(Engine& engine, const WebCanvas& canvas);
    ~WebInputBackend() override;
    WebInputBackend(const WebInputBackend&) = delete;
    WebInputBackend& operator=(const WebInputBackend&) = delete;

    std::vector<InputEvent> Poll() override;

private:
    static int OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static int OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static int OnWheel(int type, const EmscriptenWheelEvent* e, void* self);
    static int OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);

    Vector2 ToScreen(double targetX, double targetY) const;
    // A press the overlay takes, or that the game must not see now.
    bool Intercepted(Vector2 at) const;
    int FingerId(long identifier, bool allocate);

    Engine& engine_;
    const WebCanvas& canvas_;
    std::vector<InputEvent> pending_;
    std::map<long, int> fingers_;  // the browser's touch identifier -> finger id
};

}  // namespace engine
