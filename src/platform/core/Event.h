#pragma once
// Scene events and class-wide delegate lists.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of callbacks bound by scene builders; raising an empty
// event does nothing.
template <class... Args>
class SceneEvent {
public:
    using Callback = std::function<void(Args...)>;
    void AddListener(Callback cb) { listeners_.push_back(std::move(cb)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(listeners_.size()); }
    bool empty() const { return listeners_.empty(); }
    void Invoke(Args... args) const
    {
        // A listener may rebind the event; call the list as it was when raised.
        auto snapshot = listeners_;
        for (auto& cb : snapshot)
            if (cb) cb(args...);
    }

private:
    std::vector<Callback> listeners_;
};

// Subscription handle of a DelegateList; removal takes exactly one entry.
struct DelegateToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const DelegateToken&) const = default;
};

// A class-wide multicast delegate: subscribing twice calls twice, and one
// removal removes one subscription.
template <class... Args>
class DelegateList {
public:
    using Callback = std::function<void(Args...)>;
    DelegateToken Add(Callback cb)
    {
        DelegateToken t{++nextId_};
        entries_.push_back({t, std::move(cb)});
        return t;
    }
    bool Remove(DelegateToken t)
    {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->token == t) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    int count() const { return static_cast<int>(entries_.size()); }
    void Invoke(Args... args) const
    {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e.cb) e.cb(args...);
    }

private:
    struct Entry {
        DelegateToken token;
        Callback cb;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
};

}  // namespace engine
