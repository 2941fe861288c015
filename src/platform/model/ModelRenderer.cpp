/*
 * Looks up a model node by name and hands out its mesh, skin and joint transforms. Set must come
 * first: it fetches the asset from the library and resets the joint list, which Joints then fills
 * on its first call with a skeleton present.
 */
#include "platform/model/ModelRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/model/ModelLibrary.h"

namespace engine {

void ModelRenderer::Set(const std::string& file, const std::string& nodeName)
{
    file_ = file;
    node_ = nodeName;
    asset_ = Engine::current().GetSystem<ModelLibrary>().Get(file);
    mesh_ = nullptr;
    skin_ = -1;
    joints_.clear();
    jointsFound_ = false;
    if (!asset_) return;
    const int index = asset_->FindNode(nodeName);
    if (index < 0) {
        Debug::LogError("Model " + file + " has no node " + nodeName);
        return;
    }
    mesh_ = asset_->MeshOf(nodeName);
    skin_ = asset_->nodes[static_cast<size_t>(index)].skin;
}

bool ModelRenderer::skinned() const { return skin() != nullptr; }

const ModelSkin* ModelRenderer::skin() const
{
    if (!asset_ || skin_ < 0 || skin_ >= static_cast<int>(asset_->skins.size())) return nullptr;
    return &asset_->skins[static_cast<size_t>(skin_)];
}

const std::vector<Ref<Transform>>& ModelRenderer::Joints()
{
    // Without a skeleton nothing is marked as found, so a later call tries again; once searched,
    // the list stays until the next Set.
    if (jointsFound_ || !skeleton) return joints_;
    jointsFound_ = true;
    if (const ModelSkin* s = skin())
        for (int joint : s->joints) joints_.emplace_back(skeleton->Find(asset_->PathOf(joint)));
    return joints_;
}

}  // namespace engine
