/*
 * Creates the track's mixer with inputCount inputs, which the mixer then walks by index each
 * frame.
 */
#include "game/story/SubtitleTrack.h"

#include "game/story/SubtitleTrackMixer.h"
#include "platform/anim/ScriptPlayable.h"

using namespace engine;

Playable SubtitleTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount)
{
    return ScriptPlayable<SubtitleTrackMixer>::Create(graph, inputCount);
}
