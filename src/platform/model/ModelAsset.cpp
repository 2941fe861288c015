/*
 * Looks up nodes, meshes and clips by name with linear searches in which the first match wins, and
 * derives node paths and the triangle total.
 */
#include "platform/model/ModelAsset.h"

namespace engine {

int ModelAsset::FindNode(const std::string& nodeName) const
{
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == nodeName) return static_cast<int>(i);
    return -1;
}

const ModelMesh* ModelAsset::MeshOf(const std::string& nodeName) const
{
    const int node = FindNode(nodeName);
    if (node < 0) return nullptr;
    const int mesh = nodes[static_cast<size_t>(node)].mesh;
    // The result points into `meshes`, so it must not outlive the asset or a change to that
    // vector.
    return mesh >= 0 && mesh < static_cast<int>(meshes.size()) ? &meshes[static_cast<size_t>(mesh)] : nullptr;
}

std::shared_ptr<const AnimationClip> ModelAsset::Clip(const std::string& clipName) const
{
    for (const auto& clip : clips)
        if (clip->name() == clipName) return clip;
    return nullptr;
}

std::string ModelAsset::PathOf(int node) const
{
    std::string path;
    // Climbs from the node to its top, putting each name in front: Hand, Arm/Hand, Body/Arm/Hand.
    // An index out of range gives an empty path.
    for (int n = node; n >= 0 && n < static_cast<int>(nodes.size()); n = nodes[static_cast<size_t>(n)].parent)
        path = path.empty() ? nodes[static_cast<size_t>(n)].name : nodes[static_cast<size_t>(n)].name + "/" + path;
    return path;
}

int ModelAsset::triangles() const
{
    int sum = 0;
    for (const ModelMesh& mesh : meshes) sum += mesh.triangles();
    return sum;
}

}  // namespace engine
