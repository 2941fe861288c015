#pragma once
// What the built-in player can see of the game, as a person looking at the
// screen would: whether a button shows and takes a press at its place,
// where a thing is on screen, what the view's centre falls on.
#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace app::autoplay {

class Sight {
public:
    // The active object of that name, or null.
    static engine::GameObject* Find(const std::string& name);
    static bool Shows(const std::string& name);
    // The centre of a button that is up, takes presses and is not covered
    // by anything drawn over it; nullopt otherwise.
    static std::optional<engine::Vector2> Pressable(engine::GameObject* button);
    static std::optional<engine::Vector2> Pressable(const std::string& name);
    // Why Pressable gave nothing, for a report.
    static std::string WhyNotPressable(const std::string& name);
    // The middle of a thing in the world: its collider's, else its position.
    static engine::Vector3 AimPoint(engine::GameObject* go);
    // Whether the centre of the view lands on `target` (the inspector's look ray).
    static bool LookingAt(engine::GameObject* target);
    // A screen point on the right half with nothing of the interface under it.
    static std::optional<engine::Vector2> FreeLookPoint();
    // Where a point of the world shows on screen, if in front of the camera.
    static std::optional<engine::Vector2> OnScreen(engine::Vector3 world);
};

}  // namespace app::autoplay
