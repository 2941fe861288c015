#pragma once
// Switches on a level's environment objects when its own object is switched on.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class EnvironmentEnabler : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> env;

    void OnEnable() override;
};
