#pragma once
// A hold-to-fill gauge: while its control is held the image fills by
// plusValue each frame, otherwise it drains by minusValue each frame; a full
// gauge raises FinalEvent in every frame it is held full. The change is per
// frame, so the gauge fills faster at higher frame rates.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class FillImageEvent : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fillimage;
    float plusValue = 0.0f;
    float minusValue = 0.0f;
    // The control is held.
    bool istrue = false;
    engine::SceneEvent<> FinalEvent;
    // Carried for the scene; nothing reads it.
    float finaleventcalltime = 0.0f;

    void Update() override;
    void FillimageIncrease();
    void FillImageDecrease();
    // Bound to the pointer down and up of the control.
    void DownClick();
    void UpClick();
};
