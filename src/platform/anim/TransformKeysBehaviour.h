#pragma once
// The playing side of a transform-keys clip: samples the keyed pose at the
// clip's local time.
#include <vector>

#include "platform/anim/PlayableBehaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

// A pose of the bound transform (local position and rotation) at a time of the clip.
struct TransformKey {
    double time = 0.0;
    Vector3 position;
    Quaternion rotation;
};

class TransformKeysBehaviour : public PlayableBehaviour {
public:
    std::vector<TransformKey> keys;  // in time order

    // Straight-line position and spherical rotation between keys, held
    // outside them. False without keys.
    bool Sample(double time, Vector3& position, Quaternion& rotation) const;
};

}  // namespace engine
