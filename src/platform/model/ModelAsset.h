#pragma once
// A model file's content in the engine's own axes: its nodes (names, rest
// placement, parent), their meshes as flat-shaded coloured triangles, the
// skeleton a skinned mesh follows and the animation clips it carries.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

// How a vertex takes its colour: as authored, times the renderer's paint, or glowing.
enum class ModelSurface : std::uint8_t { Flat = 0, Paint = 1, Glow = 2 };

struct ModelVertex {
    Vector3 position;
    Vector3 normal;
    Color color;
    float surface = 0.0f;  // a ModelSurface
    float joint = 0.0f;    // index into the skin's joints; each vertex follows one joint
};

struct ModelMesh {
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    Vector3 boundsMin, boundsMax;
    int triangles() const { return static_cast<int>(indices.size() / 3); }
};

struct ModelSkin {
    // The most joints a skin may have: the skinning shader's matrix array.
    static constexpr int kMaxJoints = 32;
    std::vector<int> joints;                         // node indices
    std::vector<std::array<float, 16>> inverseBind;  // column-major, per joint
};

struct ModelNode {
    std::string name;
    int parent = -1;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
    int mesh = -1;
    int skin = -1;
};

class ModelAsset {
public:
    std::string name;  // the file's name
    std::vector<ModelNode> nodes;
    std::vector<ModelMesh> meshes;
    std::vector<ModelSkin> skins;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    // -1 when there is no node of that name.
    int FindNode(const std::string& nodeName) const;
    // The node's mesh, or null.
    const ModelMesh* MeshOf(const std::string& nodeName) const;
    std::shared_ptr<const AnimationClip> Clip(const std::string& clipName) const;
    // Names from the top of the node's tree down to it, joined with '/'.
    std::string PathOf(int node) const;
    int triangles() const;
};

}  // namespace engine
