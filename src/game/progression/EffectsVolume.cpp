/*
 * Reads the saved settings on each call; muting overrides the stored volume without erasing it.
 */
#include "game/progression/EffectsVolume.h"

#include "core/ProgressKeys.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

float EffectsVolume::Gain()
{
    if (PlayerPrefs::GetInt(ProgressKeys::MuteSFX) == 1) return 0.0f;
    return PlayerPrefs::GetFloat(ProgressKeys::SfxVolume, 1.0f);
}
