#pragma once
// Draws one node of a model file at its object's transform: the node's mesh
// in its own colours, the painted parts in the material's colour, the lamps
// glowing in their own colour by `glow` plus the material's emission. A
// skinned node follows the joints found by name under `skeleton` (see
// ModelRig). Headless runs keep it as data.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/MaterialUser.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/model/ModelAsset.h"

namespace engine {

// The painted parts' colour is its material, shared like a shape renderer's.
class ModelRenderer final : public Behaviour, public MaterialUser {
public:
    ModelRenderer() : MaterialUser("Paint") {}

    // Loads the file through the engine's model library; an unknown node logs an error.
    void Set(const std::string& file, const std::string& nodeName);
    const std::string& file() const { return file_; }
    const std::string& node() const { return node_; }
    const ModelAsset* asset() const { return asset_.get(); }
    const std::shared_ptr<const ModelAsset>& sharedAsset() const { return asset_; }
    // The node's mesh, or null.
    const ModelMesh* mesh() const { return mesh_; }

    float glow = 1.0f;
    bool castShadows = true;

    // Where the joints of a skinned node live (their names are the file's node names).
    Ref<Transform> skeleton;
    bool skinned() const;
    // The skin's joints found under the skeleton, in the skin's order; empty ones where a joint is missing.
    const std::vector<Ref<Transform>>& Joints();
    const ModelSkin* skin() const;

private:
    std::string file_;
    std::string node_;
    std::shared_ptr<const ModelAsset> asset_;
    const ModelMesh* mesh_ = nullptr;
    int skin_ = -1;
    std::vector<Ref<Transform>> joints_;
    bool jointsFound_ = false;
};

}  // namespace engine
