#pragma once
// Fast type tests on components. Each component carries the number of its
// exact class; whether that class converts to another, and at which offset,
// is asked of dynamic_cast once per pair of classes and read from a table
// afterwards. (The runtime's own test compares class names and runs for every
// GetComponent, every UI node and every contact, every frame.) A class's
// layout is fixed, so one answer holds for all its objects.
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class ComponentClass {
public:
    static constexpr std::uint32_t kUnknownClass = 0;  // not made by AddComponent: ask the runtime

    template <class T>
    static std::uint32_t Of()
    {
        static const std::uint32_t id = Next();
        return id;
    }

    // The offset from a `from` object to its `to` part, kNone when it has
    // none, kUnasked before the first test.
    static constexpr std::int32_t kUnasked = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kNone = kUnasked + 1;
    static std::int32_t Offset(std::uint32_t from, std::uint32_t to)
    {
        if (from >= offsets_.size() || to >= offsets_[from].size()) return kUnasked;
        return offsets_[from][to];
    }
    static void Learn(std::uint32_t from, std::uint32_t to, std::int32_t offset);

private:
    static std::uint32_t Next();
    static inline std::vector<std::vector<std::int32_t>> offsets_;  // [from][to]
};

}  // namespace engine
