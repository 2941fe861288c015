#pragma once
// Draws the scene's model renderers in the scene's light (SceneShading):
// static nodes as one instanced draw per mesh, skinned ones one draw each
// with their joints' matrices, the skinning done on the GPU; what lies
// wholly out of the camera's view is left out. What casts
// shadows goes into the sun's shadow map first. Meshes go to the GPU on
// first sight and stay while their file is loaded.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/model/ModelRenderer.h"
#include "platform/render/CameraView.h"
#include "platform/render/GpuModelMesh.h"
#include "platform/render/LitShader.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/Shader.h"
#include "platform/render/ShadowMap.h"

namespace engine {

struct ModelStats {
    int renderers = 0;
    int drawCalls = 0;
    int triangles = 0;
};

class ModelPass {
public:
    // Null with the reason when a shader does not build.
    static std::unique_ptr<ModelPass> Create(std::string* error);
    // Gathers this frame's model renderers; the draws below use what it found.
    void Collect();
    // Picks the casters the shadow map covers and lists them with it, each in its layer.
    void CollectShadows(ShadowMap& shadow);
    // What CollectShadows picked for `layer`, into the shadow map, which is drawing that layer.
    void DrawShadows(const ShadowMap& shadow, ShadowLayer layer);
    // `shadow` null: nothing is in shadow.
    void Draw(const CameraView& view, const SceneLighting& lighting, const ShadowMap* shadow);
    const ModelStats& stats() const { return stats_; }
    // The renderers' meshes in one colour, shifted by `offset` (clip space):
    // the outline's silhouettes; depth, stencil and blending are the caller's.
    void DrawSilhouettes(const std::vector<ModelRenderer*>& renderers, const CameraView& view, float offsetX, float offsetY,
                         Color color);

private:
    struct Shaders {
        std::unique_ptr<Shader> still, skinned;
    };
    struct LitShaders {
        std::unique_ptr<LitShader> still, skinned;
    };
    struct Still {
        std::shared_ptr<const ModelAsset> asset;
        std::vector<ModelInstance> instances;
        std::vector<Vector3> centres;  // of the instances' bounds, with their reach
        std::vector<float> reaches;
        std::vector<bool> casts;
        std::array<std::vector<ModelInstance>, kShadowLayers> shadowed;  // the casters the shadow map covers, per layer
    };
    struct Skinned {
        std::shared_ptr<const ModelAsset> asset;
        const ModelMesh* mesh;
        std::vector<float> joints;  // column-major matrices, joint space to world
        float paint[4];
        float emission[4];
        bool castShadows;
        Vector3 centre;
    };

    ModelPass(LitShaders lit, Shaders depth, Shaders flat)
        : lit_(std::move(lit)), depth_(std::move(depth)), flat_(std::move(flat))
    {
    }
    // A skinned renderer's joints as they stand; nothing when it has none.
    static std::optional<Skinned> Pose(ModelRenderer& renderer);
    GpuModelMesh& Gpu(const std::shared_ptr<const ModelAsset>& asset, const ModelMesh& mesh);
    void DrawSkinned(Shader& shader, const Skinned& body);

    LitShaders lit_;
    Shaders depth_;
    Shaders flat_;
    // The files are held so a mesh's address stays its own.
    std::vector<std::shared_ptr<const ModelAsset>> held_;
    std::map<const ModelMesh*, std::unique_ptr<GpuModelMesh>> meshes_;
    std::map<const ModelMesh*, Still> still_;
    std::vector<Skinned> skinned_;
    std::array<std::vector<const Skinned*>, kShadowLayers> shadowedBodies_;
    ModelStats stats_;
};

}  // namespace engine
