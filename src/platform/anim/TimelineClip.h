#pragma once
// A clip on a track: where it sits on the timeline, how it fades in and out,
// and the asset it plays. Overlapping clips of one track cross-fade over the
// overlap (the track sets the blend durations).
#include <memory>
#include <string>

#include "platform/anim/PlayableAsset.h"

namespace engine {

class TimelineClip {
public:
    std::shared_ptr<PlayableAsset> asset;
    std::string displayName;
    double start = 0.0;
    double duration = 0.0;
    double clipIn = 0.0;           // local time at the clip's start
    double easeInDuration = 0.0;   // fade from 0 when no overlap blends in
    double easeOutDuration = 0.0;  // fade to 0 when no overlap blends out
    double blendInDuration = 0.0;  // overlap with the clip before (set by the track)
    double blendOutDuration = 0.0; // overlap with the clip after (set by the track)

    double end() const { return start + duration; }
    // The clip plays on [start, end).
    bool IsActiveAt(double time) const { return time >= start && time < end(); }
    // 0 outside the clip; ramps linearly over the blend (or ease) in and out.
    float EvaluateWeight(double time) const;
    double ToLocalTime(double time) const { return time - start + clipIn; }
};

}  // namespace engine
