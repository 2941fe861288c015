#pragma once
// The window's input for the engine: SDL's keyboard, mouse (buttons, motion,
// wheel), text and touch events, turned into engine input events and handed
// over at the next poll. Positions become drawable pixels with the origin at
// the bottom-left; fingers get small ids, reused once lifted. Mouse events
// SDL makes up from touches are left out, as the touches themselves arrive.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/input/InputBackend.h"

union SDL_Event;

namespace engine {

// The window's size in mouse units and in drawable pixels.
struct WindowMetrics {
    int windowWidth = 0, windowHeight = 0;
    int drawableWidth = 0, drawableHeight = 0;
};

class SdlInputBackend final : public InputBackend {
public:
    // Queues what `event` means for the game; false when it means nothing to it.
    bool Translate(const SDL_Event& event, const WindowMetrics& metrics);
    std::vector<InputEvent> Poll() override;

    // Where a mouse position (window units, origin top-left) lies in drawable pixels, origin bottom-left.
    static Vector2 ToScreen(float x, float y, const WindowMetrics& metrics);

private:
    int FingerId(std::int64_t touch, std::int64_t finger, bool allocate);
    void Release(std::int64_t touch, std::int64_t finger);

    std::vector<InputEvent> pending_;
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
};

}  // namespace engine
