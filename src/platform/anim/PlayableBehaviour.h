#pragma once
// Code run by a playable: timeline clips and track mixers derive from it and
// override the moments they need. `playerData` is the object the track is
// bound to (may be null).
#include "platform/anim/Playable.h"

namespace engine {

class Object;

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnGraphStart(Playable /*playable*/) {}
    virtual void OnGraphStop(Playable /*playable*/) {}
    // A clip's behaviour: its clip became active / stopped being active.
    virtual void OnBehaviourPlay(Playable /*playable*/, const FrameData& /*info*/) {}
    virtual void OnBehaviourPause(Playable /*playable*/, const FrameData& /*info*/) {}
    virtual void PrepareFrame(Playable /*playable*/, const FrameData& /*info*/) {}
    // Every evaluation: for a clip's behaviour while its clip is active, for a
    // mixer always, after the clips of its track.
    virtual void ProcessFrame(Playable /*playable*/, const FrameData& /*info*/, Object* /*playerData*/) {}
};

}  // namespace engine
