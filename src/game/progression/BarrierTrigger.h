#pragma once
// The checkpoint's barrier trigger as the gameplay hub sees it: the stop
// collider at the entry barrier and the two barrier moves. The inspection
// layer's trigger component derives from it, so the hub opens the barriers
// without depending on that layer.
#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

class BarrierTrigger : public engine::Behaviour, public SingletonStorage<BarrierTrigger> {
public:
    // The barrier trigger created last.
    using SingletonStorage<BarrierTrigger>::instance;

    // Stop collider at the entry barrier, where the queue holds the first vehicle.
    engine::Ref<engine::Collider> PollCollider;

    // Shows the level instruction and opens or closes the entry barrier.
    virtual void PoolMove() = 0;
    // Opens or closes the exit barrier.
    virtual void PoolMove2() = 0;

protected:
    BarrierTrigger();
};
