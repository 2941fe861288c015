#pragma once
// Draws a primitive shape at its transform. Content sets the shape and the
// material; headless runs keep it as data.
#include "platform/core/Behaviour.h"
#include "platform/core/MaterialUser.h"
#include "platform/core/Vector3.h"

namespace engine {

enum class Shape { Box, Sphere, Cylinder, Capsule, Plane };

class ShapeRenderer final : public Behaviour, public MaterialUser {
public:
    ShapeRenderer() : MaterialUser("Default") {}

    Shape shape = Shape::Box;
    // Size of the shape before the transform's scale (box extents, or diameter/height).
    Vector3 size = Vector3::one();
    Vector3 center{};
    bool castShadows = true;
};

}  // namespace engine
