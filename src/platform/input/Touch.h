#pragma once
// One finger on the screen as the frame sees it.
#include "platform/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // The finger the primary mouse button stands in for where the mouse acts
    // as a touch; real fingers are numbered from 0 and never reach it.
    static constexpr int kMouseFingerId = 1000;

    int fingerId = -1;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
