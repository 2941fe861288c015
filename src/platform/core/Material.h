#pragma once
// Surface description the renderer draws with. Sky materials use the three
// gradient colours; other materials use `color` (and `emission` if set).
#include <memory>
#include <string>

#include "platform/core/Color.h"

namespace engine {

struct Material {
    std::string name;
    Color color = Color::white();
    Color emission = Color::clear();
    // Sky gradient, top to bottom.
    Color skyTop{0.35f, 0.55f, 0.9f, 1.0f};
    Color skyHorizon{0.75f, 0.85f, 0.95f, 1.0f};
    Color skyBottom{0.4f, 0.4f, 0.4f, 1.0f};
    // A simple generated pattern: 0 = none, else the number of checker squares per side.
    int checker = 0;
    Color checkerColor = Color::black();
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(std::string name, Color color)
{
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    return m;
}

}  // namespace engine
