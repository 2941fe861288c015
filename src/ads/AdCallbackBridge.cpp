#include "ads/AdCallbackBridge.h"

#include "ads/AdController.h"
#include "platform/core/Engine.h"
#include "platform/services/MainThreadDispatcher.h"

using namespace engine;

AdCallbackBridge::AdCallbackBridge(AdController& controller)
    : queue_(Engine::current().GetSystem<MainThreadDispatcher>().queue()), controller_(&controller)
{
}

void AdCallbackBridge::Post(std::function<void(AdController&)> call) const
{
    // The reference is read on the main thread only, when the call runs.
    queue_->Post([controller = controller_, call = std::move(call)] {
        if (AdController* c = controller.get()) call(*c);
    });
}
