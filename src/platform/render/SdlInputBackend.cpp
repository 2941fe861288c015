/*
 * Translate turns one SDL event at a time into engine events and appends them to pending_, and
 * Poll hands the batch over in order of arrival. Touches also go through fingers_, which maps
 * SDL's pair of touch and finger ids to a small id from finger down to finger up.
 */
#include "platform/render/SdlInputBackend.h"

#include <SDL.h>

#include <set>

#include "platform/render/SdlKeyMap.h"

namespace engine {

// For an 800x600 window with a 1600x1200 drawable, (100, 50) becomes (200, 1200 - 100) = (200,
// 1100). A window side of 0 gives scale 1 instead of a division by zero.
Vector2 SdlInputBackend::ToScreen(float x, float y, const WindowMetrics& m)
{
    float sx = m.windowWidth > 0 ? static_cast<float>(m.drawableWidth) / m.windowWidth : 1.0f;
    float sy = m.windowHeight > 0 ? static_cast<float>(m.drawableHeight) / m.windowHeight : 1.0f;
    return {x * sx, static_cast<float>(m.drawableHeight) - y * sy};
}

// Gives -1 for an unknown finger unless `allocate` is set, which Translate does just for finger
// down. If 0, 1 and 2 are held and 1 lifts, the next finger gets 1.
int SdlInputBackend::FingerId(std::int64_t touch, std::int64_t finger, bool allocate)
{
    auto key = std::make_pair(touch, finger);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The smallest id no finger holds now, as phones number their touches.
    std::set<int> used;
    for (const auto& held : fingers_) used.insert(held.second);
    int id = 0;
    while (used.count(id)) ++id;
    fingers_[key] = id;
    return id;
}

void SdlInputBackend::Release(std::int64_t touch, std::int64_t finger) { fingers_.erase({touch, finger}); }

bool SdlInputBackend::Translate(const SDL_Event& e, const WindowMetrics& m)
{
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // True although nothing is queued: the key has a meaning, but no new event.
        if (e.key.repeat) return true;  // held keys stay held; the repeats are no new presses
        KeyCode key = KeyFromSdl(e.key.keysym.sym);
        if (key == KeyCode::None) return false;
        pending_.emplace_back(KeyEvent{key, e.type == SDL_KEYDOWN});
        return true;
    }
    case SDL_TEXTINPUT:
        pending_.emplace_back(TextEvent{e.text.text});
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        pending_.emplace_back(PointerMoveEvent{ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), m)});
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return false;
        int button = MouseButtonFromSdl(e.button.button);
        if (button < 0) return false;
        pending_.emplace_back(PointerButtonEvent{button, e.type == SDL_MOUSEBUTTONDOWN,
                                ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), m)});
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
        // With a flipped wheel SDL reports the amounts reversed; multiplying by -1 turns them
        // back.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        pending_.emplace_back(ScrollEvent{{e.wheel.preciseX * flip, e.wheel.preciseY * flip}});
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, so they scale by the drawable
        // size directly and skip ToScreen.
        Vector2 position{e.tfinger.x * static_cast<float>(m.drawableWidth),
                         (1.0f - e.tfinger.y) * static_cast<float>(m.drawableHeight)};
        int id = FingerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) return false;
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        // The id was looked up above, so the Ended event still carries it while the id becomes
        // free for the next finger.
        if (e.type == SDL_FINGERUP) Release(e.tfinger.touchId, e.tfinger.fingerId);
        pending_.emplace_back(TouchEvent{id, phase, position});
        return true;
    }
    default: return false;
    }
}

std::vector<InputEvent> SdlInputBackend::Poll()
{
    std::vector<InputEvent> out;
    // Swapping with an empty vector clears the queue, so each event is delivered once.
    out.swap(pending_);
    return out;
}

}  // namespace engine
