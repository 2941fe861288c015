/*
 * Plays one clip on one of three triggers chosen by `when`. OnEnable either plays at once or
 * resets the state its trigger needs, and Update then watches for movement or counts down the
 * intervals. Every trigger ends in Play, which applies the level and the effects gain.
 */
#include "game/progression/SoundCue.h"

#include "game/progression/EffectsVolume.h"
#include "platform/core/Time.h"

using namespace engine;

void SoundCue::OnEnable()
{
    switch (when) {
    case When::Enabled:
        Play();
        break;
    case When::StartsMoving:
        // Taking a fresh pose here means that a move made while the cue was disabled does not
        // count as a start.
        moving_ = false;
        if (watched) {
            lastPosition_ = watched->localPosition();
            lastRotation_ = watched->localRotation();
        }
        break;
    case When::Every:
        nextInterval_ = 0;
        wait_ = intervals.empty() ? 0.0f : intervals.front();
        break;
    }
}

void SoundCue::Update()
{
    if (when == When::StartsMoving) {
        const bool moving = Moved();
        // Plays only on the change from still to moving, so a long movement sounds once and must
        // pause before it can sound again.
        if (moving && !moving_) Play();
        moving_ = moving;
    } else if (when == When::Every && !intervals.empty()) {
        wait_ -= Time::deltaTime();
        if (wait_ > 0.0f) return;
        Play();
        nextInterval_ = (nextInterval_ + 1) % intervals.size();
        // Adding rather than assigning keeps the overshoot: if wait_ is -0.02 and the next
        // interval is 3, the new wait is 2.98, so the rhythm does not drift.
        wait_ += intervals[nextInterval_];
    }
}

bool SoundCue::Moved()
{
    if (!watched) return false;
    const Vector3 position = watched->localPosition();
    const Quaternion rotation = watched->localRotation();
    // The pose is compared with that of the previous call, and the small thresholds keep rounding
    // noise from counting as movement.
    const bool moved = Vector3::Distance(position, lastPosition_) > 1e-4f || Quaternion::Angle(rotation, lastRotation_) > 0.05f;
    lastPosition_ = position;
    lastRotation_ = rotation;
    return moved;
}

void SoundCue::Play()
{
    if (source && clip && source->isActiveAndEnabled()) source->PlayOneShot(clip, level * EffectsVolume::Gain());
}
