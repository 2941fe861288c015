#pragma once
// Easing curves for tweens: each maps a fraction of the duration (0..1) to a
// fraction of the change (0 at the start, 1 at the end; Back and Elastic
// overshoot in between).
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The curve's value at `t`, which is clamped to 0..1.
float EaseValue(Ease ease, float t);

}  // namespace engine
