#include "platform/render/GpuMesh.h"

#include <GL/glew.h>

#include <cstddef>

namespace engine {

namespace {

void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

void InstanceAttribute(GLuint location, int components, std::size_t offsetFloats)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(ShapeInstance),
                          Offset(offsetFloats * sizeof(float)));
    glVertexAttribDivisor(location, 1);
}

}  // namespace

GpuMesh::GpuMesh(const MeshData& data) : indexCount_(static_cast<int>(data.indices.size()))
{
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, uv)));
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Locations 3..6: model columns; 7..9: normal matrix columns; then the look.
    for (GLuint c = 0; c < 4; ++c) InstanceAttribute(3 + c, 4, offsetof(ShapeInstance, model) / sizeof(float) + 4 * c);
    for (GLuint c = 0; c < 3; ++c) InstanceAttribute(7 + c, 3, offsetof(ShapeInstance, normal) / sizeof(float) + 3 * c);
    InstanceAttribute(10, 4, offsetof(ShapeInstance, color) / sizeof(float));
    InstanceAttribute(11, 4, offsetof(ShapeInstance, emission) / sizeof(float));
    InstanceAttribute(12, 4, offsetof(ShapeInstance, checker) / sizeof(float));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh()
{
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::DrawInstances(const ShapeInstance* instances, int count)
{
    if (count <= 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each time: the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(ShapeInstance)), instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
    glBindVertexArray(0);
}

}  // namespace engine
