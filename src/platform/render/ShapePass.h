#pragma once
// Draws the collected shapes: a directional light with the scene's ambient,
// the materials' checker and emission, and exponential-squared fog. Opaque
// shapes first, one instanced draw per mesh; then the see-through ones far to
// near with blending.
#include <memory>
#include <string>

#include "platform/render/CameraView.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/Shader.h"
#include "platform/render/ShapeCollector.h"

namespace engine {

class ShapePass {
public:
    // Null with the reason when the shader does not build.
    static std::unique_ptr<ShapePass> Create(MeshLibrary& meshes, std::string* error);
    void DrawOpaque(const CollectedShapes& shapes, const CameraView& view, const SceneLighting& lighting);
    void DrawTransparent(const CollectedShapes& shapes, const CameraView& view, const SceneLighting& lighting);

    // The vertex stage every pass over the unit meshes shares (instance layout of ShapeInstance).
    static const char* VertexSource();

private:
    void Prepare(const CameraView& view, const SceneLighting& lighting);
    ShapePass(MeshLibrary& meshes, std::unique_ptr<Shader> shader) : meshes_(meshes), shader_(std::move(shader)) {}
    MeshLibrary& meshes_;
    std::unique_ptr<Shader> shader_;
};

}  // namespace engine
