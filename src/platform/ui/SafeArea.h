#pragma once
// The part of the screen that no notch, rounded corner or system bar covers.
// Reports it, and fits its object's RectTransform into it along the axes
// that conform (its anchors follow the safe area each frame), as a direct
// child of a screen-filling canvas.
#include "platform/core/Behaviour.h"
#include "platform/core/Rect.h"

namespace engine {

class SafeArea final : public Behaviour {
public:
    // Pixels, origin bottom-left.
    Rect safeArea() const;
    bool conformX() const { return conformX_; }
    void set_conformX(bool v) { conformX_ = v; }
    bool conformY() const { return conformY_; }
    void set_conformY(bool v) { conformY_ = v; }

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
    bool conformX_ = true;
    bool conformY_ = true;
};

}  // namespace engine
