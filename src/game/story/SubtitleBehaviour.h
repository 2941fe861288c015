#pragma once
// The behaviour of one subtitle clip. On a plain text label it writes its own
// text, in white faded by the clip's current weight, every frame its clip is
// active; a rich text label is left to the track's mixer.
#include <string>

#include "platform/anim/PlayableBehaviour.h"

class SubtitleBehaviour : public engine::PlayableBehaviour {
public:
    std::string subtitleText;

    void ProcessFrame(engine::Playable playable, const engine::FrameData& info, engine::Object* playerData) override;
};
