/*
 * Uploads a mesh once and describes two buffers to the vertex array: the mesh's own vertices and a
 * list of instances. DrawInstances refills the second and draws the whole mesh once per entry, so
 * the attribute locations set here must match those of the vertex shader in use.
 */
#include "platform/render/GpuMesh.h"

#include <GL/glew.h>

#include <cstddef>

namespace engine {

namespace {

// Byte offset of the nth float, used to find matrix columns: with 4-byte floats, the second model
// column starts 16 bytes in.
constexpr std::size_t Floats(std::size_t n) { return n * sizeof(float); }

}  // namespace

GpuMesh::GpuMesh(const MeshData& data) : indexCount_(static_cast<int>(data.indices.size()))
{
    const int vertices = array_.AddBuffer(sizeof(MeshVertex), {{0, 3, offsetof(MeshVertex, position)},
                                                               {1, 3, offsetof(MeshVertex, normal)},
                                                               {2, 2, offsetof(MeshVertex, uv)}});
    array_.Fill(vertices, data.vertices.data(), data.vertices.size() * sizeof(MeshVertex), false);
    array_.SetIndices(data.indices.data(), data.indices.size());
    // Locations 3..6: model columns; 7..9: normal matrix columns; then the look.
    constexpr std::size_t model = offsetof(ShapeInstance, model), normal = offsetof(ShapeInstance, normal);
    // An attribute holds at most four floats, so each matrix is spread over consecutive locations,
    // one per column.
    instances_ = array_.AddBuffer(sizeof(ShapeInstance),
                                  {{3, 4, model},
                                   {4, 4, model + Floats(4)},
                                   {5, 4, model + Floats(8)},
                                   {6, 4, model + Floats(12)},
                                   {7, 3, normal},
                                   {8, 3, normal + Floats(3)},
                                   {9, 3, normal + Floats(6)},
                                   {10, 4, offsetof(ShapeInstance, color)},
                                   {11, 4, offsetof(ShapeInstance, emission)},
                                   {12, 4, offsetof(ShapeInstance, checker)}},
                                  true);
}

void GpuMesh::DrawInstances(const ShapeInstance* instances, int count)
{
    if (count <= 0) return;
    array_.Bind();
    array_.Fill(instances_, instances, static_cast<std::size_t>(count) * sizeof(ShapeInstance));
    // The null pointer means offset zero in the index buffer bound with the vertex array, so
    // array_ must still be bound here.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
    VertexArray::Unbind();
}

}  // namespace engine
