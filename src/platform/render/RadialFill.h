#pragma once
// The part of a rectangle a radially filled image shows, as a fan of
// triangles around the fill's centre: a corner (90°), an edge's middle
// (180°) or the centre (360°), swept from the origin's edge by the fill amount.
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Image.h"

namespace engine {

namespace RadialFill {

// The fan's centre first, then the outline points in sweep order; empty for nothing to show.
std::vector<Vector2> Fan(Rect rect, Image::FillMethod method, int origin, float amount, bool clockwise);

}  // namespace RadialFill
}  // namespace engine
