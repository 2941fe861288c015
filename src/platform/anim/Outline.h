#pragma once
// Marks its object for a highlight outline; the window draws it while the
// component is enabled. Data only.
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace engine {

class Outline : public Behaviour {
public:
    Color outlineColor() const { return color_; }
    void set_outlineColor(Color c) { color_ = c; }
    float outlineWidth() const { return width_; }  // pixels
    void set_outlineWidth(float w) { width_ = w < 0.0f ? 0.0f : w; }

private:
    Color color_ = Color::white();
    float width_ = 2.0f;
};

}  // namespace engine
