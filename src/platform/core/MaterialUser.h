#pragma once
// The material of a renderer: shared with other renderers (changing it
// changes every user) until game code asks for this renderer's own copy,
// made on first use, as code that recolours one object expects.
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Material.h"

namespace engine {

class MaterialUser {
public:
    explicit MaterialUser(std::string defaultName) : sharedMaterial(MakeMaterial(std::move(defaultName), Color::white()))
    {
    }

    MaterialRef sharedMaterial;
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
