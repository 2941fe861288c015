#pragma once
// A collider for a model, approximated by the model's bounds: a box of `size`
// around `center` in the object's local space (content sets both from the mesh).
#include "platform/physics/BoxShapedCollider.h"

namespace engine {

class MeshCollider final : public BoxShapedCollider {};

}  // namespace engine
