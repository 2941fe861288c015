#pragma once
// Mixes a subtitle track's clips onto a rich text label every frame: the text
// of the last clip with a weight above 0, in white with that weight as its
// opacity; empty and transparent while no clip plays. A plain text label is
// left to the clips' own behaviours.
#include "platform/anim/PlayableBehaviour.h"

class SubtitleTrackMixer : public engine::PlayableBehaviour {
public:
    void ProcessFrame(engine::Playable playable, const engine::FrameData& info, engine::Object* playerData) override;
};
