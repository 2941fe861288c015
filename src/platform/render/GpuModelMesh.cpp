/*
 * Uploads a model file's mesh with its colours made linear and draws it in one of two ways.
 * DrawInstances sends a list of placements and paints and draws a copy for each; Draw makes a
 * single copy and sends nothing. Both use the same vertex array, vertices and indices, and leave
 * the choice of program to the caller.
 */
#include "platform/render/GpuModelMesh.h"

#include <GL/glew.h>

#include <cstddef>
#include <vector>

#include "platform/render/SceneShading.h"

namespace engine {

namespace {

constexpr std::size_t FloatBytes(std::size_t n) { return n * sizeof(float); }

}  // namespace

GpuModelMesh::GpuModelMesh(const ModelMesh& mesh) : indexCount_(static_cast<int>(mesh.indices.size()))
{
    // These locations and those of the instance buffer below are a contract with the shaders; a
    // change to either side must be made in both.
    const int vertices = array_.AddBuffer(sizeof(ModelVertex), {{0, 3, offsetof(ModelVertex, position)},
                                                                {1, 3, offsetof(ModelVertex, normal)},
                                                                {2, 4, offsetof(ModelVertex, color)},
                                                                {3, 1, offsetof(ModelVertex, surface)},
                                                                {4, 1, offsetof(ModelVertex, joint)}});
    // The conversion works on a copy because the mesh is const and its colours must stay as they
    // were for other users, or a second upload would convert them twice.
    std::vector<ModelVertex> linear = mesh.vertices;
    for (ModelVertex& v : linear) v.color = SceneShading::LinearColour(v.color);
    array_.Fill(vertices, linear.data(), linear.size() * sizeof(ModelVertex), false);
    array_.SetIndices(mesh.indices.data(), mesh.indices.size());
    // Locations 5..8: model columns; 9..11: normal matrix columns; 12 paint; 13 emission.
    constexpr std::size_t model = offsetof(ModelInstance, model), normal = offsetof(ModelInstance, normal);
    instances_ = array_.AddBuffer(sizeof(ModelInstance),
                                  {{5, 4, model},
                                   {6, 4, model + FloatBytes(4)},
                                   {7, 4, model + FloatBytes(8)},
                                   {8, 4, model + FloatBytes(12)},
                                   {9, 3, normal},
                                   {10, 3, normal + FloatBytes(3)},
                                   {11, 3, normal + FloatBytes(6)},
                                   {12, 4, offsetof(ModelInstance, paint)},
                                   {13, 4, offsetof(ModelInstance, emission)}},
                                  true);
}

void GpuModelMesh::DrawInstances(const ModelInstance* instances, int count)
{
    if (count <= 0) return;
    array_.Bind();
    // The instances are replaced on each call, so the upload has to come before its own draw.
    array_.Fill(instances_, instances, static_cast<std::size_t>(count) * sizeof(ModelInstance));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
    VertexArray::Unbind();
}

// The instance buffer is not filled here, so the program in use must not depend on locations 5 to
// 13.
void GpuModelMesh::Draw()
{
    array_.Bind();
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    VertexArray::Unbind();
}

}  // namespace engine
