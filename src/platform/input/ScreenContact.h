#pragma once
// What presses the screen this frame: every finger, and the primary pointer
// button as one more contact, so on-screen controls work with both.
#include <optional>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace engine {

class InputSystem;

struct ScreenContact {
    static constexpr int kPointerId = -1;  // the primary pointer button; fingers keep their ids

    int id = kPointerId;
    Vector2 position;  // pixels, origin bottom-left
    Vector2 delta;     // movement in this frame (zero when it began)
    bool began = false;
    bool ended = false;
};

std::vector<ScreenContact> CurrentContacts(InputSystem& input);

// Holds on to the one contact that began inside an area until it ends, even
// when it wanders outside.
class ContactCapture {
public:
    // This frame's state of the held contact, which may begin now; nullopt when none.
    // A contact reported ended is let go after this call.
    std::optional<ScreenContact> Update(const std::vector<ScreenContact>& contacts, const Rect& area);
    void Release() { id_.reset(); }
    bool holding() const { return id_.has_value(); }
    Vector2 start() const { return start_; }

private:
    std::optional<int> id_;
    Vector2 start_;
};

}  // namespace engine
