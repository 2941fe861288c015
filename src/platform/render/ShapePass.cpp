/*
 * Turns collected unit-mesh instances into instanced draws, with a lit program for the picture and
 * a depth-only one for the shadow map, both built on the same vertex stage. CollectShadows has to
 * run before DrawShadows, because it fills the lists in casters_ that DrawShadows only reads. The
 * two colour draws keep nothing between calls: they cull against the view, ask the lighting which
 * lamps reach each instance and have Prepare set up the program for each lamp mask. DrawOpaque
 * writes depth and DrawTransparent only tests against it, so the opaque shapes must be drawn
 * first.
 */
#include "platform/render/ShapePass.h"

#include <GL/glew.h>

#include <string>

#include "platform/render/LampGroups.h"
#include "platform/render/SceneShading.h"
#include "platform/render/ViewFrustum.h"

namespace engine {

namespace {

// Locations 3 to 12 take a ShapeInstance in field order, 16 + 9 + 4 + 4 + 4 = 37 floats, so a
// change to that struct has to be matched here. uClipOffset is multiplied by w so that, after the
// perspective divide, it shifts near and far vertices by the same amount on screen.
const char* const kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iEmission;
layout(location = 12) in vec4 iChecker;
uniform mat4 uViewProjection;
uniform vec2 uClipOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vShadow;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vEmission;
flat out vec4 vChecker;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vShadow = ShadowPosition(vWorld, vNormal);
    vUv = aUv;
    vColor = LinearColour(iColor);
    vEmission = LinearColour(iEmission);
    vChecker = LinearColour(iChecker);
    gl_Position = uViewProjection * world;
    gl_Position.xy += uClipOffset * gl_Position.w;
}
)";
// The shared functions come first because GLSL needs them declared before main calls them.
const std::string kVertex = std::string(SceneShading::kLinearColour) + SceneShading::kShadowPosition + kVertexBody;

// With 2 squares per side, uv (0.6, 0.2) falls in cell (1, 0); the sum 1 is odd, so the second
// colour applies, its alpha multiplied into the base's. Emission is added after the light, so
// shadow does not dim it.
const char* const kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vShadow;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vEmission;
flat in vec4 vChecker;
out vec4 outColor;
void main() {
    vec4 base = vColor;
    if (vEmission.w > 0.5) {
        vec2 cell = floor(vUv * vEmission.w);
        if (mod(cell.x + cell.y, 2.0) > 0.5) base = vec4(vChecker.rgb, base.a * vChecker.a);
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 rgb = SceneLight(base.rgb, n, vWorld, vShadow) + vEmission.rgb;
    outColor = vec4(SceneFinish(rgb, vWorld), base.a);
}
)";

// Depth only, for the shadow map.
const char* const kDepthFragment = R"(
void main() {}
)";

// Blending and depth writes are left to the callers, which need them set differently.
void DepthAndFaces()
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Planes are one-sided like the rest, so a ground seen from below hides nothing.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
}

}  // namespace

const char* ShapePass::VertexSource() { return kVertex.c_str(); }

std::unique_ptr<ShapePass> ShapePass::Create(MeshLibrary& meshes, std::string* error)
{
    auto shader = LitShader::Build("shape", kVertex, kFragment, error);
    if (!shader) return nullptr;
    auto depth = Shader::Build("shape depth", kVertex.c_str(), kDepthFragment, error);
    if (!depth) return nullptr;
    // The constructor is private, so std::make_unique could not reach it. The pass keeps a
    // reference to `meshes`, which must outlive it.
    return std::unique_ptr<ShapePass>(new ShapePass(meshes, std::move(shader), std::move(depth)));
}

void ShapePass::CollectShadows(const CollectedShapes& shapes, ShadowMap& shadow)
{
    // Clearing drops the previous casters but keeps the vectors' capacity for the next fill.
    for (auto& layer : casters_)
        for (std::vector<ShapeInstance>& inside : layer) inside.clear();
    for (int m = 0; m < kUnitMeshCount; ++m)
        for (const ShapeInstance& instance : shapes.casters[m]) {
            if (!shadow.Covers(instance)) continue;
            // The layer List returns decides which list gets the copy, so DrawShadows can later
            // draw one layer alone.
            const ShadowLayer layer = shadow.List(static_cast<std::uintptr_t>(m), &instance, sizeof instance, instance.centre(), instance.reach());
            casters_[static_cast<int>(layer)][m].push_back(instance);
        }
}

void ShapePass::DrawShadows(const ShadowMap& shadow, ShadowLayer layer)
{
    Shader& s = *depth_;
    s.Use();
    s.SetMatrix("uViewProjection", shadow.viewProjection().data());
    // The shared vertex stage adds this offset to each vertex; zero leaves the casters where the
    // shadow map's projection puts them.
    s.Set("uClipOffset", 0.0f, 0.0f);
    for (int m = 0; m < kUnitMeshCount; ++m) {
        const std::vector<ShapeInstance>& inside = casters_[static_cast<int>(layer)][m];
        if (!inside.empty()) meshes_.Get(static_cast<UnitMesh>(m)).DrawInstances(inside.data(), static_cast<int>(inside.size()));
    }
}

// Has to run again whenever the lamp mask changes: uniforms belong to a program, and Use may
// return another one for another mask.
void ShapePass::Prepare(const CameraView& view, const SceneLighting& lighting, const ShadowMap* shadow, unsigned lamps)
{
    Shader& s = shader_->Use(view, lighting, shadow, lamps);
    s.SetMatrix("uViewProjection", view.viewProjection.data());
    s.Set("uClipOffset", 0.0f, 0.0f);
}

void ShapePass::DrawOpaque(const CollectedShapes& shapes, const CameraView& view, const SceneLighting& lighting,
                           const ShadowMap* shadow)
{
    DepthAndFaces();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    const ViewFrustum frustum(view.viewProjection);
    std::vector<ShapeInstance> seen;
    std::vector<unsigned> masks;
    std::vector<float> nearness;
    // seen, masks and nearness run in parallel: entry i of each describes the same instance, so
    // they are cleared and filled together.
    for (int m = 0; m < kUnitMeshCount; ++m) {
        seen.clear();
        masks.clear();
        nearness.clear();
        for (const ShapeInstance& instance : shapes.opaque[m]) {
            const Vector3 centre = instance.centre();
            const float reach = instance.reach();
            if (!frustum.Sees(centre, reach)) continue;
            seen.push_back(instance);
            masks.push_back(lighting.LightsReaching(centre, reach));
            // The squared distance orders instances as the real one would, without a root: 3 and 4
            // units away give 9 and 16.
            nearness.push_back((centre - view.position).sqrMagnitude());
        }
        if (seen.empty()) continue;
        GpuMesh& mesh = meshes_.Get(static_cast<UnitMesh>(m));
        LampGroups::Draw(
            seen, masks, nearness, [&](unsigned lamps) { Prepare(view, lighting, shadow, lamps); },
            [&mesh](const ShapeInstance* group, int count) { mesh.DrawInstances(group, count); });
    }
    // Passes that set no culling of their own, such as the sky, would otherwise inherit it.
    glDisable(GL_CULL_FACE);
}

void ShapePass::DrawTransparent(const CollectedShapes& shapes, const CameraView& view, const SceneLighting& lighting,
                                const ShadowMap* shadow)
{
    if (shapes.transparent.empty()) return;
    DepthAndFaces();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque shapes hide what lies behind them, but a see-through shape
    // does not block another one.
    glDepthMask(GL_FALSE);
    // Consecutive instances of one mesh the same lamps reach go in one draw; the far-to-near order is kept.
    const ViewFrustum frustum(view.viewProjection);
    std::vector<const SortedInstance*> seen;
    std::vector<unsigned> masks;
    for (const SortedInstance& s : shapes.transparent) {
        const Vector3 centre = s.instance.centre();
        const float reach = s.instance.reach();
        if (!frustum.Sees(centre, reach)) continue;
        seen.push_back(&s);
        masks.push_back(lighting.LightsReaching(centre, reach));
    }
    std::vector<ShapeInstance> run;
    // The inner loop advances i, by at least one since the first instance matches itself. Box,
    // Box, Sphere, Box under one mask become three draws of 2, 1 and 1: joining the last box to
    // the first two would draw it before the farther sphere.
    for (size_t i = 0; i < seen.size();) {
        const UnitMesh mesh = seen[i]->mesh;
        const unsigned lamps = masks[i];
        run.clear();
        for (; i < seen.size() && seen[i]->mesh == mesh && masks[i] == lamps; ++i) run.push_back(seen[i]->instance);
        Prepare(view, lighting, shadow, lamps);
        meshes_.Get(mesh).DrawInstances(run.data(), static_cast<int>(run.size()));
    }
    // Depth writes must come back on, as clearing the depth buffer obeys this mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

}  // namespace engine
