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

    // The offsets from objects of each class (by number) to their `To` part,
    // kNone for a class without one, kUnasked before the first test. One row
    // per target class: a test reads the row of the class it asks for, which
    // stays in the cache while a walk asks the same of many components.
    static constexpr std::int32_t kUnasked = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kNone = kUnasked + 1;
    template <class To>
    static std::vector<std::int32_t>& OffsetsTo()
    {
        return Row<To>::byClass;
    }
    static void Learn(std::vector<std::int32_t>& row, std::uint32_t from, std::int32_t offset);

private:
    static std::uint32_t Next();
    template <class To>
    struct Row {
        static inline std::vector<std::int32_t> byClass;
    };
};

}  // namespace engine
