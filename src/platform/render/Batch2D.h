#pragma once
// Collects textured, coloured triangles in screen pixels (origin bottom-left)
// and draws them in the order given, in as few draws as the texture and clip
// changes allow. Colours are straight (not premultiplied) alpha.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/Shader.h"
#include "platform/render/VertexArray.h"

namespace engine {

struct Vertex2D {
    float x, y, u, v;
    float r, g, b, a;
};

class Batch2D {
public:
    static std::unique_ptr<Batch2D> Create(std::string* error);

    // Starts a frame on a screen of width × height pixels.
    void Begin(int width, int height);
    // Later triangles use this texture (GL name) and clip rectangle (none: the whole screen).
    void SetTexture(unsigned texture);
    void SetClip(std::optional<Rect> clip);
    // `uv` is the part of the texture, 0..1 from the bottom-left.
    void Quad(Rect rect, Rect uv, Color color);
    void Triangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c);
    // Draws everything collected so far.
    void Flush();

    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Run {
        unsigned texture;
        std::optional<Rect> clip;
        size_t first;
        size_t count;
    };
    explicit Batch2D(std::unique_ptr<Shader> shader);
    Run& Current();

    std::unique_ptr<Shader> shader_;
    VertexArray array_;
    int buffer_ = 0;
    std::vector<Vertex2D> vertices_;
    std::vector<Run> runs_;
    unsigned texture_ = 0;
    std::optional<Rect> clip_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
