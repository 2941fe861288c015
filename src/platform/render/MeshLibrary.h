#pragma once
// The unit meshes on the GPU, one per UnitMesh, made once per context.
#include <array>
#include <memory>

#include "platform/render/GpuMesh.h"
#include "platform/render/ShapeCollector.h"

namespace engine {

class MeshLibrary {
public:
    MeshLibrary();
    GpuMesh& Get(UnitMesh mesh) { return *meshes_[static_cast<int>(mesh)]; }

private:
    std::array<std::unique_ptr<GpuMesh>, kUnitMeshCount> meshes_;
};

}  // namespace engine
