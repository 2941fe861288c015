#pragma once
// One drawn copy of a unit mesh as the shape shader reads it: per-instance
// vertex attributes, tightly packed floats.
#include <cmath>

#include "platform/core/Vector3.h"

namespace engine {

struct ShapeInstance {
    float model[16];     // column-major: unit mesh to world
    float normal[9];     // column-major 3×3: normals to world (inverse transpose of the model's)
    float color[4];
    float emission[4];   // rgb; w: checker squares per side (0: plain)
    float checker[4];    // the checker's second colour

    Vector3 centre() const { return {model[12], model[13], model[14]}; }
    // How far the unit mesh reaches from the centre: at most half the sum of its scaled sides.
    float reach() const
    {
        return 0.5f * (std::sqrt(model[0] * model[0] + model[1] * model[1] + model[2] * model[2]) +
                       std::sqrt(model[4] * model[4] + model[5] * model[5] + model[6] * model[6]) +
                       std::sqrt(model[8] * model[8] + model[9] * model[9] + model[10] * model[10]));
    }
};

}  // namespace engine
