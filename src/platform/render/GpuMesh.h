#pragma once
// A unit mesh on the GPU, drawn many times at once: each draw hands over the
// instances (placement and look) for this mesh.
#include <memory>

#include "platform/render/MeshData.h"
#include "platform/render/ShapeInstance.h"

namespace engine {

class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Draws `count` instances with the shader in use.
    void DrawInstances(const ShapeInstance* instances, int count);

private:
    unsigned vao_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned instanceBuffer_ = 0;
    int indexCount_ = 0;
};

}  // namespace engine
