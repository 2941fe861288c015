#pragma once
// A class-wide event of the ad controller: an ordered list of callbacks of
// one delegate type. Subscribing twice calls twice; removing a token takes one
// subscription. Subscribing and removing swap the list under a lock, so any
// thread may do them; firing happens on the main thread and calls the list as
// it was when fired.
#include <functional>
#include <mutex>

#include "platform/core/Event.h"

template <class Delegate>
class AdEvent;

template <class... Args>
class AdEvent<std::function<void(Args...)>> {
public:
    using Delegate = std::function<void(Args...)>;

    AdEvent() = default;
    // A copy holds the subscriptions the original held when copied.
    AdEvent(const AdEvent& other) : list_(other.Snapshot()) {}
    AdEvent& operator=(const AdEvent& other)
    {
        if (this == &other) return *this;
        engine::DelegateList<Args...> copy = other.Snapshot();
        std::lock_guard lock(mutex_);
        list_ = std::move(copy);
        return *this;
    }

    engine::DelegateToken Add(Delegate callback)
    {
        std::lock_guard lock(mutex_);
        return list_.Add(std::move(callback));
    }
    bool Remove(engine::DelegateToken token)
    {
        std::lock_guard lock(mutex_);
        return list_.Remove(token);
    }
    void Clear()
    {
        std::lock_guard lock(mutex_);
        list_.Clear();
    }
    int count() const
    {
        std::lock_guard lock(mutex_);
        return list_.count();
    }
    void Invoke(Args... args) const { Snapshot().Invoke(args...); }

private:
    engine::DelegateList<Args...> Snapshot() const
    {
        std::lock_guard lock(mutex_);
        return list_;
    }

    mutable std::mutex mutex_;
    engine::DelegateList<Args...> list_;
};
