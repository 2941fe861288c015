/*
 * Listens to the input system while enabled: each sample updates the captured contact, has the
 * derived control's Read turn it into two values, and feeds these to the named axes. Disabling
 * clears the capture and the value, so a control enabled again starts with nothing held.
 */
#include "platform/camera/TouchControl.h"

#include <optional>

#include "platform/camera/ScreenSize.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace engine {

Rect TouchControl::screenRect() const
{
    Vector2 s = CurrentScreenSize();
    return {area.x * s.x, area.y * s.y, area.width * s.x, area.height * s.y};
}

void TouchControl::OnEnable()
{
    InputSystem& input = Engine::current().GetSystem<InputSystem>();
    listener_ = input.AddSampleListener([this, &input] { Sample(input); });
}

void TouchControl::OnDisable()
{
    // The lookup may find no input system; the control's own state is cleared all the same.
    if (auto* input = Engine::current().FindSystem<InputSystem>()) input->RemoveSampleListener(listener_);
    listener_ = {};
    capture_.Release();
    value_ = {};
}

void TouchControl::Sample(InputSystem& input)
{
    std::optional<ScreenContact> contact = capture_.Update(CurrentContacts(input), screenRect());
    value_ = Read(contact ? &*contact : nullptr);
    input.FeedAxis(horizontalAxis, value_.x);
    input.FeedAxis(verticalAxis, value_.y);
}

}  // namespace engine
