/*
 * Expands particles and ground marks into a plain list of coloured world-space triangles, six
 * vertices to a quad. Collect gathers both kinds from the running engine, and each Append function
 * adds to the end of the list it is given. Particle quads are built from the view's axes, so the
 * list fits only the view it was made for and has to be collected again when that view changes.
 */
#include "platform/render/EffectGeometry.h"

#include "platform/anim/ParticleSimulationSystem.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GroundMarks.h"
#include "platform/core/Transform.h"

namespace engine::EffectGeometry {

namespace {

// Emits the triangles a b d and a d c. The corners are not in order around the edge, so swapping c
// and d at a call would twist the quad.
void Quad(std::vector<ColorVertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color ca, Color cb)
{
    // a, b at one end (colour ca), c, d at the other (colour cb); a–c and b–d are the long sides.
    out.push_back({a, ca});
    out.push_back({b, ca});
    out.push_back({d, cb});
    out.push_back({a, ca});
    out.push_back({d, cb});
    out.push_back({c, cb});
}

}  // namespace

void AppendParticles(const ParticleSystem& system, const CameraView& view, std::vector<ColorVertex>& out)
{
    const Transform* t = system.transform();
    bool local = system.simulationSpace() == ParticleSystemSimulationSpace::Local;
    Vector3 right = view.right(), up = view.up(), forward = view.forward();
    for (const Particle& p : system.particles()) {
        // Particles simulated in local space are moved into the world here; the others are used as
        // they are.
        Vector3 position = local ? t->TransformPoint(p.position) : p.position;
        Vector3 velocity = local ? t->TransformDirection(p.velocity) : p.velocity;
        float half = p.size * 0.5f;
        // The streak's axis is the motion as seen on screen; a still particle is a square.
        Vector3 along = Vector3::ProjectOnPlane(velocity, forward);
        // A particle of size 0.1 moving at 10 units per second across the view has a streak of
        // 0.3. Head and tail then lie 0.05 + 0.15 = 0.2 from the centre, giving a quad 0.4 long
        // and 0.1 wide. Motion straight towards the viewer projects to nothing and leaves a
        // square.
        float streak = along.magnitude() * kStreakSeconds;
        Vector3 axis = streak > 1e-4f ? along.normalized() : up;
        // The axis lies in the view plane, so its cross product with forward is never zero. Below
        // the threshold the view's own axes stand in, as a zero vector has no direction.
        Vector3 side = streak > 1e-4f ? Vector3::Cross(axis, forward).normalized() : right;
        Vector3 head = position + axis * (half + streak * 0.5f);
        Vector3 tail = position - axis * (half + streak * 0.5f);
        Color c = p.color;
        Quad(out, tail - side * half, tail + side * half, head - side * half, head + side * half, c, c);
    }
}

void AppendGroundMarks(const GroundMarks& marks, std::vector<ColorVertex>& out)
{
    const auto& sections = marks.sections();
    for (const GroundMarkSection& s : sections) {
        // A section whose previous index is negative or out of range has nothing to join to, so it
        // draws nothing itself and can only start a strip.
        if (s.previous < 0 || s.previous >= static_cast<int>(sections.size())) continue;
        const GroundMarkSection& p = sections[s.previous];
        Color cp = marks.color, cs = marks.color;
        // Each end fades by its own section's intensity, and the strip blends between the two.
        cp.a *= p.intensity;
        cs.a *= s.intensity;
        Quad(out, p.position + p.left, p.position - p.left, s.position + s.left, s.position - s.left, cp, cs);
    }
}

std::vector<ColorVertex> Collect(const CameraView& view)
{
    std::vector<ColorVertex> out;
    for (GroundMarks* marks : FindObjectsOfType<GroundMarks>()) AppendGroundMarks(*marks, out);
    if (auto* particles = Engine::current().FindSystem<ParticleSimulationSystem>())
        for (ParticleSystem* system : particles->VisibleSystems()) AppendParticles(*system, view, out);
    return out;
}

}  // namespace engine::EffectGeometry
