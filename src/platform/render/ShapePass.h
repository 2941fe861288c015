#pragma once
// Draws the collected shapes in the scene's light (SceneShading), with the
// materials' checker and emission. Opaque shapes first, one instanced draw
// per mesh; then the see-through ones far to near with blending. Shapes
// wholly out of the camera's view are left out. The shapes that cast
// shadows also go into the sun's shadow map, before either.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/CameraView.h"
#include "platform/render/LitShader.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/Shader.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/ShapeCollector.h"

namespace engine {

class ShapePass {
public:
    // Null with the reason when the shader does not build.
    static std::unique_ptr<ShapePass> Create(MeshLibrary& meshes, std::string* error);
    // Picks the casters the shadow map covers and lists them with it, each in its layer.
    void CollectShadows(const CollectedShapes& shapes, ShadowMap& shadow);
    // What CollectShadows picked for `layer`, into the shadow map, which is drawing that layer.
    void DrawShadows(const ShadowMap& shadow, ShadowLayer layer);
    // `shadow` null: nothing is in shadow.
    void DrawOpaque(const CollectedShapes& shapes, const CameraView& view, const SceneLighting& lighting,
                    const ShadowMap* shadow);
    void DrawTransparent(const CollectedShapes& shapes, const CameraView& view, const SceneLighting& lighting,
                         const ShadowMap* shadow);

    // The vertex stage every pass over the unit meshes shares (instance layout of ShapeInstance).
    static const char* VertexSource();

private:
    // The lit program for `lamps`, in use, its view set.
    void Prepare(const CameraView& view, const SceneLighting& lighting, const ShadowMap* shadow, unsigned lamps);
    ShapePass(MeshLibrary& meshes, std::unique_ptr<LitShader> shader, std::unique_ptr<Shader> depth)
        : meshes_(meshes), shader_(std::move(shader)), depth_(std::move(depth))
    {
    }
    MeshLibrary& meshes_;
    std::unique_ptr<LitShader> shader_;
    std::unique_ptr<Shader> depth_;
    // Per layer, per mesh.
    std::array<std::array<std::vector<ShapeInstance>, kUnitMeshCount>, kShadowLayers> casters_;
};

}  // namespace engine
