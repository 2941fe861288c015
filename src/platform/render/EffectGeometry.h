#pragma once
// World-space coloured triangles for what is not a shape: particles as
// camera-facing quads (stretched along their motion, so rain falls as
// streaks) and ground marks as strips joining each section to the one before.
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/CameraView.h"

namespace engine {

class GroundMarks;
class ParticleSystem;

struct ColorVertex {
    Vector3 position;
    Color color;
};

namespace EffectGeometry {

// How long a moving particle's streak is, in seconds of its motion.
inline constexpr float kStreakSeconds = 0.03f;

void AppendParticles(const ParticleSystem& system, const CameraView& view, std::vector<ColorVertex>& out);
void AppendGroundMarks(const GroundMarks& marks, std::vector<ColorVertex>& out);

// Everything of the running engine's scene, marks first (they lie under the particles).
std::vector<ColorVertex> Collect(const CameraView& view);

}  // namespace EffectGeometry
}  // namespace engine
