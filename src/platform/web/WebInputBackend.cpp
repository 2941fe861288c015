/*
 * Turns browser events into engine input events. The static callbacks get the object back through
 * `user`, convert positions to buffer pixels, let the service overlay take presses first, and
 * append the rest to `pending_`. Poll hands over that queue in order of arrival. Each callback's
 * return value tells the browser whether to drop its own default action.
 */
#include "platform/web/WebInputBackend.h"

#include <emscripten/html5.h>

#include <set>

#include "platform/render/ServiceOverlay.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebKeyMap.h"

namespace engine {

namespace {

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

}  // namespace

WebInputBackend::WebInputBackend(Engine& engine, const WebCanvas& canvas) : engine_(engine), canvas_(canvas)
{
    // The browser keeps `this` as a bare pointer, so the object must stay at its address until the
    // destructor unregisters it.
    const char* target = canvas_.selector().c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, OnMouse);
    // Moves and releases outside the canvas still belong to a drag that began on it.
    emscripten_set_mousemove_callback(kWindow, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(kWindow, this, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(target, this, EM_TRUE, OnWheel);
    emscripten_set_keydown_callback(kWindow, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(kWindow, this, EM_TRUE, OnKey);
}

WebInputBackend::~WebInputBackend()
{
    // The selector is read again here, so the canvas object must outlive this one.
    const char* target = canvas_.selector().c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(kWindow, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(kWindow, nullptr, EM_TRUE, nullptr);
    emscripten_set_wheel_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(kWindow, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(kWindow, nullptr, EM_TRUE, nullptr);
}

std::vector<InputEvent> WebInputBackend::Poll()
{
    std::vector<InputEvent> out;
    // Swapping empties the queue as it is handed over, so each event is delivered once.
    out.swap(pending_);
    return out;
}

Vector2 WebInputBackend::ToScreen(double targetX, double targetY) const
{
    const double ratio = canvas_.pixelRatio();
    // Browser y grows downward and engine y upward. At ratio 2 with a buffer 1600 high, a point
    // 100 CSS pixels from the top becomes y = 1600 - 200 = 1400.
    return {static_cast<float>(targetX * ratio), static_cast<float>(canvas_.height() - targetY * ratio)};
}

bool WebInputBackend::Intercepted(Vector2 at) const
{
    // HandlePress comes first, so the overlay gets to act on the press even while it is modal; a
    // modal overlay then blocks presses it did not handle too.
    return ServiceOverlay::HandlePress(engine_, at, canvas_.width(), canvas_.height()) || ServiceOverlay::Modal(engine_);
}

int WebInputBackend::FingerId(long identifier, bool allocate)
{
    // Browser identifiers can be any number, so each is mapped to a small id for as long as the
    // finger is down. Without `allocate`, an unknown finger gives -1.
    if (auto it = fingers_.find(identifier); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The smallest id no finger holds now, as phones number their touches.
    std::set<int> used;
    for (const auto& held : fingers_) used.insert(held.second);
    // With ids 0 and 2 held, the next finger gets 1.
    int id = 0;
    while (used.count(id)) ++id;
    fingers_[identifier] = id;
    return id;
}

int WebInputBackend::OnTouch(int type, const EmscriptenTouchEvent* e, void* user)
{
    auto* self = static_cast<WebInputBackend*>(user);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not take part in this event; passing them on would
        // repeat their state.
        if (!t.isChanged) continue;
        const Vector2 at = self->ToScreen(t.targetX, t.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            // No id is given out for an intercepted press, which is how the later moves and the
            // release of that finger are recognised and dropped.
            if (self->Intercepted(at)) continue;
            self->pending_.emplace_back(TouchEvent{self->FingerId(t.identifier, true), TouchPhase::Began, at});
            continue;
        }
        const int id = self->FingerId(t.identifier, false);
        if (id < 0) continue;  // a finger whose press the overlay took
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            self->pending_.emplace_back(TouchEvent{id, TouchPhase::Moved, at});
        } else {
            // Frees the id for the next finger; `id` was read beforehand, so the closing event
            // still carries it.
            self->fingers_.erase(t.identifier);
            const TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHEND ? TouchPhase::Ended : TouchPhase::Canceled;
            self->pending_.emplace_back(TouchEvent{id, phase, at});
        }
    }
    // Handled here: the browser makes up no mouse events from it and does not scroll or zoom.
    return EM_TRUE;
}

int WebInputBackend::OnMouse(int type, const EmscriptenMouseEvent* e, void* user)
{
    auto* self = static_cast<WebInputBackend*>(user);
    const Vector2 at = self->ToScreen(e->targetX, e->targetY);
    // The DOM numbers the middle button 1 and the secondary 2; the game the other way round.
    const int button = e->button == 1 ? 2 : e->button == 2 ? 1 : e->button;
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        // Only the main button can press something on the overlay. The others are merely held back
        // while it is modal.
        if (button == 0 && self->Intercepted(at)) return EM_TRUE;
        if (button != 0 && ServiceOverlay::Modal(self->engine_)) return EM_TRUE;
        self->pending_.emplace_back(PointerButtonEvent{button, true, at});
        return EM_TRUE;
    // A release skips the overlay check, so a button pressed before a modal overlay opened does
    // not stay down.
    case EMSCRIPTEN_EVENT_MOUSEUP: self->pending_.emplace_back(PointerButtonEvent{button, false, at}); return EM_FALSE;
    default: self->pending_.emplace_back(PointerMoveEvent{at}); return EM_FALSE;
    }
}

int WebInputBackend::OnWheel(int, const EmscriptenWheelEvent* e, void* user)
{
    auto* self = static_cast<WebInputBackend*>(user);
    if (ServiceOverlay::Modal(self->engine_)) return EM_TRUE;
    // Pixels, lines or pages to notches, up the screen positive as the game reads it.
    const double perNotch = e->deltaMode == DOM_DELTA_PIXEL ? 100.0 : e->deltaMode == DOM_DELTA_LINE ? 3.0 : 1.0;
    // In pixel mode a deltaY of 100, which scrolls down, becomes -1; in line mode a deltaY of -3
    // becomes +1.
    self->pending_.emplace_back(
        ScrollEvent{{static_cast<float>(e->deltaX / perNotch), static_cast<float>(-e->deltaY / perNotch)}});
    return EM_TRUE;
}

int WebInputBackend::OnKey(int type, const EmscriptenKeyboardEvent* e, void* user)
{
    auto* self = static_cast<WebInputBackend*>(user);
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // Only presses are held back: a key already down when the overlay opens still gets its
    // release.
    if (down && ServiceOverlay::Modal(self->engine_)) return EM_TRUE;
    // `code` names the physical key whatever the keyboard layout, while `key`, used for text
    // below, is what that layout types.
    const KeyCode key = KeyFromDomCode(e->code);
    // Held keys stay held; the browser's repeats are no new presses.
    if (key != KeyCode::None && !e->repeat) self->pending_.emplace_back(KeyEvent{key, down});
    // A printable key types its character; shortcuts with Ctrl or Meta are the browser's.
    const bool printable = e->key[0] != '\0' && (e->key[1] == '\0' || static_cast<unsigned char>(e->key[0]) >= 0x80);
    // `key` is UTF-8: "a" passes as a single byte and "é" because its first byte is 0x80 or above,
    // while names such as "Enter" fail. Repeats are let through here, so a held key goes on
    // typing.
    if (down && printable && !e->ctrlKey && !e->metaKey) self->pending_.emplace_back(TextEvent{e->key});
    // True stops the browser's default action for keys the engine maps, such as scrolling on an
    // arrow key. Unmapped keys and Ctrl or Meta combinations stay with the browser.
    return key != KeyCode::None && !e->ctrlKey && !e->metaKey;
}

}  // namespace engine
