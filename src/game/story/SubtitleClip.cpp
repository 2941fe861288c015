/*
 * Copies the text when the playable is created, so later edits to the clip do not reach a playable
 * that already exists.
 */
#include "game/story/SubtitleClip.h"

#include "game/story/SubtitleBehaviour.h"
#include "platform/anim/ScriptPlayable.h"

using namespace engine;

Playable SubtitleClip::CreatePlayable(PlayableGraph& graph, GameObject*)
{
    auto playable = ScriptPlayable<SubtitleBehaviour>::Create(graph);
    playable.GetBehaviour()->subtitleText = subtitleText;
    return playable;
}
