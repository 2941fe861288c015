#pragma once
// Keeps its object facing `target`.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class LookAt : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;

    void Update() override;
};
