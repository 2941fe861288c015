#pragma once
// Sits on a vehicle that may hide a weapon: once the officer takes a find
// (it goes from where it showed), the officer holds it in view, low on the
// right, until the vehicle's part of the level is over.
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace content {

class HeldFind final : public engine::Behaviour {
public:
    // Where the find is held, in the eye's frame.
    static constexpr engine::Vector3 kInHand{0.24f, -0.2f, 0.7f};

    // A HeldFind on `vehicle` watching `finds`, holding a weapon under `eye`.
    static HeldFind* Add(engine::GameObject* vehicle, const std::vector<engine::GameObject*>& finds, engine::Camera* eye);

    std::vector<engine::Ref<engine::GameObject>> finds;
    engine::Ref<engine::GameObject> held;

    void Update() override;
    void OnDisable() override;

private:
    // Which finds have shown: a find that never showed was not taken.
    std::vector<bool> shown_;
};

}  // namespace content
