#pragma once
// A timeline track of subtitles, bound to a text label: each clip is a
// SubtitleClip, mixed by a SubtitleTrackMixer.
#include "platform/anim/TrackAsset.h"

class SubtitleTrack : public engine::TrackAsset {
public:
    explicit SubtitleTrack(std::string name = "Subtitles") : engine::TrackAsset(std::move(name)) {}

    engine::Playable CreateTrackMixer(engine::PlayableGraph& graph, engine::GameObject* go, int inputCount) override;
};
