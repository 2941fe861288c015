#pragma once
// Keeps its bound object active while one of its clips plays and inactive
// otherwise, so the object's OnEnable/OnDisable mark a clip's start and end.
#include "platform/anim/TrackAsset.h"

namespace engine {

class ActivationTrack : public TrackAsset {
public:
    // What the bound object is left as when the director stops.
    enum class PostPlaybackState { Active, Inactive, Revert, LeaveAsIs };

    explicit ActivationTrack(std::string name = "Activation") : TrackAsset(std::move(name)) {}

    TimelineClip& CreateActivationClip(double start, double duration);

    PostPlaybackState postPlaybackState() const { return postPlaybackState_; }
    void set_postPlaybackState(PostPlaybackState s) { postPlaybackState_ = s; }

    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* go, int inputCount) override;

private:
    PostPlaybackState postPlaybackState_ = PostPlaybackState::LeaveAsIs;
};

}  // namespace engine
