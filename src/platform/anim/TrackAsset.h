#pragma once
// A row of a timeline: its clips, and the mixer that combines them for the
// object the track is bound to. Custom track types derive from it and
// override CreateTrackMixer.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/PlayableGraph.h"
#include "platform/anim/TimelineClip.h"

namespace engine {

class GameObject;

class TrackAsset {
public:
    explicit TrackAsset(std::string name = "Track") : name_(std::move(name)) {}
    virtual ~TrackAsset() = default;
    TrackAsset(const TrackAsset&) = delete;
    TrackAsset& operator=(const TrackAsset&) = delete;

    const std::string& name() const { return name_; }
    bool muted() const { return muted_; }
    void set_muted(bool muted) { muted_ = muted; }

    TimelineClip& CreateClip(std::shared_ptr<PlayableAsset> asset, double start, double duration);
    // The clips in start order, with the blend durations of their overlaps.
    const std::vector<std::unique_ptr<TimelineClip>>& GetClips();
    // The end of the last clip or marker (0 when empty).
    virtual double end() const;

    // The playable that mixes the clip playables, connected to its inputs in
    // clip order. The default mixer has no behaviour.
    virtual Playable CreateTrackMixer(PlayableGraph& graph, GameObject* go, int inputCount);

private:
    void UpdateBlends();

    std::string name_;
    bool muted_ = false;
    std::vector<std::unique_ptr<TimelineClip>> clips_;
};

}  // namespace engine
