#pragma once
// The components of one kind that a module drives each frame, in creation
// order. Entries are references, so a destroyed component simply drops out.
#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

template <class T>
class LiveComponents {
public:
    void Add(T* component) { items_.push_back(Ref<T>(component)); }

    // The live entries now; callbacks run while walking them may add or
    // destroy components without disturbing the walk.
    std::vector<Ref<T>> Snapshot()
    {
        items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Ref<T>& r) { return !r; }), items_.end());
        return items_;
    }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
