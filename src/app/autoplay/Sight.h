#pragma once
// What the built-in player can see of the game, as a person looking at the
// screen would: whether a button shows and takes a press at its place,
// where a thing is on screen, what the view's centre falls on.
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {
class Engine;
}

namespace app::autoplay {

class Sight {
public:
    explicit Sight(engine::Engine& engine) : engine_(engine) {}

    // The active object of that name, or null. Objects are looked up once by
    // name (the game's names are unique) and remembered while they live; a
    // name not found is looked for again a few frames later.
    engine::GameObject* Find(const std::string& name);
    bool Shows(const std::string& name) { return Find(name) != nullptr; }
    // The centre of a button that is up, takes presses and is not covered
    // by anything drawn over it; nullopt otherwise.
    static std::optional<engine::Vector2> Pressable(engine::GameObject* button);
    std::optional<engine::Vector2> Pressable(const std::string& name) { return Pressable(Find(name)); }
    // Why Pressable gave nothing, for a report.
    std::string WhyNotPressable(const std::string& name);
    // The middle of a thing in the world: its collider's, else its position.
    static engine::Vector3 AimPoint(engine::GameObject* go);
    // Whether the centre of the view lands on `target` (the inspector's look ray).
    static bool LookingAt(engine::GameObject* target);
    // A screen point on the right half with nothing of the interface under it.
    static std::optional<engine::Vector2> FreeLookPoint();
    // Where a point of the world shows on screen, if in front of the camera.
    static std::optional<engine::Vector2> OnScreen(engine::Vector3 world);

private:
    struct Entry {
        engine::Ref<engine::GameObject> object;
        long long lookAgainAt = 0;  // frame; for a name not found
    };
    engine::Engine& engine_;
    std::unordered_map<std::string, Entry> known_;
};

}  // namespace app::autoplay
