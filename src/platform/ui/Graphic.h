#pragma once
// Something a canvas draws and the pointer can hit: the base of images and
// labels. `color` is what game code sets and reads; controls tint and fade a
// graphic on top of it (`CrossFadeColor`, `CrossFadeAlpha`) without touching it.
#include "platform/core/Color.h"
#include "platform/ui/UIPart.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public UIPart {
public:
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    // Whether the pointer can hit this graphic.
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool v);

    // The object's RectTransform, added on first use.
    RectTransform* rectTransform();
    // The nearest canvas at or above this object, or null.
    Canvas* canvas() const;

    // Instant versions of the engine's tint and fade (controls use them for their states).
    void CrossFadeColor(Color tint) { tint_ = {tint.r, tint.g, tint.b, tint_.a}; }
    void CrossFadeAlpha(float alpha) { tint_.a = alpha; }
    Color tint() const { return tint_; }

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
