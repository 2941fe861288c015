/*
 * Creates one scene object per joint of the first skin, carrying over the node's local placement
 * and hanging it under its parent joint.
 */
#include "platform/model/ModelRig.h"

#include <map>

#include "platform/core/GameObject.h"

namespace engine {

void ModelRig::Build(const ModelAsset& asset, Transform* parent)
{
    if (asset.skins.empty()) return;
    std::map<int, Transform*> made;
    // The skin lists parents before their children.
    for (int joint : asset.skins.front().joints) {
        const ModelNode& node = asset.nodes[static_cast<size_t>(joint)];
        // A joint whose parent node hasn't been made, such as the root, goes under the given
        // parent.
        auto up = made.find(node.parent);
        GameObject* go = GameObject::Create(node.name, up == made.end() ? parent : up->second);
        go->transform()->set_localPosition(node.position);
        go->transform()->set_localRotation(node.rotation);
        go->transform()->set_localScale(node.scale);
        made[joint] = go->transform();
    }
}

}  // namespace engine
