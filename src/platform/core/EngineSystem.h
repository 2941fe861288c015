#pragma once
// A per-engine module (physics, motion, animation, input, UI...) that the frame
// loop calls at its named moments, in the order of the system table.
#include "platform/core/SystemTable.h"

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Input is sampled here, before anything else of the frame.
    virtual void FrameBegin() {}
    // One fixed step, after every behaviour's FixedUpdate.
    virtual void FixedStep(float /*dt*/) {}
    // After Update, invokes and routines: tweens and animators advance.
    virtual void AfterUpdate() {}
    // After LateUpdate: timelines, video, camera brains.
    virtual void AfterLateUpdate() {}
    // Drawing and the immediate-mode pass.
    virtual void Render() {}
    // After pending destroys, before a pending scene load.
    virtual void FrameEnd() {}
    // The loaded scenes are about to be replaced.
    virtual void SceneUnloading() {}
};

}  // namespace engine
