/*
 * Stores ground marks in a ring of section slots, where each section links by index to the one
 * before it. The index AddSection returns is fed back in as `previous` to continue a strip.
 */
#include "platform/core/GroundMarks.h"

#include <algorithm>

namespace engine {

int GroundMarks::AddSection(Vector3 position, Vector3 normal, float intensity, int previous)
{
    if (intensity <= 0.0f) return -1;
    // An index past the end, such as one kept from before Clear, starts a new strip.
    if (previous >= static_cast<int>(sections_.size())) previous = -1;
    Vector3 n = normal.normalized();
    if (n.sqrMagnitude() < 0.5f) n = Vector3::up();
    GroundMarkSection s;
    s.position = position + n * groundOffset;
    s.normal = n;
    s.intensity = std::min(intensity, 1.0f);
    if (previous >= 0) {
        const GroundMarkSection& p = sections_[previous];
        Vector3 along = s.position - p.position;
        // Returns before the ring or the version is touched.
        if (along.magnitude() < minDistance) return previous;
        s.left = Vector3::Cross(along, n).normalized() * (width * 0.5f);
        s.previous = previous;
        // The first section of a strip learns its direction from the second.
        if (p.previous < 0) sections_[previous].left = s.left;
    }
    int index = next_;
    if (index < static_cast<int>(sections_.size())) {
        // The slot is reused: whatever continued it starts a strip of its own now.
        for (GroundMarkSection& other : sections_)
            if (other.previous == index) other.previous = -1;
        sections_[index] = s;
    } else {
        sections_.push_back(s);
    }
    // When the continued section sat in the reused slot, the new one would link to itself.
    if (s.previous == index) sections_[index].previous = -1;
    next_ = (next_ + 1) % maxSections_;
    ++version_;
    return index;
}

void GroundMarks::Clear()
{
    sections_.clear();
    next_ = 0;
    ++version_;
}

void GroundMarks::set_maxSections(int n)
{
    // With a single slot, every section would overwrite its own predecessor.
    maxSections_ = std::max(n, 2);
    Clear();
}

}  // namespace engine
