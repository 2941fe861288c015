/*
 * Builds unit shapes as vertex and index lists. Box and Plane are put together from AddQuad, which
 * derives a face's normal from its two half-edges; Sphere and Cylinder lay out vertices by angle
 * first and index them afterwards. Vertices are shared only where normal and texture coordinate
 * agree, so box faces, the wrap-around seam and the caps carry their own.
 */
#include "platform/render/MeshData.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace engine {

namespace {

void AddQuad(MeshData& mesh, Vector3 center, Vector3 u, Vector3 v)
{
    // Corners at center ± u ± v; the face points along u × v.
    Vector3 n = Vector3::Cross(u, v).normalized();
    // Taken before the four pushes, so the indices start at this quad: a second quad has base 4
    // and gets 4, 5, 6, 4, 6, 7.
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({center - u - v, n, {0, 0}});
    mesh.vertices.push_back({center + u - v, n, {1, 0}});
    mesh.vertices.push_back({center + u + v, n, {1, 1}});
    mesh.vertices.push_back({center - u + v, n, {0, 1}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

}  // namespace

MeshData MeshData::Box()
{
    MeshData mesh;
    const float h = 0.5f;
    // Swapping u and v turns a face round: y × z points along +x here, z × y along -x on the next
    // line.
    AddQuad(mesh, {h, 0, 0}, {0, h, 0}, {0, 0, h});
    AddQuad(mesh, {-h, 0, 0}, {0, 0, h}, {0, h, 0});
    AddQuad(mesh, {0, h, 0}, {0, 0, h}, {h, 0, 0});
    AddQuad(mesh, {0, -h, 0}, {h, 0, 0}, {0, 0, h});
    AddQuad(mesh, {0, 0, h}, {h, 0, 0}, {0, h, 0});
    AddQuad(mesh, {0, 0, -h}, {0, h, 0}, {h, 0, 0});
    return mesh;
}

MeshData MeshData::Plane()
{
    MeshData mesh;
    AddQuad(mesh, {0, 0, 0}, {0, 0, 0.5f}, {0.5f, 0, 0});
    return mesh;
}

MeshData MeshData::Sphere(int slices, int stacks)
{
    MeshData mesh;
    for (int i = 0; i <= stacks; ++i) {
        float v = static_cast<float>(i) / stacks;
        float polar = v * Mathf::PI;  // 0 at the bottom pole
        float y = -std::cos(polar), r = std::sin(polar);
        // The last column repeats the first one's positions with u = 1 instead of 0, so the
        // texture closes at the seam.
        for (int j = 0; j <= slices; ++j) {
            float u = static_cast<float>(j) / slices;
            float az = u * 2.0f * Mathf::PI;
            Vector3 n{r * std::cos(az), y, r * std::sin(az)};
            mesh.vertices.push_back({n * 0.5f, n, {u, v}});
        }
    }
    // Vertices per row, the seam's included: with 20 slices, vertex j of row i is i * 21 + j.
    const auto row = static_cast<std::uint32_t>(slices + 1);
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            std::uint32_t a = i * row + j, b = a + 1, c = a + row, d = c + 1;
            // Azimuth runs from +x towards +z, so (a, c, b) faces outwards.
            for (std::uint32_t k : {a, c, b, b, c, d}) mesh.indices.push_back(k);
        }
    return mesh;
}

MeshData MeshData::Cylinder(int slices)
{
    MeshData mesh;
    const float h = 0.5f;
    for (int j = 0; j <= slices; ++j) {
        float u = static_cast<float>(j) / slices;
        float az = u * 2.0f * Mathf::PI;
        Vector3 n{std::cos(az), 0, std::sin(az)};
        mesh.vertices.push_back({{n.x * h, -h, n.z * h}, n, {u, 0}});
        mesh.vertices.push_back({{n.x * h, h, n.z * h}, n, {u, 1}});
    }
    // Bottom and top vertices alternate, so slice 3 joins 6 and 7 to 8 and 9.
    for (int j = 0; j < slices; ++j) {
        std::uint32_t a = 2 * j, b = a + 1, c = a + 2, d = a + 3;
        for (std::uint32_t k : {a, b, c, c, b, d}) mesh.indices.push_back(k);
    }
    for (float side : {-1.0f, 1.0f}) {
        Vector3 n{0, side, 0};
        // Each cap brings its own centre and rim, because the wall's normals point sideways; the
        // index order below flips with the side so both caps face outwards.
        auto center = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({{0, side * h, 0}, n, {0.5f, 0.5f}});
        for (int j = 0; j <= slices; ++j) {
            float az = static_cast<float>(j) / slices * 2.0f * Mathf::PI;
            float c = std::cos(az), s = std::sin(az);
            mesh.vertices.push_back({{c * h, side * h, s * h}, n, {0.5f + c * 0.5f, 0.5f + s * 0.5f}});
        }
        for (int j = 0; j < slices; ++j) {
            std::uint32_t a = center + 1 + j, b = a + 1;
            if (side > 0)
                for (std::uint32_t k : {center, b, a}) mesh.indices.push_back(k);
            else
                for (std::uint32_t k : {center, a, b}) mesh.indices.push_back(k);
        }
    }
    return mesh;
}

}  // namespace engine
