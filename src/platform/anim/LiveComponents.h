#pragma once
// The components of one kind that a module drives each frame, in creation
// order. Entries are references, so a destroyed component simply drops out.
#include <cstddef>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

template <class T>
class LiveComponents {
public:
    void Add(T* component) { items_.push_back(Ref<T>(component)); }

    // Calls `fn` on each live entry. Callbacks may add or destroy components,
    // or walk the list again: entries added meanwhile wait for the next walk,
    // destroyed ones are skipped, and dead entries are only swept between walks.
    template <class Fn>
    void ForEach(Fn&& fn)
    {
        if (walking_ == 0) std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        const std::size_t count = items_.size();
        struct Walk {
            int& depth;
            explicit Walk(int& d) : depth(d) { ++depth; }
            ~Walk() { --depth; }
        } walk(walking_);
        for (std::size_t i = 0; i < count; ++i)
            if (T* component = items_[i].get()) fn(*component);
    }

private:
    std::vector<Ref<T>> items_;
    int walking_ = 0;
};

}  // namespace engine
