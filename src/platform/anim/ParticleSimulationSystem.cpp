/*
 * Steps and lists the registered particle systems by walking one shared live list, passing over
 * those that are disabled or inactive.
 */
#include "platform/anim/ParticleSimulationSystem.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Time.h"

namespace engine {

void ParticleSimulationSystem::AfterUpdate()
{
    systems_.ForEach([](ParticleSystem& ps) {
        if (ps.isActiveAndEnabled()) ps.Simulate(ps.useUnscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
    });
}

std::vector<ParticleSystem*> ParticleSimulationSystem::VisibleSystems()
{
    std::vector<ParticleSystem*> out;
    systems_.ForEach([&out](ParticleSystem& ps) {
        if (ps.isActiveAndEnabled() && ps.particleCount() > 0) out.push_back(&ps);
    });
    // The pointers own nothing, so a caller must not use one after its system is destroyed.
    return out;
}

}  // namespace engine
