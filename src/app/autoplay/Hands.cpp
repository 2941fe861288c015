#include "app/autoplay/Hands.h"

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace app::autoplay {

using namespace engine;

Hands::Hands(Engine& engine) : engine_(engine) {}

ScriptedInput& Hands::input()
{
    InputSystem& system = engine_.GetSystem<InputSystem>();
    if (ScriptedInput* scripted = system.scripted()) return *scripted;
    system.SetBackend(std::make_unique<ScriptedInput>());
    return *system.scripted();
}

void Hands::Hold(std::set<KeyCode> keys)
{
    ScriptedInput::FrameScript& next = input().Next();
    for (KeyCode key : held_)
        if (!keys.count(key)) next.KeyUp(key);
    for (KeyCode key : keys)
        if (!held_.count(key)) next.KeyDown(key);
    held_ = std::move(keys);
}

void Hands::Click(Vector2 at)
{
    Drag(std::nullopt);
    input().Click(at);
    pointer_ = at;
    clickFrame_ = engine_.time().frameCount;
}

bool Hands::busy() const { return engine_.time().frameCount - clickFrame_ < kClickFrames; }

void Hands::Drag(std::optional<Vector2> at)
{
    ScriptedInput::FrameScript& next = input().Next();
    if (!at) {
        if (pointerDown_) next.PointerUp(0, pointer_);
        pointerDown_ = false;
        return;
    }
    if (!pointerDown_) {
        next.PointerDown(0, *at);
        pointerDown_ = true;
    } else if (!(*at == pointer_)) {
        next.PointerMove(*at);
    }
    pointer_ = *at;
}

void Hands::Touch(std::optional<Vector2> at)
{
    ScriptedInput::FrameScript& next = input().Next();
    if (!at) {
        if (fingerDown_) next.Touch(0, TouchPhase::Ended, finger_);
        fingerDown_ = false;
        return;
    }
    if (!fingerDown_) {
        next.Touch(0, TouchPhase::Began, *at);
        fingerDown_ = true;
    } else if (!(*at == finger_)) {
        next.Touch(0, TouchPhase::Moved, *at);
    } else {
        next.Touch(0, TouchPhase::Stationary, *at);
    }
    finger_ = *at;
}

void Hands::Type(const std::string& text) { input().Next().Text(text); }

void Hands::Release()
{
    Hold({});
    Drag(std::nullopt);
    Touch(std::nullopt);
}

}  // namespace app::autoplay
