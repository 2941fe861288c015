#pragma once
// Sits on a load box: once the box is put down to be opened (what is inside
// starts taking the hand's ray), the lid swings back on its hinge, so what
// is inside shows.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/physics/BoxCollider.h"

namespace content {

class OpenLid final : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> inside;
    engine::Ref<engine::TweenAnimation> swing;

    void Update() override;
    // Whether the lid has swung open (or is swinging).
    bool opened() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace content
