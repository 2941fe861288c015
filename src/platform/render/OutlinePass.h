#pragma once
// Draws a band of the outline's colour and width (pixels) around the
// silhouette of every object with an enabled outline (its shapes and models
// and those of its children), over everything else so a highlight shows
// through walls.
#include <memory>
#include <string>

#include "platform/render/CameraView.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/ModelPass.h"
#include "platform/render/Shader.h"

namespace engine {

class OutlinePass {
public:
    static std::unique_ptr<OutlinePass> Create(MeshLibrary& meshes, std::string* error);
    void Draw(const CameraView& view, int width, int height, ModelPass& models);

private:
    OutlinePass(MeshLibrary& meshes, std::unique_ptr<Shader> shader) : meshes_(meshes), shader_(std::move(shader)) {}
    void DrawAll(const CollectedShapes& shapes);
    MeshLibrary& meshes_;
    std::unique_ptr<Shader> shader_;
};

}  // namespace engine
