/*
 * Adds up horizontal movement frame by frame and plays the next step sound when a stride is full.
 * Enabling restarts the measurement from the current position.
 */
#include "game/progression/FootstepSounds.h"

#include <cmath>

#include "game/progression/EffectsVolume.h"
#include "platform/core/Transform.h"

using namespace engine;

void FootstepSounds::OnEnable()
{
    last_ = transform()->position();
    covered_ = 0.0f;
}

void FootstepSounds::Update()
{
    const Vector3 now = transform()->position();
    const float dx = now.x - last_.x;
    const float dz = now.z - last_.z;
    // Stored before the teleport check, so the next frame measures from the new place.
    last_ = now;
    const float moved = std::sqrt(dx * dx + dz * dz);
    if (moved > maxStepPerFrame) return;
    covered_ += moved;
    if (covered_ < stride) return;
    // Keeps the remainder: 0.80 covered with a 0.75 stride leaves 0.05.
    covered_ -= stride;
    if (!source || steps.empty()) return;
    source->PlayOneShot(steps[next_ % steps.size()], EffectsVolume::Gain());
    ++next_;
}
