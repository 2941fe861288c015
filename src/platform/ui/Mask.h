#pragma once
// Clips everything below its object to the object's rectangle, for drawing
// and for the pointer (a scroll view's viewport).
#include "platform/ui/UIPart.h"

namespace engine {

class Mask final : public UIPart {
public:
    // Whether the masking object's own graphic is drawn.
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void set_showMaskGraphic(bool v) { showMaskGraphic_ = v; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
