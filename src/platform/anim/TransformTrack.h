#pragma once
// Moves its bound transform (a camera) along the poses of its clips,
// blending overlapping clips by their weights. Bind a Transform, or any
// component or object whose transform should move.
#include "platform/anim/TransformKeysClip.h"
#include "platform/anim/TrackAsset.h"

namespace engine {

class TransformTrack : public TrackAsset {
public:
    explicit TransformTrack(std::string name = "Transform") : TrackAsset(std::move(name)) {}

    // Adds a clip of keyed poses; returns the clip asset to key.
    std::shared_ptr<TransformKeysClip> CreateKeysClip(double start, double duration);

    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* go, int inputCount) override;
};

}  // namespace engine
