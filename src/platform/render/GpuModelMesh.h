#pragma once
// One mesh of a model file on the GPU: its vertices (position, normal,
// colour, surface, joint) and, for meshes drawn many times, a stream of
// per-copy placements and paints. Colours go up in linear light, converted
// once here rather than for every vertex of every frame.
#include "platform/model/ModelAsset.h"
#include "platform/render/VertexArray.h"

namespace engine {

// One drawn copy of a static model mesh, as the model shader reads it.
struct ModelInstance {
    float model[16];  // column-major: mesh to world
    float normal[9];  // column-major 3×3: normals to world
    float paint[4];     // linear light
    float emission[4];  // rgb: the material's emission on glowing parts, linear; w: how much they glow in their own colour
};

class GpuModelMesh {
public:
    explicit GpuModelMesh(const ModelMesh& mesh);

    // With the static program in use.
    void DrawInstances(const ModelInstance* instances, int count);
    // With the skinned program in use and its joints set.
    void Draw();

private:
    VertexArray array_;
    int instances_ = 0;
    int indexCount_ = 0;
};

}  // namespace engine
