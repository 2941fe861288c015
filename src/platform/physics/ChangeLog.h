#pragma once
// Where the colliders changed, as ray queries see them: each change of the
// world's version with the box it happened in (a collider's bounds before or
// after a move, where one came or went), or a change everywhere. A caller
// that keeps the answer to a ray asks whether anything changed along that ray
// since the version it was answered under, instead of casting it again.
#include <cstdint>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/physics/Bounds.h"

namespace engine {

class ChangeLog {
public:
    // Changes kept before the log gives up and counts as a change everywhere:
    // far more than a scene's colliders move in a step.
    static constexpr std::size_t kCapacity = 1024;

    std::uint64_t version() const { return version_; }
    // A change inside `where`; the version moves on.
    void Changed(const Bounds& where);
    // A change anything may see.
    void ChangedEverywhere();
    // Whether something changed after version `since` and up to version
    // `until` that a ray from `origin` along the unit `direction` may meet within `length`.
    bool ChangedAlong(std::uint64_t since, std::uint64_t until, Vector3 origin, Vector3 direction, float length) const;

private:
    struct Entry {
        std::uint64_t version;
        Vector3 min, max;
    };
    std::uint64_t version_ = Next();
    std::uint64_t everywhere_ = version_;  // the latest change everywhere: the log starts after it
    std::vector<Entry> entries_;
    // Versions come from one count for the whole program, so two worlds never
    // hand out the same one.
    static std::uint64_t Next();
};

}  // namespace engine
