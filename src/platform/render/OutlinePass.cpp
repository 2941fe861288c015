/*
 * Draws outlines with the stencil buffer. For each outline, Draw gathers the shapes and models
 * below its object, marks their silhouette in the stencil, then draws eight shifted copies that
 * colour only pixels outside the mark. DrawAll handles the shapes and ModelPass::DrawSilhouettes
 * the models, both with the same offset, so they share one band.
 */
#include "platform/render/OutlinePass.h"

#include <GL/glew.h>

#include "platform/anim/Outline.h"
#include "platform/core/Engine.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/model/ModelRenderer.h"
#include "platform/render/ShapePass.h"

namespace engine {

namespace {

const char* const kOutlineFragment = R"(
uniform vec4 uColor;
out vec4 outColor;
void main() { outColor = uColor; }
)";

// The silhouette is stamped at these offsets (times the width) to form the band.
const float kDirections[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7071f, 0.7071f}, {-0.7071f, 0.7071f},
                                 {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};

}  // namespace

std::unique_ptr<OutlinePass> OutlinePass::Create(MeshLibrary& meshes, std::string* error)
{
    auto shader = Shader::Build("outline", ShapePass::VertexSource(), kOutlineFragment, error);
    if (!shader) return nullptr;
    return std::unique_ptr<OutlinePass>(new OutlinePass(meshes, std::move(shader)));
}

void OutlinePass::DrawAll(const CollectedShapes& shapes)
{
    for (int m = 0; m < kUnitMeshCount; ++m) {
        const auto& list = shapes.opaque[m];
        meshes_.Get(static_cast<UnitMesh>(m)).DrawInstances(list.data(), static_cast<int>(list.size()));
    }
    // Order does not matter here: each stamp has a single colour, and the stencil decides which
    // pixels take it.
    for (const SortedInstance& s : shapes.transparent) meshes_.Get(s.mesh).DrawInstances(&s.instance, 1);
}

void OutlinePass::Draw(const CameraView& view, int width, int height, ModelPass& models)
{
    std::vector<Outline*> outlines = FindObjectsOfType<Outline>();
    // Leaves before any GL state changes, and keeps the divisions by width and height below valid.
    if (outlines.empty() || width <= 0 || height <= 0) return;
    shader_->Use();
    shader_->SetMatrix("uViewProjection", view.viewProjection.data());
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const Outline* outline : outlines) {
        if (outline->outlineWidth() <= 0.0f) continue;
        CollectedShapes shapes;
        for (ShapeRenderer* r : outline->gameObject()->GetComponentsInChildren<ShapeRenderer>())
            if (r->isActiveAndEnabled()) ShapeCollector::Append(*r, view.position, shapes);
        std::vector<ModelRenderer*> bodies;
        for (ModelRenderer* r : outline->gameObject()->GetComponentsInChildren<ModelRenderer>())
            if (r->isActiveAndEnabled()) bodies.push_back(r);
        if (shapes.renderers == 0 && bodies.empty()) continue;

        // Stamp the silhouette into the stencil, then draw the shifted copies outside it.
        glClear(GL_STENCIL_BUFFER_BIT);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // Marks each covered pixel with 2. With the depth test off, fragments count as passing it,
        // so the third operation applies even behind a wall.
        glStencilFunc(GL_ALWAYS, 2, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        shader_->Use();
        shader_->Set("uClipOffset", 0.0f, 0.0f);
        DrawAll(shapes);
        models.DrawSilhouettes(bodies, view, 0.0f, 0.0f, Color::white());

        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Only untouched pixels take the band, and each takes it once (so a see-through colour stays even).
        glStencilFunc(GL_GREATER, 1, 0xFF);
        // With reference 1, an empty pixel passes (1 > 0) and becomes 1; the next copy fails there
        // (1 > 1), as it does on the silhouette (1 > 2).
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        const Color c = outline->outlineColor();
        shader_->Use();
        shader_->Set("uColor", c.r, c.g, c.b, c.a);
        // Clip space is 2 wide across the viewport: 4 pixels of 1920 make 8 / 1920, about 0.0042.
        // Separate factors keep the band equally thick on both axes.
        float sx = 2.0f * outline->outlineWidth() / static_cast<float>(width);
        float sy = 2.0f * outline->outlineWidth() / static_cast<float>(height);
        for (const auto& d : kDirections) {
            // DrawSilhouettes switched programs in the previous round, and DrawAll needs this one.
            shader_->Use();
            shader_->Set("uClipOffset", d[0] * sx, d[1] * sy);
            DrawAll(shapes);
            models.DrawSilhouettes(bodies, view, d[0] * sx, d[1] * sy, c);
        }
    }
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    // Depth clears obey this mask too, so leaving it off would make a later clear do nothing.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
