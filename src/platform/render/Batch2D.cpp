/*
 * Gathers 2D triangles in one vertex list, split into runs that share a texture and a clip
 * rectangle, and draws each run with one call. Begin resets everything for a frame, SetTexture and
 * SetClip affect only the triangles added after them, and Flush uploads the vertices once and
 * walks the runs in order. Flush empties the lists but keeps the size, texture and clip, so a
 * frame can be drawn in several parts.
 */
#include "platform/render/Batch2D.h"

#include <GL/glew.h>

#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// Pixels map to clip space by x / width * 2 - 1: on a screen 800 wide, 0 gives -1, 400 gives 0 and
// 800 gives 1.
const char* const kBatchVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kBatchFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace

std::unique_ptr<Batch2D> Batch2D::Create(std::string* error)
{
    auto shader = Shader::Build("2d", kBatchVertex, kBatchFragment, error);
    if (!shader) return nullptr;
    return std::unique_ptr<Batch2D>(new Batch2D(std::move(shader)));
}

Batch2D::Batch2D(std::unique_ptr<Shader> shader) : shader_(std::move(shader))
{
    // The locations 0, 1 and 2 and their float counts must match the inputs of kBatchVertex.
    buffer_ = array_.AddBuffer(sizeof(Vertex2D), {{0, 2, offsetof(Vertex2D, x)},
                                                  {1, 2, offsetof(Vertex2D, u)},
                                                  {2, 4, offsetof(Vertex2D, r)}});
}

void Batch2D::Begin(int width, int height)
{
    width_ = width;
    height_ = height;
    vertices_.clear();
    runs_.clear();
    texture_ = 0;
    clip_.reset();
}

void Batch2D::SetTexture(unsigned texture) { texture_ = texture; }

void Batch2D::SetClip(std::optional<Rect> clip) { clip_ = clip; }

Batch2D::Run& Batch2D::Current()
{
    // A run opens only when a triangle arrives, so state changes with nothing drawn between them
    // cost nothing. Only the last run is compared: textures A, B, A make three runs, because
    // merging the two A runs would change what covers what.
    if (runs_.empty() || runs_.back().texture != texture_ || runs_.back().clip != clip_)
        runs_.push_back({texture_, clip_, vertices_.size(), 0});
    return runs_.back();
}

void Batch2D::Quad(Rect r, Rect uv, Color c)
{
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    Vertex2D v00{r.xMin(), r.yMin(), uv.xMin(), uv.yMin(), c.r, c.g, c.b, c.a};
    Vertex2D v10{r.xMax(), r.yMin(), uv.xMax(), uv.yMin(), c.r, c.g, c.b, c.a};
    Vertex2D v11{r.xMax(), r.yMax(), uv.xMax(), uv.yMax(), c.r, c.g, c.b, c.a};
    Vertex2D v01{r.xMin(), r.yMax(), uv.xMin(), uv.yMax(), c.r, c.g, c.b, c.a};
    // Both triangles share the diagonal from v00 to v11.
    Triangle(v00, v10, v11);
    Triangle(v00, v11, v01);
}

void Batch2D::Triangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c)
{
    // Must come before the vertices are added, since a new run takes the current vertex count as
    // its first index.
    Run& run = Current();
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    run.count += 3;
}

void Batch2D::Flush()
{
    if (vertices_.empty()) return;
    shader_->Use();
    shader_->Set("uScreen", static_cast<float>(width_), static_cast<float>(height_));
    shader_->Set("uTexture", 0);
    glDisable(GL_DEPTH_TEST);
    // With depth testing and writing off, the order of the runs alone decides what lies on top.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends over; alpha adds up, so the frame's own alpha stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    array_.Bind();
    array_.Fill(buffer_, vertices_.data(), vertices_.size() * sizeof(Vertex2D));
    for (const Run& run : runs_) {
        if (run.count == 0) continue;
        if (run.clip) {
            glEnable(GL_SCISSOR_TEST);
            // Edges round outwards so partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21, a
            // width of 11. Sizes are held at 0 or more because glScissor rejects negative ones.
            int x0 = static_cast<int>(std::floor(run.clip->xMin())), y0 = static_cast<int>(std::floor(run.clip->yMin()));
            int x1 = static_cast<int>(std::ceil(run.clip->xMax())), y1 = static_cast<int>(std::ceil(run.clip->yMax()));
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    }
    // A scissor left on would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    VertexArray::Unbind();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    vertices_.clear();
    runs_.clear();
}

}  // namespace engine
