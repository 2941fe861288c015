/*
 * Wraps one OpenGL vertex array object together with the buffers it reads. AddBuffer fixes the
 * layout, Fill and SetIndices supply the data, and Bind makes it all current for a draw. The
 * constructor, the destructor and the methods that call OpenGL need a current context.
 */
#include "platform/render/VertexArray.h"

#include <GL/glew.h>

namespace engine {

VertexArray::VertexArray() { glGenVertexArrays(1, &vao_); }

VertexArray::~VertexArray()
{
    if (!buffers_.empty()) glDeleteBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

int VertexArray::AddBuffer(std::size_t stride, std::initializer_list<VertexAttribute> attributes, bool perInstance)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindVertexArray(vao_);
    // The buffer must be bound before the loop: glVertexAttribPointer ties each attribute to
    // whatever GL_ARRAY_BUFFER holds at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const VertexAttribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<void*>(a.offset));
        // Divisor 1 moves to the next record once per instance, 0 once per vertex.
        glVertexAttribDivisor(a.location, perInstance ? 1 : 0);
    }
    glBindVertexArray(0);
    buffers_.push_back(buffer);
    return static_cast<int>(buffers_.size()) - 1;
}

void VertexArray::Fill(int buffer, const void* data, std::size_t bytes, bool stream)
{
    // The array buffer binding is not part of the vertex array, so vao_ need not be bound here.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[static_cast<std::size_t>(buffer)]);
    // A fresh store each time: the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, stream ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

void VertexArray::SetIndices(const std::uint32_t* indices, std::size_t count)
{
    // The element buffer binding is stored in the bound vertex array. Hence vao_ is bound first,
    // and unbound without clearing the element buffer, which would detach the indices.
    glBindVertexArray(vao_);
    if (!indexBuffer_) glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(std::uint32_t)), indices, GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void VertexArray::Bind() const { glBindVertexArray(vao_); }

void VertexArray::Unbind() { glBindVertexArray(0); }

}  // namespace engine
