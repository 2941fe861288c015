#include "platform/anim/ParticleSimulationSystem.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Time.h"

namespace engine {

void ParticleSimulationSystem::AfterUpdate()
{
    for (const Ref<ParticleSystem>& ref : systems_.Snapshot()) {
        ParticleSystem* ps = ref.get();
        if (!ps || !ps->isActiveAndEnabled()) continue;
        ps->Simulate(ps->useUnscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

std::vector<ParticleSystem*> ParticleSimulationSystem::VisibleSystems()
{
    std::vector<ParticleSystem*> out;
    for (const Ref<ParticleSystem>& ref : systems_.Snapshot())
        if (ref && ref->isActiveAndEnabled() && ref->particleCount() > 0) out.push_back(ref.get());
    return out;
}

}  // namespace engine
