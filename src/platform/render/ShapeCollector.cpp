/*
 * Turns the scene's ShapeRenderers into instances of a few unit meshes, ready for drawing. Collect
 * takes all renderers and lets a playing video replace an object's colour; Append adds a single
 * one to an existing result. Both go through AppendWithLook, which builds matrices and splits
 * shapes into parts, and Add, which files each part as opaque, transparent or caster. Both finish
 * with Sort, so the lists are in drawing order when they return.
 */
#include "platform/render/ShapeCollector.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/anim/VideoPlayer.h"
#include "platform/anim/VideoSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/core/Transform.h"
#include "platform/render/Matrix4.h"

namespace engine {

namespace {

// A copy of the material's values, so Collect can change them for one object without touching the
// material that others share.
struct Look {
    Color color;
    Color emission;
    int checker = 0;
    Color checkerColor;
};

ShapeInstance MakeInstance(const Matrix4& model, Quaternion rotation, Vector3 scale, const Look& look)
{
    ShapeInstance inst{};
    std::copy(model.m.begin(), model.m.end(), inst.model);
    // The inverse transpose of rotation × scale is rotation × (1 / scale).
    Matrix4 r = Matrix4::Rotation(rotation);
    // A flattened axis yields 0 instead of dividing by zero, which keeps infinities out of the
    // normal matrix.
    auto inv = [](float s) { return std::fabs(s) > 1e-8f ? 1.0f / s : 0.0f; };
    float is[3] = {inv(scale.x), inv(scale.y), inv(scale.z)};
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) inst.normal[c * 3 + row] = r.at(row, c) * is[c];
    inst.color[0] = look.color.r;
    inst.color[1] = look.color.g;
    inst.color[2] = look.color.b;
    inst.color[3] = look.color.a;
    // Alpha acts as the emission's strength and is multiplied in here, which frees the fourth slot
    // for the checker value, held at 0 or above.
    inst.emission[0] = look.emission.r * look.emission.a;
    inst.emission[1] = look.emission.g * look.emission.a;
    inst.emission[2] = look.emission.b * look.emission.a;
    inst.emission[3] = static_cast<float>(std::max(0, look.checker));
    inst.checker[0] = look.checkerColor.r;
    inst.checker[1] = look.checkerColor.g;
    inst.checker[2] = look.checkerColor.b;
    inst.checker[3] = look.checkerColor.a;
    return inst;
}

void Add(CollectedShapes& out, UnitMesh mesh, const ShapeInstance& inst, Vector3 center, Vector3 viewPosition,
         bool transparent, bool casts)
{
    // Transparent parts return before the caster list, so they throw no shadow even when `casts`
    // is set.
    if (transparent) {
        out.transparent.push_back({mesh, inst, Vector3::Distance(center, viewPosition)});
        return;
    }
    out.opaque[static_cast<int>(mesh)].push_back(inst);
    if (casts) out.casters[static_cast<int>(mesh)].push_back(inst);
}

void AppendWithLook(const ShapeRenderer& r, const Look& look, Vector3 viewPosition, CollectedShapes& out)
{
    const Transform* t = r.transform();
    Vector3 position = t->position();
    Quaternion rotation = t->rotation();
    Vector3 scale = t->lossyScale();
    // Unit mesh → size and centre in the object's space → world.
    Matrix4 object = Matrix4::TRS(position, rotation, scale);
    bool transparent = look.color.a < 0.999f;
    auto place = [&](UnitMesh mesh, Vector3 localCenter, Vector3 localSize) {
        Matrix4 model = object * Matrix4::TRS(localCenter, Quaternion::identity(), localSize);
        // The normals need the object's scale and the part's size together, as the model matrix
        // has both.
        Vector3 worldScale = Vector3::Scale(scale, localSize);
        // The model's image of the origin is the part's own centre, so the pieces of one
        // transparent capsule are sorted separately.
        Add(out, mesh, MakeInstance(model, rotation, worldScale, look), model.MultiplyPoint({}), viewPosition,
            transparent, r.castShadows);
    };
    Vector3 size = r.size;
    switch (r.shape) {
    case Shape::Box: place(UnitMesh::Box, r.center, size); break;
    case Shape::Sphere: place(UnitMesh::Sphere, r.center, size); break;
    case Shape::Cylinder: place(UnitMesh::Cylinder, r.center, size); break;
    // The plane's own height is replaced by 1; a height of 0 would zero the y column of the normal
    // matrix.
    case Shape::Plane: place(UnitMesh::Plane, r.center, {size.x, 1.0f, size.z}); break;
    case Shape::Capsule: {
        // A capsule is a cylinder with a sphere at each end. Size (1, 3, 1) gives a straight part
        // of 2 and spheres 1 high centred at ±1, so the whole is 3 tall. Size (1, 0.6, 1) leaves
        // no straight part and becomes one sphere squashed to 0.6.
        float diameter = std::max(size.x, size.z);
        float straight = std::max(0.0f, size.y - diameter);
        if (straight > 0.0f) place(UnitMesh::Cylinder, r.center, {size.x, straight, size.z});
        Vector3 cap{size.x, std::min(diameter, size.y), size.z};
        if (straight <= 0.0f) {
            place(UnitMesh::Sphere, r.center, cap);
            break;
        }
        for (float side : {-1.0f, 1.0f}) place(UnitMesh::Sphere, r.center + Vector3{0, side * straight * 0.5f, 0}, cap);
        break;
    }
    }
    // Counts renderers, not instances: a long capsule adds three instances but only one here.
    ++out.renderers;
}

// Dereferences the material unchecked, so callers skip renderers without one first.
Look LookOf(const ShapeRenderer& r)
{
    const Material& m = *r.sharedMaterial;
    return {m.color, m.emission, m.checker, m.checkerColor};
}

float SquaredDistance(const ShapeInstance& inst, Vector3 from)
{
    // Elements 12 to 14 of the column-major matrix are its translation. Squares order the same way
    // as distances and save the root.
    Vector3 d{inst.model[12] - from.x, inst.model[13] - from.y, inst.model[14] - from.z};
    return d.sqrMagnitude();
}

void Sort(CollectedShapes& out, Vector3 viewPosition)
{
    // Far to near, so nearer surfaces blend over those behind. The stable sort keeps equal
    // distances in the order they were collected.
    std::stable_sort(out.transparent.begin(), out.transparent.end(),
                     [](const SortedInstance& a, const SortedInstance& b) { return a.distance > b.distance; });
    // Near to far: what is hidden fails the depth test before it is shaded.
    for (auto& list : out.opaque)
        std::stable_sort(list.begin(), list.end(), [viewPosition](const ShapeInstance& a, const ShapeInstance& b) {
            return SquaredDistance(a, viewPosition) < SquaredDistance(b, viewPosition);
        });
}

}  // namespace

void ShapeCollector::Append(const ShapeRenderer& renderer, Vector3 viewPosition, CollectedShapes& out)
{
    if (!renderer.sharedMaterial) return;
    AppendWithLook(renderer, LookOf(renderer), viewPosition, out);
    // The whole result is sorted again for each renderer added. Transparent distances were
    // measured when each was added, so calls on one result should share the same view position.
    Sort(out, viewPosition);
}

CollectedShapes ShapeCollector::Collect(Vector3 viewPosition)
{
    // Objects a playing video is shown on take its current frame's colour.
    std::map<const GameObject*, Color> videoLooks;
    if (auto* videos = Engine::current().FindSystem<VideoSystem>())
        for (VideoPlayer* p : videos->PlayersShowing())
            if (p->renderMode() == VideoRenderMode::MaterialOverride && p->targetObject())
                videoLooks[p->targetObject()] = p->currentFrameColor();

    CollectedShapes out;
    for (ShapeRenderer* r : FindObjectsOfType<ShapeRenderer>()) {
        if (!r->sharedMaterial) continue;
        Look look = LookOf(*r);
        if (auto it = videoLooks.find(r->gameObject()); it != videoLooks.end()) {
            // The frame's alpha comes along too, so it decides whether the object counts as
            // transparent. The checker is switched off to leave the frame's colour plain, while
            // emission stays the material's.
            look.color = it->second;
            look.checker = 0;
        }
        AppendWithLook(*r, look, viewPosition, out);
    }
    Sort(out, viewPosition);
    return out;
}

}  // namespace engine
