#pragma once
// A unit mesh on the GPU, drawn many times at once: each draw hands over the
// instances (placement and look) for this mesh.
#include "platform/render/MeshData.h"
#include "platform/render/ShapeInstance.h"
#include "platform/render/VertexArray.h"

namespace engine {

class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);

    // Draws `count` instances with the shader in use.
    void DrawInstances(const ShapeInstance* instances, int count);

private:
    VertexArray array_;
    int instances_ = 0;  // the instance buffer's index
    int indexCount_ = 0;
};

}  // namespace engine
