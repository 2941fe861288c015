#pragma once
// The named axes of the input system. Three sources feed an axis:
//  - keys: a negative and a positive key pair, smoothed like a stick moves
//    (towards the pressed side at `sensitivity` per second, back to rest at
//    `gravity`, through 0 at once when reversed); raw reads -1, 0 or 1;
//  - pointer motion: the pointer's movement in the frame in pixels times
//    `pointerScale` ("Mouse X", "Mouse Y");
//  - feeds: values other code sets for the current frame (on-screen controls).
// A fed value stands in for the pointer's motion; keys still count, and the
// source of larger magnitude wins.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"

namespace engine {

struct KeyAxis {
    std::string name;
    KeyCode negative = KeyCode::None, positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None, altPositive = KeyCode::None;
    float gravity = 3.0f;
    float sensitivity = 3.0f;
    bool snap = true;
    float value = 0.0f;     // smoothed
    float rawValue = 0.0f;  // -1, 0 or 1
};

class InputAxes {
public:
    InputAxes();

    // Advances the key axes by `dt` with the keys' held state and takes the
    // pointer's motion of the frame.
    template <class Held>
    void Sample(const Held& held, Vector2 pointerDelta, float dt)
    {
        for (KeyAxis& a : keyAxes_) {
            float pos = (held(a.positive) || held(a.altPositive)) ? 1.0f : 0.0f;
            float neg = (held(a.negative) || held(a.altNegative)) ? 1.0f : 0.0f;
            Step(a, pos - neg, dt);
        }
        pointerDelta_ = pointerDelta;
    }

    // Feeds last for one frame: cleared before the next frame's are made.
    void Feed(const std::string& name, float value);
    void ClearFeeds() { ++feedRound_; }
    // Nullopt for a name no source knows.
    std::optional<float> Get(const std::string& name, bool raw) const;

    // The key axis of that name, for tuning its smoothing; null when none.
    KeyAxis* FindKeyAxis(const std::string& name);

    float pointerScale() const { return pointerScale_; }
    void set_pointerScale(float scale) { pointerScale_ = scale; }

private:
    static void Step(KeyAxis& axis, float target, float dt);
    std::optional<float> PointerValue(const std::string& name) const;

    std::vector<KeyAxis> keyAxes_;
    Vector2 pointerDelta_;
    float pointerScale_ = 0.1f;
    // Every axis ever fed, with its last value and the round that fed it: a
    // feed counts only in its own round, and the entries outlive their rounds
    // so a frame's feeds make no allocation.
    struct Fed {
        float value = 0.0f;
        std::uint64_t round = 0;
    };
    std::unordered_map<std::string, Fed> fed_;
    std::uint64_t feedRound_ = 1;
};

}  // namespace engine
