#pragma once
// Carries the ad network's callbacks from its own thread to the controller
// on the main thread: a posted call runs in the dispatcher's next drain, and
// only while the controller is still alive.
#include <functional>
#include <memory>

#include "platform/core/Ref.h"

namespace engine {
class DispatchQueue;
}

class AdController;

class AdCallbackBridge {
public:
    // Main thread.
    explicit AdCallbackBridge(AdController& controller);

    // Any thread.
    void Post(std::function<void(AdController&)> call) const;

    // A callback for an ad object's event that posts `handler` with copies of
    // the event's arguments.
    template <class... Args, class Handler>
    std::function<void(const Args&...)> Relay(Handler handler) const
    {
        return [bridge = *this, handler = std::move(handler)](const Args&... args) {
            bridge.Post([handler, args...](AdController& controller) { handler(controller, args...); });
        };
    }

private:
    std::shared_ptr<engine::DispatchQueue> queue_;
    engine::Ref<AdController> controller_;
};
