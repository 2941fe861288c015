#pragma once
// A UI picture: a sprite tinted by `color`, or a plain coloured box without
// one. A filled image shows only `fillAmount` of itself (gauges, bars).
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace engine {

class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    const SpriteRef& sprite() const { return sprite_; }
    void set_sprite(SpriteRef s) { sprite_ = std::move(s); }
    Type type() const { return type_; }
    void set_type(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod m) { fillMethod_ = m; }
    // Kept within 0..1.
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float v);
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
    // 1 top. Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
    // Radial180: 0 bottom, 1 left, 2 top, 3 right. Radial360: 0 bottom,
    // 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool v) { fillClockwise_ = v; }
    // Fit the sprite inside the rectangle without stretching it.
    bool preserveAspect() const { return preserveAspect_; }
    void set_preserveAspect(bool v) { preserveAspect_ = v; }

private:
    SpriteRef sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
