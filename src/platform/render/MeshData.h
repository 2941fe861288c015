#pragma once
// Triangles of a unit shape on the CPU, before they go to the GPU. Each
// triangle's cross product (b − a) × (c − a) points out of the shape.
#include <cstdint>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Unit shapes centred on the origin: a 1×1×1 box; a sphere of diameter 1;
    // a cylinder of diameter 1 and height 1 along y; a 1×1 plane facing up.
    // Each face of a box or a plane spans the texture once; round shapes wrap it around.
    static MeshData Box();
    static MeshData Sphere(int slices = 20, int stacks = 12);
    static MeshData Cylinder(int slices = 20);
    static MeshData Plane();
};

}  // namespace engine
