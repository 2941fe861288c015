#pragma once
// A game object's layer: read and written as an int, with every change
// counted program-wide, so a system that keeps answers depending on the
// layers (the physics' ray queries) tells with one comparison that none moved.
#include <cstdint>

namespace engine {

class ObjectLayer {
public:
    constexpr ObjectLayer(int value = 0) : value_(value) {}
    ObjectLayer(const ObjectLayer&) = default;
    ObjectLayer& operator=(const ObjectLayer& other) { return *this = other.value_; }
    ObjectLayer& operator=(int value)
    {
        if (value != value_) {
            value_ = value;
            ++changes_;
        }
        return *this;
    }
    constexpr operator int() const { return value_; }

    static std::uint64_t changes() { return changes_; }

private:
    int value_;
    static inline std::uint64_t changes_ = 0;
};

}  // namespace engine
