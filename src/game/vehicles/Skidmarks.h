#pragma once
// The receiver of the car's skid marks, on the scene object named
// "Skidmarks": each call lays one segment of a strip on the ground. The
// segments live in the GroundMarks component of the same object, which the
// window draws; `segments()` reads them (position, normal, intensity and the
// segment each one continues).
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GroundMarks.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class Skidmarks : public engine::Behaviour {
public:
    // Where the segments are kept; the one on this object, added when missing.
    engine::Ref<engine::GroundMarks> marks;

    void Awake() override;

    // Lays a segment continuing `lastIndex` (-1 starts a new strip) and
    // returns its index for the next call. A point too close to the segment
    // it continues is not laid again: the index of that segment comes back.
    int AddSkidMark(engine::Vector3 position, engine::Vector3 normal, float intensity, int lastIndex);

    // Every segment laid so far, by index; empty before the first.
    const std::vector<engine::GroundMarkSection>& segments() const;

private:
    engine::GroundMarks* Marks();
};
