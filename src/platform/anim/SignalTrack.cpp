/*
 * Appends signals in call order, unsorted, to a deque so that references returned earlier stay
 * valid, and extends the track's end to its latest signal.
 */
#include "platform/anim/SignalTrack.h"

#include <algorithm>

namespace engine {

SignalEmitter& SignalTrack::CreateSignal(double time)
{
    signals_.emplace_back();
    signals_.back().time = std::max(0.0, time);
    return signals_.back();
}

double SignalTrack::end() const
{
    double e = TrackAsset::end();
    for (const auto& s : signals_) e = std::max(e, s.time);
    return e;
}

}  // namespace engine
