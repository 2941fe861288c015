#pragma once
// Scene events at fixed times of a timeline. Each fires once per pass of
// the playhead over it; a jump over a signal skips it unless it is
// retroactive, and a signal at the time jumped to still fires.
#include <deque>

#include "platform/anim/TrackAsset.h"
#include "platform/core/Event.h"

namespace engine {

struct SignalEmitter {
    double time = 0.0;
    SceneEvent<> signal;
    bool retroactive = false;  // fires when playback starts or jumps past it
    bool emitOnce = false;     // fires in the first pass only when the timeline loops
};

class SignalTrack : public TrackAsset {
public:
    explicit SignalTrack(std::string name = "Signals") : TrackAsset(std::move(name)) {}

    SignalEmitter& CreateSignal(double time);
    const std::deque<SignalEmitter>& signals() const { return signals_; }
    double end() const override;

private:
    std::deque<SignalEmitter> signals_;
};

}  // namespace engine
