#pragma once
// A vertex array with its buffers, laid out once from a table of attributes:
// each buffer feeds some attribute locations, per vertex or per instance, and
// its contents are replaced whole (static data once, streamed data per draw).
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

struct VertexAttribute {
    unsigned location;
    int components;      // floats
    std::size_t offset;  // bytes into the record
};

class VertexArray {
public:
    VertexArray();
    ~VertexArray();
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    // A buffer of records `stride` bytes apart; returns its index for Fill.
    int AddBuffer(std::size_t stride, std::initializer_list<VertexAttribute> attributes, bool perInstance = false);
    // Replaces a buffer's contents; `stream` for data drawn once and replaced next time.
    void Fill(int buffer, const void* data, std::size_t bytes, bool stream = true);
    // The element indices, static.
    void SetIndices(const std::uint32_t* indices, std::size_t count);

    void Bind() const;
    static void Unbind();

private:
    unsigned vao_ = 0;
    unsigned indexBuffer_ = 0;
    std::vector<unsigned> buffers_;
};

}  // namespace engine
