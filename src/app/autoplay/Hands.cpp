/*
 * Works by difference: held keys, the primary button and one finger each have a remembered state,
 * and a call sends just what changed since the last one, though a resting finger still repeats a
 * Stationary event. Click is the exception, a whole gesture spread over two frames, and callers
 * ask busy() before starting the next.
 */
#include "app/autoplay/Hands.h"

#include "platform/core/Engine.h"

namespace app::autoplay {

using namespace engine;

void Hands::Hold(std::set<KeyCode> keys)
{
    for (KeyCode key : held_)
        if (!keys.count(key)) Send(KeyEvent{key, false});
    for (KeyCode key : keys)
        if (!held_.count(key)) Send(KeyEvent{key, true});
    held_ = std::move(keys);
}

void Hands::Click(Vector2 at, int button)
{
    // A drag still holding the button has to end first, or the press below would come without a
    // release before it.
    Drag(std::nullopt);
    Send(PointerMoveEvent{at});
    Send(PointerButtonEvent{button, true, at});
    Send(PointerButtonEvent{button, false, at}, 1);
    pointer_ = at;
    clickFrame_ = engine_.time().frameCount;
}

// A click at frame 100 is busy in frames 100 and 101 and over at 102.
bool Hands::busy() const { return engine_.time().frameCount - clickFrame_ < kClickFrames; }

void Hands::Drag(std::optional<Vector2> at)
{
    if (!at) {
        if (pointerDown_) Send(PointerButtonEvent{0, false, pointer_});
        pointerDown_ = false;
        return;
    }
    if (!pointerDown_) {
        Send(PointerButtonEvent{0, true, *at});
        pointerDown_ = true;
    } else if (!(*at == pointer_)) {
        Send(PointerMoveEvent{*at});
    }
    pointer_ = *at;
}

void Hands::Touch(std::optional<Vector2> at)
{
    if (!at) {
        if (fingerDown_) Send(TouchEvent{0, TouchPhase::Ended, finger_});
        fingerDown_ = false;
        return;
    }
    if (!fingerDown_) {
        Send(TouchEvent{0, TouchPhase::Began, *at});
        fingerDown_ = true;
    } else if (!(*at == finger_)) {
        Send(TouchEvent{0, TouchPhase::Moved, *at});
    } else {
        Send(TouchEvent{0, TouchPhase::Stationary, *at});
    }
    finger_ = *at;
}

void Hands::Type(const std::string& text) { Send(TextEvent{text}); }

void Hands::Release()
{
    Hold({});
    Drag(std::nullopt);
    Touch(std::nullopt);
}

}  // namespace app::autoplay
