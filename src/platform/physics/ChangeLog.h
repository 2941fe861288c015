#pragma once
// Where the colliders changed, as ray queries see them: each change of the
// world's version with the box it happened in (a collider's bounds before or
// after a move, where one came or went), or a change everywhere. A caller that keeps
// the answer to a ray asks whether anything changed along that ray since the
// version it was answered under, instead of casting it again.
//
// Only a log someone reads is kept: while nobody asks, every change counts
// as one everywhere, and the first question starts the log afresh.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/physics/ShapeGeometry.h"

namespace engine {

class ChangeLog {
public:
    // Changes held at most; when full, the older half is forgotten (counting
    // as a change everywhere for a question from before it), or the whole
    // log when no question came while it filled.
    static constexpr std::size_t kCapacity = 1024;

    std::uint64_t version() const { return version_; }
    // A change inside `where`; the version moves on.
    void Changed(const WorldShape& where);
    // A change anything may see.
    void ChangedEverywhere();
    // Whether something changed after version `since` and up to version
    // `until` that a ray from `origin` along the unit `direction` may meet within `length`.
    bool ChangedAlong(std::uint64_t since, std::uint64_t until, Vector3 origin, Vector3 direction, float length);

private:
    struct Entry {
        std::uint64_t version;
        Vector3 min, max;  // grown by a margin for rounding
    };
    std::uint64_t version_ = Next();
    std::uint64_t everywhere_ = version_;  // the log holds every change after this version
    bool keeping_ = false;
    bool asked_ = false;  // since the log last filled
    std::vector<Entry> entries_;
    // Versions come from one count for the whole program, so two worlds never
    // hand out the same one.
    static std::uint64_t Next();
};

}  // namespace engine
