#pragma once
// The event of a widget (click, value changed, end of editing): listeners are
// called in the order added; each AddListener returns a token, and removing a
// token takes exactly that one listener, so a handler added twice runs twice.
#include <functional>
#include <utility>

#include "platform/core/Event.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Callback = std::function<void(Args...)>;

    DelegateToken AddListener(Callback cb) { return listeners_.Add(std::move(cb)); }
    bool RemoveListener(DelegateToken token) { return listeners_.Remove(token); }
    void RemoveAllListeners() { listeners_.Clear(); }
    int listenerCount() const { return listeners_.count(); }
    // Listeners added or removed by a listener take effect from the next Invoke.
    void Invoke(Args... args) const { listeners_.Invoke(args...); }

private:
    DelegateList<Args...> listeners_;
};

}  // namespace engine
