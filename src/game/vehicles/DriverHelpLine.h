#pragma once
// The line naming the driver's controls, drawn over the top-left of the screen every frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Rect.h"

class DriverHelpLine : public engine::Behaviour {
public:
    static constexpr const char* kText = "LMB=move RMB=Enter/Exit p=pain abc=deaths";
    static constexpr engine::Rect kPlace{10.0f, 5.0f, 1000.0f, 20.0f};

    void OnGUI() override;
};
