#pragma once
// A box collider: `size` is the full edge length on each local axis.
#include "platform/physics/BoxShapedCollider.h"

namespace engine {

class BoxCollider final : public BoxShapedCollider {};

}  // namespace engine
