#pragma once
// The joints of a skinned model as objects of the scene, so the animator can
// pose them like any transform: each joint of the file's skin becomes an
// empty object at its rest placement, under its parent joint, the top ones
// under `parent`.
#include "platform/core/Transform.h"
#include "platform/model/ModelAsset.h"

namespace engine {

class ModelRig {
public:
    // Builds the joints of the skin of the model's first skinned node under `parent`.
    static void Build(const ModelAsset& asset, Transform* parent);
};

}  // namespace engine
