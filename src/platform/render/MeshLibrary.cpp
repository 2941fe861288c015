/*
 * Builds the unit shapes and stores each in the slot of its UnitMesh value; Get dereferences that
 * slot directly, so it must be filled here.
 */
#include "platform/render/MeshLibrary.h"

namespace engine {

MeshLibrary::MeshLibrary()
{
    meshes_[static_cast<int>(UnitMesh::Box)] = std::make_unique<GpuMesh>(MeshData::Box());
    meshes_[static_cast<int>(UnitMesh::Sphere)] = std::make_unique<GpuMesh>(MeshData::Sphere());
    meshes_[static_cast<int>(UnitMesh::Cylinder)] = std::make_unique<GpuMesh>(MeshData::Cylinder());
    meshes_[static_cast<int>(UnitMesh::Plane)] = std::make_unique<GpuMesh>(MeshData::Plane());
}

}  // namespace engine
