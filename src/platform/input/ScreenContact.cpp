/*
 * Merges fingers and the primary button into one list of contacts, and lets a control follow one
 * of them from press to release. CurrentContacts builds its list anew from the frame's input;
 * ContactCapture remembers an id between calls and looks it up in each new list.
 */
#include "platform/input/ScreenContact.h"

#include "platform/input/InputSystem.h"

namespace engine {

std::vector<ScreenContact> CurrentContacts(InputSystem& input)
{
    std::vector<ScreenContact> out;
    for (const Touch& t : input.touches()) {
        if (t.fingerId == Touch::kMouseFingerId) continue;  // the pointer below is that press
        bool began = t.phase == TouchPhase::Began;
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        out.push_back({t.fingerId, t.position, began ? Vector2{} : t.deltaPosition, began, ended});
    }
    bool down = input.GetMouseButtonDown(0), up = input.GetMouseButtonUp(0);
    // On the release frame the button is no longer held, so `up` is what still reports the
    // contact, as ended.
    if (down || up || input.GetMouseButton(0)) {
        Vector3 p = input.mousePosition();
        out.push_back({ScreenContact::kPointerId, {p.x, p.y}, down ? Vector2{} : input.mousePositionDelta(), down, up});
    }
    return out;
}

std::optional<ScreenContact> ContactCapture::Update(const std::vector<ScreenContact>& contacts, const Rect& area)
{
    std::optional<ScreenContact> found;
    if (id_) {
        for (const ScreenContact& c : contacts)
            if (c.id == *id_) found = c;
        if (!found) id_.reset();  // it went away without an end
    } else {
        for (const ScreenContact& c : contacts) {
            // `began` lasts one frame, so a contact that slides in from outside is not captured.
            if (c.began && area.Contains(c.position)) {
                found = c;
                id_ = c.id;
                start_ = c.position;
                break;
            }
        }
    }
    if (found && found->ended) id_.reset();
    return found;
}

}  // namespace engine
