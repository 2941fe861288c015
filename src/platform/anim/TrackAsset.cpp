/*
 * Owns a track's clips and derives their order and blend durations from their times. Clips can be
 * edited through the references handed out, so both are worked out again on each CreateClip and
 * GetClips call. Each clip has its own allocation, so sorting moves only pointers and the
 * references stay valid.
 */
#include "platform/anim/TrackAsset.h"

#include <algorithm>

namespace engine {

TimelineClip& TrackAsset::CreateClip(std::shared_ptr<PlayableAsset> asset, double start, double duration)
{
    auto clip = std::make_unique<TimelineClip>();
    clip->asset = std::move(asset);
    clip->start = std::max(0.0, start);
    clip->duration = std::max(0.0, duration);
    TimelineClip& ref = *clip;
    clips_.push_back(std::move(clip));
    UpdateBlends();
    return ref;
}

const std::vector<std::unique_ptr<TimelineClip>>& TrackAsset::GetClips()
{
    UpdateBlends();  // a clip may have been moved since it was added
    return clips_;
}

void TrackAsset::UpdateBlends()
{
    std::stable_sort(clips_.begin(), clips_.end(), [](const auto& a, const auto& b) { return a->start < b->start; });
    // Cleared first so that a clip moved away from its neighbour loses the old fade.
    for (auto& c : clips_) c->blendInDuration = c->blendOutDuration = 0.0;
    for (size_t i = 1; i < clips_.size(); ++i) {
        TimelineClip& prev = *clips_[i - 1];
        TimelineClip& cur = *clips_[i];
        // Clips on 0 to 4 and 3 to 6 overlap by 4 - 3 = 1, which becomes the fade of both.
        double overlap = std::min(prev.end(), cur.end()) - cur.start;
        if (overlap <= 0.0) continue;
        prev.blendOutDuration = overlap;
        cur.blendInDuration = overlap;
    }
}

double TrackAsset::end() const
{
    double e = 0.0;
    // The clip that starts last need not end last, so each one is checked.
    for (const auto& c : clips_) e = std::max(e, c->end());
    return e;
}

Playable TrackAsset::CreateTrackMixer(PlayableGraph& graph, GameObject* /*go*/, int inputCount)
{
    return graph.CreatePlayable(nullptr, inputCount);
}

}  // namespace engine
