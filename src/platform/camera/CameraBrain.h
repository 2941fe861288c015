#pragma once
// Sits on a camera (the main camera) and gives it the pose and field of view
// of the live virtual camera with the highest priority, every frame after
// LateUpdate. A change of virtual camera cuts, or blends over defaultBlend
// seconds of game time. With no live virtual camera the camera is left alone.
#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {

class VirtualCamera;

class CameraBrain final : public Behaviour {
public:
    float defaultBlend = 0.0f;  // seconds; 0 cuts

    VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
    // Frame steps sum up with rounding; a blend within a tenth of a millisecond of its end is over.
    bool IsBlending() const { return blendDuration_ > 0.0f && blendElapsed_ + 1e-4f < blendDuration_; }

    // One step of the brain; the camera module calls it after LateUpdate.
    void ManualUpdate();

    void OnEnable() override;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 60.0f;
    };
    static VirtualCamera* Choose();
    Pose Current() const;
    void Apply(const Pose& pose);

    Ref<VirtualCamera> active_;
    bool showing_ = false;  // a virtual camera was shown last frame
    Pose blendFrom_;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
};

}  // namespace engine
