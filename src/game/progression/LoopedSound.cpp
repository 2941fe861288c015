/*
 * Plays a clip in a loop while enabled and sets its volume again on every update, so a change of
 * the effects volume is heard while the sound runs.
 */
#include "game/progression/LoopedSound.h"

#include "game/progression/EffectsVolume.h"

using namespace engine;

void LoopedSound::OnEnable()
{
    if (!source || !clip) return;
    source->set_clip(clip);
    source->set_loop(true);
    source->set_volume(level * EffectsVolume::Gain());
    source->Play();
}

void LoopedSound::OnDisable()
{
    if (source) source->Stop();
}

void LoopedSound::Update()
{
    if (!source) return;
    source->set_volume(level * EffectsVolume::Gain());
    // Calling an unset std::function would throw.
    if (pitch) source->set_pitch(pitch());
}
