#pragma once
// Runs the camera brains after LateUpdate, once every component has moved
// for the frame.
#include "platform/core/EngineSystem.h"

namespace engine {

class CameraSystem final : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Camera;
    void AfterLateUpdate() override;
    long long NextActivationOrder() { return ++activations_; }

private:
    long long activations_ = 0;
};

}  // namespace engine
