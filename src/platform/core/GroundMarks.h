#pragma once
// Marks laid on the ground as connected strips (tyre tracks): game code adds
// sections where a wheel slips, the window draws each section joined to the
// one before it. Data only; the oldest sections make room for new ones.
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace engine {

struct GroundMarkSection {
    Vector3 position;         // on the ground, world space
    Vector3 normal = Vector3::up();
    Vector3 left;             // half the strip's width, across the direction of travel
    float intensity = 1.0f;   // 0..1: how dark the mark is
    int previous = -1;        // the section this one continues, -1 for the start of a strip
};

class GroundMarks final : public Behaviour {
public:
    Color color{0.08f, 0.08f, 0.08f, 1.0f};
    float width = 0.3f;          // metres
    float groundOffset = 0.02f;  // lifted above the ground so it never flickers into it
    float minDistance = 0.1f;    // a section closer than this to its predecessor is skipped

    // Adds a section continuing `previous` (-1 starts a strip) and returns its
    // index, to pass as `previous` next time. Returns `previous` unchanged when
    // the new point is too close to it, and -1 for an intensity of 0 or less.
    int AddSection(Vector3 position, Vector3 normal, float intensity, int previous);
    void Clear();

    int maxSections() const { return maxSections_; }
    void set_maxSections(int n);
    // Slots in ring order; a reused slot no longer continues the strip it was part of.
    const std::vector<GroundMarkSection>& sections() const { return sections_; }
    // Changes whenever a section is added or the marks are cleared.
    std::uint64_t version() const { return version_; }

private:
    std::vector<GroundMarkSection> sections_;
    int next_ = 0;
    int maxSections_ = 2048;
    std::uint64_t version_ = 0;
};

}  // namespace engine
