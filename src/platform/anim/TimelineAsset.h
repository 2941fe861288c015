#pragma once
// A cut-scene as data: its tracks and its length. Shared by the directors
// that play it; what each track drives is bound on the director.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/TrackAsset.h"

namespace engine {

class TimelineAsset {
public:
    enum class DurationMode { BasedOnClips, FixedLength };

    explicit TimelineAsset(std::string name = "Timeline") : name_(std::move(name)) {}
    static std::shared_ptr<TimelineAsset> Create(std::string name)
    {
        return std::make_shared<TimelineAsset>(std::move(name));
    }

    const std::string& name() const { return name_; }

    template <class T, class... Args>
    std::shared_ptr<T> CreateTrack(Args&&... args)
    {
        auto track = std::make_shared<T>(std::forward<Args>(args)...);
        tracks_.push_back(track);
        return track;
    }
    const std::vector<std::shared_ptr<TrackAsset>>& GetOutputTracks() const { return tracks_; }
    int outputTrackCount() const { return static_cast<int>(tracks_.size()); }

    DurationMode durationMode() const { return durationMode_; }
    void set_durationMode(DurationMode m) { durationMode_ = m; }
    double fixedDuration() const { return fixedDuration_; }
    // Also switches to a fixed length.
    void set_fixedDuration(double seconds);
    // The fixed length, or the end of the last clip or marker.
    double duration() const;

private:
    std::string name_;
    std::vector<std::shared_ptr<TrackAsset>> tracks_;
    DurationMode durationMode_ = DurationMode::BasedOnClips;
    double fixedDuration_ = 0.0;
};

}  // namespace engine
