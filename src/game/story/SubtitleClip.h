#pragma once
// A subtitle clip on a SubtitleTrack: the text shown while it plays.
#include <string>

#include "platform/anim/PlayableAsset.h"

class SubtitleClip : public engine::PlayableAsset {
public:
    std::string subtitleText;

    // The clip's SubtitleBehaviour, carrying a copy of the text.
    engine::Playable CreatePlayable(engine::PlayableGraph& graph, engine::GameObject* owner) override;
};
