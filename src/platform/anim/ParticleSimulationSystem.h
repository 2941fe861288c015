#pragma once
// Steps every active particle system after Update.
#include <vector>

#include "platform/anim/LiveComponents.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class ParticleSystem;

class ParticleSimulationSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Particles;
    void Register(ParticleSystem* system) { systems_.Add(system); }
    void AfterUpdate() override;
    // Systems with particles to draw, in creation order.
    std::vector<ParticleSystem*> VisibleSystems();

private:
    LiveComponents<ParticleSystem> systems_;
};

}  // namespace engine
