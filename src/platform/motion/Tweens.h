#pragma once
// Starting tweens: each function makes a playing tween, registers it with the
// engine's TweenSystem and returns it for further settings, e.g.
//   Tweens::LocalRotate(lever, {0, 120, 0}, 2.0f)->SetEase(Ease::Linear);
// A null target gives a tween that is already dead, so chained calls are safe.
#include <functional>
#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Transform.h"
#include "platform/motion/Tween.h"

namespace engine::Tweens {

std::shared_ptr<Tween> Move(Transform* target, Vector3 endValue, float duration);
std::shared_ptr<Tween> LocalMove(Transform* target, Vector3 endValue, float duration);
// Relative rotations turn by the given Euler angles about the object's own axes.
std::shared_ptr<Tween> Rotate(Transform* target, Vector3 endEulerAngles, float duration,
                              RotateMode mode = RotateMode::Fastest);
std::shared_ptr<Tween> LocalRotate(Transform* target, Vector3 endEulerAngles, float duration,
                                   RotateMode mode = RotateMode::Fastest);
std::shared_ptr<Tween> Scale(Transform* target, Vector3 endValue, float duration);

// Any float reached through a getter and a setter (fill amounts, alphas,
// volumes). `target`, when given, ends the tween once it is destroyed; without
// one the tween ends with the scene that is loaded.
std::shared_ptr<Tween> To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                          float duration, const Object* target = nullptr);
std::shared_ptr<Tween> ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                               float duration, const Object* target = nullptr);

// Kill-by-target: see TweenSystem::Kill.
int Kill(const Object* target, bool complete = false);
void KillAll(bool complete = false);

}  // namespace engine::Tweens
