#pragma once
// One drawn copy of a unit mesh as the shape shader reads it: per-instance
// vertex attributes, tightly packed floats.
namespace engine {

struct ShapeInstance {
    float model[16];     // column-major: unit mesh to world
    float normal[9];     // column-major 3×3: normals to world (inverse transpose of the model's)
    float color[4];
    float emission[4];   // rgb; w: checker squares per side (0: plain)
    float checker[4];    // the checker's second colour
};

}  // namespace engine
