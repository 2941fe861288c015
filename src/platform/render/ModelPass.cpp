/*
 * Gathers the scene's model renderers and draws them into the shadow map, the lit image and the
 * outline's silhouettes. Collect fills the batches per mesh and the list of posed bodies;
 * CollectShadows, DrawShadows and Draw read them, so it runs first, and CollectShadows runs before
 * DrawShadows. The shadow lists point into the list of bodies, which must not change until the
 * shadows are drawn. DrawSilhouettes stands apart: it reads the renderers it is given and shares
 * only the mesh cache with the rest.
 */
#include "platform/render/ModelPass.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/model/ModelRenderer.h"
#include "platform/render/LampGroups.h"
#include "platform/render/Matrix4.h"
#include "platform/render/SceneShading.h"
#include "platform/render/ViewFrustum.h"

namespace engine {

namespace {

// The offset is multiplied by w because the perspective divide takes it out again: 0.01 at w = 5
// adds 0.05 and still moves the vertex by 0.01 on screen, whatever its depth. The main function
// comes from the source appended after this one.
const char* const kVertexCommon = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSurface;
layout(location = 4) in float aJoint;
uniform mat4 uViewProjection;
uniform vec2 uClipOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vShadow;
flat out vec4 vColor;
flat out float vSurface;
flat out vec4 vPaint;
flat out vec4 vEmission;
// What both kinds of model hand on once they have placed a vertex in the world.
void Emit(vec4 world, vec3 normal, vec4 paint, vec4 emission) {
    vWorld = world.xyz;
    vNormal = normal;
    vShadow = ShadowPosition(vWorld, normal);
    vColor = aColor;
    vSurface = aSurface;
    vPaint = paint;
    vEmission = emission;
    gl_Position = uViewProjection * world;
    gl_Position.xy += uClipOffset * gl_Position.w;
}
)";

// One set of these inputs serves a whole instance: four columns of the model matrix, three of the
// normal matrix, then paint and emission, as MakeInstance computes them.
const char* const kVertexStill = R"(
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec3 iNormal0;
layout(location = 10) in vec3 iNormal1;
layout(location = 11) in vec3 iNormal2;
layout(location = 12) in vec4 iPaint;
layout(location = 13) in vec4 iEmission;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    Emit(world, mat3(iNormal0, iNormal1, iNormal2) * aNormal, iPaint, iEmission);
}
)";

// The array's size is ModelSkin::kMaxJoints.
const char* const kVertexSkinned = R"(
uniform mat4 uJoints[32];
uniform vec4 uPaint;
uniform vec4 uEmission;
void main() {
    // Each vertex follows one joint rigidly: its rotation turns the normal too.
    mat4 joint = uJoints[int(aJoint + 0.5)];
    Emit(joint * vec4(aPosition, 1.0), mat3(joint) * aNormal, uPaint, uEmission);
}
)";

// aSurface is a code carried as a float, hence the comparisons halfway between whole numbers. At 0
// the vertex colour stands alone, at 1 it is multiplied by the paint, and at 2 the glow and
// emission are added after the lighting, so they show in the dark too. The normal is normalised
// here because interpolation and the inverse scale change its length.
const char* const kModelFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vShadow;
flat in vec4 vColor;
flat in float vSurface;
flat in vec4 vPaint;
flat in vec4 vEmission;
out vec4 outColor;
void main() {
    vec3 base = vColor.rgb;
    if (vSurface > 0.5 && vSurface < 1.5) base *= vPaint.rgb;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 rgb = SceneLight(base, n, vWorld, vShadow);
    if (vSurface > 1.5) rgb += base * vEmission.w + vEmission.rgb;
    outColor = vec4(SceneFinish(rgb, vWorld), 1.0);
}
)";

// Depth only, for the shadow map.
const char* const kModelDepthFragment = R"(
void main() {}
)";

// One colour, for silhouettes.
const char* const kFlatFragment = R"(
uniform vec4 uColor;
out vec4 outColor;
void main() { outColor = uColor; }
)";

// Packs what the still vertex shader needs for one object. Normals get the rotation times the
// inverse scale, which keeps them perpendicular to a stretched surface: with scale (2, 1, 1), the
// normal (1, 1, 0) becomes (0.5, 1, 0) before the rotation.
ModelInstance MakeInstance(const Transform& t, const Material& paint, float glow)
{
    ModelInstance inst{};
    const Quaternion rotation = t.rotation();
    const Vector3 scale = t.lossyScale();
    const Matrix4 model = Matrix4::TRS(t.position(), rotation, scale);
    std::copy(model.m.begin(), model.m.end(), inst.model);
    const Matrix4 r = Matrix4::Rotation(rotation);
    // A flattened axis has no inverse; zero drops its share of the normal instead of spreading
    // infinities through the matrix.
    auto inv = [](float s) { return std::fabs(s) > 1e-8f ? 1.0f / s : 0.0f; };
    const float is[3] = {inv(scale.x), inv(scale.y), inv(scale.z)};
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) inst.normal[c * 3 + row] = r.at(row, c) * is[c];
    const Color colour = SceneShading::LinearColour(paint.color);
    const Color emission = SceneShading::LinearColour(paint.emission);
    inst.paint[0] = colour.r;
    inst.paint[1] = colour.g;
    inst.paint[2] = colour.b;
    inst.paint[3] = colour.a;
    inst.emission[0] = emission.r;
    inst.emission[1] = emission.g;
    inst.emission[2] = emission.b;
    inst.emission[3] = glow;
    return inst;
}

// The reach of a skinned body from its object: a person or a dog, with room for the arms.
constexpr float kBodyReach = 2.0f;

}  // namespace

std::unique_ptr<ModelPass> ModelPass::Create(std::string* error)
{
    // GLSL wants a function declared before its call: ShadowPosition goes ahead of Emit, and Emit
    // ahead of each main. The depth and one-colour programs reuse the same vertex sources, so they
    // place vertices by the same formulas as the lit ones.
    const std::string common = std::string(SceneShading::kShadowPosition) + kVertexCommon;
    const std::string still = common + kVertexStill;
    const std::string skinned = common + kVertexSkinned;
    LitShaders lit;
    Shaders depth, flat;
    if (!(lit.still = LitShader::Build("model", still, kModelFragment, error))) return nullptr;
    if (!(lit.skinned = LitShader::Build("skinned model", skinned, kModelFragment, error))) return nullptr;
    if (!(depth.still = Shader::Build("model depth", still.c_str(), kModelDepthFragment, error))) return nullptr;
    if (!(depth.skinned = Shader::Build("skinned model depth", skinned.c_str(), kModelDepthFragment, error))) return nullptr;
    if (!(flat.still = Shader::Build("model silhouette", still.c_str(), kFlatFragment, error))) return nullptr;
    if (!(flat.skinned = Shader::Build("skinned model silhouette", skinned.c_str(), kFlatFragment, error))) return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<ModelPass>(new ModelPass(std::move(lit), std::move(depth), std::move(flat)));
}

// Finds the mesh's GPU copy by its address, or makes it on first use. Holding the asset keeps that
// address from being freed and given to another mesh, which would then find the wrong copy. The
// returned reference survives later insertions, since the map owns the copies through pointers.
GpuModelMesh& ModelPass::Gpu(const std::shared_ptr<const ModelAsset>& asset, const ModelMesh& mesh)
{
    auto it = meshes_.find(&mesh);
    if (it != meshes_.end()) return *it->second;
    if (std::find(held_.begin(), held_.end(), asset) == held_.end()) held_.push_back(asset);
    return *meshes_.emplace(&mesh, std::make_unique<GpuModelMesh>(mesh)).first->second;
}

// Needs a renderer with a skin, which the callers check through skinned(). It copies the pose as
// it stands, so later joint movement does not reach the result.
std::optional<ModelPass::Skinned> ModelPass::Pose(ModelRenderer& r)
{
    const ModelSkin* skin = r.skin();
    const auto& joints = r.Joints();
    // The shortest of the three limits counts: 40 joints with 40 bind matrices still give 32, the
    // size of the shader's array.
    const size_t count = std::min<size_t>({joints.size(), skin->inverseBind.size(), ModelSkin::kMaxJoints});
    if (count == 0) return std::nullopt;
    const Color paint = SceneShading::LinearColour(r.sharedMaterial ? r.sharedMaterial->color : Color::white());
    const Color emission = SceneShading::LinearColour(r.sharedMaterial ? r.sharedMaterial->emission : Color::clear());
    Skinned body{r.sharedAsset(), r.mesh(), std::vector<float>(count * 16), {paint.r, paint.g, paint.b, paint.a},
                 {emission.r, emission.g, emission.b, r.glow}, r.castShadows, r.transform()->position()};
    for (size_t j = 0; j < count; ++j) {
        // A missing joint counts as an identity transform, which leaves just the bind matrix in
        // the product.
        const Matrix4 world = joints[j] ? Matrix4::TRS(joints[j]->position(), joints[j]->rotation(), joints[j]->lossyScale())
                                        : Matrix4::Identity();
        Matrix4 bind;
        std::copy(skin->inverseBind[j].begin(), skin->inverseBind[j].end(), bind.m.begin());
        // Read from right to left: the inverse bind matrix carries a vertex into the joint's own
        // space, then the joint's present pose carries it into the world.
        const Matrix4 m = world * bind;
        std::copy(m.m.begin(), m.m.end(), body.joints.begin() + static_cast<std::ptrdiff_t>(j * 16));
    }
    return body;
}

void ModelPass::Collect()
{
    stats_ = {};
    // Batches are emptied, not erased, so their vectors keep their memory and the asset stays set.
    // One whose mesh is no longer used simply has no instances and is passed over when drawing.
    for (auto& [mesh, batch] : still_) {
        batch.instances.clear();
        batch.centres.clear();
        batch.reaches.clear();
        batch.casts.clear();
    }
    skinned_.clear();
    for (ModelRenderer* r : FindObjectsOfType<ModelRenderer>()) {
        const ModelMesh* mesh = r->mesh();
        if (!mesh || mesh->indices.empty()) continue;
        ++stats_.renderers;
        const Transform& t = *r->transform();
        if (!r->skinned()) {
            Still& batch = still_[mesh];
            if (!batch.asset) batch.asset = r->sharedAsset();
            // The four lists grow together: index i means the same object in each, which the
            // shadow and camera loops rely on.
            batch.instances.push_back(MakeInstance(t, *r->sharedMaterial, r->glow));
            const Vector3 scale = t.lossyScale();
            // The bounding sphere takes the largest scale, so it holds under any rotation. Bounds
            // of 2 × 2 × 1 have a half diagonal of 1.5; scale (1, -3, 2) makes that 4.5.
            const float size = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
            batch.centres.push_back(t.TransformPoint((mesh->boundsMin + mesh->boundsMax) * 0.5f));
            batch.reaches.push_back(0.5f * (mesh->boundsMax - mesh->boundsMin).magnitude() * size);
            batch.casts.push_back(r->castShadows);
            continue;
        }
        if (auto body = Pose(*r)) skinned_.push_back(std::move(*body));
    }
}

// The shader must already be in use, because glUniformMatrix4fv writes to the current program.
// Paint and emission are left to Draw, as depth and silhouettes come out the same without them.
void ModelPass::DrawSkinned(Shader& shader, const Skinned& body)
{
    glUniformMatrix4fv(shader.Uniform("uJoints[0]"), static_cast<GLsizei>(body.joints.size() / 16), GL_FALSE,
                       body.joints.data());
    Gpu(body.asset, *body.mesh).Draw();
}

void ModelPass::CollectShadows(ShadowMap& shadow)
{
    for (auto& [mesh, batch] : still_) {
        // Cleared for every batch, even one without instances now, or its casters from the
        // previous round would be drawn again.
        for (std::vector<ModelInstance>& inside : batch.shadowed) inside.clear();
        const auto kind = reinterpret_cast<std::uintptr_t>(mesh);
        for (size_t i = 0; i < batch.instances.size(); ++i) {
            if (!batch.casts[i] || !shadow.Covers(batch.centres[i], batch.reaches[i])) continue;
            // The map decides the layer. Instances are copied into that layer's list so they lie
            // side by side for a single instanced draw.
            const ShadowLayer layer = shadow.List(kind, &batch.instances[i], sizeof(ModelInstance), batch.centres[i], batch.reaches[i]);
            batch.shadowed[static_cast<int>(layer)].push_back(batch.instances[i]);
        }
    }
    for (auto& bodies : shadowedBodies_) bodies.clear();
    for (const Skinned& body : skinned_) {
        if (!body.castShadows || !shadow.Covers(body.centre, kBodyReach)) continue;
        const ShadowLayer layer = shadow.List(reinterpret_cast<std::uintptr_t>(body.mesh), body.joints.data(),
                                              body.joints.size() * sizeof(float), body.centre, kBodyReach);
        // Just a pointer: it holds until the next Collect empties the list of bodies.
        shadowedBodies_[static_cast<int>(layer)].push_back(&body);
    }
}

void ModelPass::DrawShadows(const ShadowMap& shadow, ShadowLayer layer)
{
    const int l = static_cast<int>(layer);
    bool any = false;
    for (auto& [mesh, batch] : still_) {
        const std::vector<ModelInstance>& inside = batch.shadowed[l];
        if (inside.empty()) continue;
        // The shader is set up at the first caster, so a layer without any changes no state.
        if (!any) {
            depth_.still->Use();
            depth_.still->SetMatrix("uViewProjection", shadow.viewProjection().data());
            depth_.still->Set("uClipOffset", 0.0f, 0.0f);
            any = true;
        }
        Gpu(batch.asset, *mesh).DrawInstances(inside.data(), static_cast<int>(inside.size()));
    }
    // The skinned casters use another program with uniforms of its own, so the setup starts over.
    any = false;
    for (const Skinned* body : shadowedBodies_[l]) {
        if (!any) {
            depth_.skinned->Use();
            depth_.skinned->SetMatrix("uViewProjection", shadow.viewProjection().data());
            depth_.skinned->Set("uClipOffset", 0.0f, 0.0f);
            any = true;
        }
        DrawSkinned(*depth_.skinned, *body);
    }
}

void ModelPass::Draw(const CameraView& view, const SceneLighting& lighting, const ShadowMap* shadow)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Uniforms belong to a program, so they are set on whichever shader Use returns for these
    // lamps.
    const auto prepare = [&](LitShader& lit, unsigned lamps) -> Shader& {
        Shader& s = lit.Use(view, lighting, shadow, lamps);
        s.SetMatrix("uViewProjection", view.viewProjection.data());
        s.Set("uClipOffset", 0.0f, 0.0f);
        return s;
    };
    const ViewFrustum frustum(view.viewProjection);
    std::vector<ModelInstance> seen;
    std::vector<unsigned> masks;
    std::vector<float> nearness;
    for (auto& [mesh, batch] : still_) {
        seen.clear();
        masks.clear();
        nearness.clear();
        for (size_t i = 0; i < batch.instances.size(); ++i) {
            // Seen objects go into three parallel lists again: instance, lamp mask and squared
            // distance, which ranks objects like the distance itself but needs no root.
            if (!frustum.Sees(batch.centres[i], batch.reaches[i])) continue;
            seen.push_back(batch.instances[i]);
            masks.push_back(lighting.LightsReaching(batch.centres[i], batch.reaches[i]));
            nearness.push_back((batch.centres[i] - view.position).sqrMagnitude());
        }
        if (seen.empty()) continue;
        GpuModelMesh& gpu = Gpu(batch.asset, *mesh);
        // Takes one callback to prepare the shader for a set of lamps and one to draw a run of
        // instances. The returned count is added to the statistics, so a mesh need not cost
        // exactly one call.
        stats_.drawCalls += LampGroups::Draw(
            seen, masks, nearness, [&](unsigned lamps) { prepare(*lit_.still, lamps); },
            [&gpu](const ModelInstance* group, int count) { gpu.DrawInstances(group, count); });
        stats_.triangles += mesh->triangles() * static_cast<int>(seen.size());
    }
    for (const Skinned& body : skinned_) {
        if (!frustum.Sees(body.centre, kBodyReach)) continue;
        // Joints are uniforms, not instance data, so each body needs its own draw and can have its
        // own lamp mask.
        Shader& s = prepare(*lit_.skinned, lighting.LightsReaching(body.centre, kBodyReach));
        s.Set("uPaint", body.paint[0], body.paint[1], body.paint[2], body.paint[3]);
        s.Set("uEmission", body.emission[0], body.emission[1], body.emission[2], body.emission[3]);
        DrawSkinned(s, body);
        ++stats_.drawCalls;
        stats_.triangles += body.mesh->triangles();
    }
    glDisable(GL_CULL_FACE);
}

// Works from the renderers' present state, not from what Collect found, and poses skinned ones
// anew on each call. It leaves one of its own programs in use, so a caller must select its shader
// again afterwards.
void ModelPass::DrawSilhouettes(const std::vector<ModelRenderer*>& renderers, const CameraView& view, float offsetX,
                                float offsetY, Color color)
{
    for (Shader* s : {flat_.still.get(), flat_.skinned.get()}) {
        s->Use();
        s->SetMatrix("uViewProjection", view.viewProjection.data());
        s->Set("uClipOffset", offsetX, offsetY);
        s->Set("uColor", color.r, color.g, color.b, color.a);
    }
    for (ModelRenderer* r : renderers) {
        const ModelMesh* mesh = r->mesh();
        if (!mesh || mesh->indices.empty()) continue;
        if (r->skinned()) {
            if (auto body = Pose(*r)) {
                // Still and skinned renderers may alternate in the list, so the program is chosen
                // for each one; the uniforms set above stay with their programs.
                flat_.skinned->Use();
                DrawSkinned(*flat_.skinned, *body);
            }
            continue;
        }
        flat_.still->Use();
        const ModelInstance instance = MakeInstance(*r->transform(), *r->sharedMaterial, r->glow);
        Gpu(r->sharedAsset(), *mesh).DrawInstances(&instance, 1);
    }
}

}  // namespace engine
