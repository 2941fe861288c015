#include "platform/camera/TouchControl.h"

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
    if (auto* input = Engine::current().FindSystem<InputSystem>()) input->RemoveSampleListener(listener_);
    listener_ = {};
    capture_.Release();
    Reset();
}

void TouchControl::Sample(InputSystem& input)
{
    std::optional<ScreenContact> contact = capture_.Update(CurrentContacts(input), screenRect());
    Feed(input, contact ? &*contact : nullptr);
}

}  // namespace engine
