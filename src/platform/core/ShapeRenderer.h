#pragma once
// Draws a primitive shape at its transform. Content sets the shape and the
// material; headless runs keep it as data.
#include "platform/core/Behaviour.h"
#include "platform/core/Material.h"
#include "platform/core/Vector3.h"

namespace engine {

enum class Shape { Box, Sphere, Cylinder, Capsule, Plane };

class ShapeRenderer final : public Behaviour {
public:
    Shape shape = Shape::Box;
    // Size of the shape before the transform's scale (box extents, or diameter/height).
    Vector3 size = Vector3::one();
    Vector3 center{};
    bool castShadows = true;

    // The material shared with other renderers; changing it changes every user.
    MaterialRef sharedMaterial = MakeMaterial("Default", Color::white());
    // This renderer's own copy, made on first use, as game code that recolours one object expects.
    MaterialRef material()
    {
        if (!ownsMaterial_) {
            sharedMaterial = std::make_shared<Material>(*sharedMaterial);
            ownsMaterial_ = true;
        }
        return sharedMaterial;
    }
    void set_sharedMaterial(MaterialRef m)
    {
        sharedMaterial = std::move(m);
        ownsMaterial_ = false;
    }

private:
    bool ownsMaterial_ = false;
};

}  // namespace engine
