/*
 * Creates tweens for transforms, numbers and colours by packing reads and writes into a
 * Tween::Channel. Plain values go through ValueTween and rotations through RotationTween; both end
 * in Register, which adds the tween to the engine's TweenSystem. In each channel, capture fills a
 * shared range when the tween first runs, and apply blends within it. Calls that lack what they
 * need get a killed tween from Dead, so the result can still be chained.
 */
#include "platform/motion/Tweens.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/motion/TweenSystem.h"

namespace engine::Tweens {

namespace {

// The tween is playing as soon as it is added, but reads its start value only when first stepped.
// Options chained right after creation, such as a delay or a relative end, therefore still count.
std::shared_ptr<Tween> Register(float duration, Tween::Channel channel, const Object* target)
{
    return Engine::current().GetSystem<TweenSystem>().Add(std::make_shared<Tween>(duration, std::move(channel), target));
}

// Never reaches the TweenSystem. The caller gets a real object, not null, and its play and pause
// calls do nothing.
std::shared_ptr<Tween> Dead(const char* what)
{
    Debug::LogWarning(std::string("Tweens::") + what + ": no target to animate");
    auto tween = std::make_shared<Tween>(0.0f, Tween::Channel{}, nullptr);
    tween->Kill();
    return tween;
}

// Unclamped, so overshooting eases overshoot the value too.
float Blend(float a, float b, float e) { return Mathf::LerpUnclamped(a, b, e); }
Vector3 Blend(Vector3 a, Vector3 b, float e) { return Vector3::LerpUnclamped(a, b, e); }
Color Blend(Color a, Color b, float e) { return Color::LerpUnclamped(a, b, e); }

// The start is read when the tween starts, so a relative end is an offset
// from wherever the value stands then.
template <class T, class Get, class Set>
std::shared_ptr<Tween> ValueTween(Get get, Set set, T endValue, float duration, const Object* target)
{
    // Shared by both lambdas, so that what capture stores is what apply reads, even when the
    // functions are copied.
    auto range = std::make_shared<std::pair<T, T>>();
    Tween::Channel channel{
        [get, range, endValue](bool relative) {
            range->first = get();
            // From a start of 3, a relative end value of 2 gives the range 3 to 5; an eased
            // fraction of 1.1 then writes 5.2.
            range->second = relative ? range->first + endValue : endValue;
        },
        [set, range](float e) { set(Blend(range->first, range->second, e)); },
    };
    return Register(duration, std::move(channel), target);
}

std::shared_ptr<Tween> VectorTween(Transform* target, Vector3 endValue, float duration, Vector3 (Transform::*get)() const,
                                   void (Transform::*set)(Vector3))
{
    // The lambdas keep a plain pointer. This holds because target is also the tween's target, and
    // the tween checks that it is alive before calling either one.
    return ValueTween<Vector3>([target, get] { return (target->*get)(); },
                               [target, set](Vector3 v) { (target->*set)(v); }, endValue, duration, target);
}

struct RotationRange {
    Quaternion from, to;   // Shortest
    Vector3 fromEuler;     // Fastest, Beyond360
    Vector3 change;        // Euler change, world axes unless relative
    bool local = false;    // a relative turn about the object's own axes
};

// Brings each angle to its shorter equivalent turn: 270 becomes -90, and a full 720 becomes 0.
Vector3 WrapEach(Vector3 change)
{
    return {Mathf::DeltaAngle(0.0f, change.x), Mathf::DeltaAngle(0.0f, change.y), Mathf::DeltaAngle(0.0f, change.z)};
}

// Serves world and local rotation alike; `world` only selects which rotation is read and written.
// The mode is fixed at creation, but whether the turn is relative is known only at capture, so it
// is stored in the range for apply.
std::shared_ptr<Tween> RotationTween(Transform* target, Vector3 endEuler, float duration, RotateMode mode, bool world)
{
    auto range = std::make_shared<RotationRange>();
    auto read = [target, world] { return world ? target->rotation() : target->localRotation(); };
    auto write = [target, world](Quaternion q) {
        if (world)
            target->set_rotation(q);
        else
            target->set_localRotation(q);
    };
    Tween::Channel channel{
        [range, read, endEuler, mode](bool relative) {
            range->from = read();
            range->fromEuler = range->from.eulerAngles();
            range->local = relative;
            if (mode == RotateMode::Shortest) {
                // Multiplying on the right turns the object about its own axes, starting from its
                // captured orientation.
                range->to = relative ? range->from * Quaternion::Euler(endEuler) : Quaternion::Euler(endEuler);
                return;
            }
            // Turning from 350 to 10 degrees gives a change of -340. Fastest wraps that to 20,
            // while Beyond360 keeps the long way round.
            Vector3 change = relative ? endEuler : endEuler - range->fromEuler;
            range->change = mode == RotateMode::Fastest ? WrapEach(change) : change;
        },
        [range, write, mode](float e) {
            // Shortest blends two orientations and so cannot hold extra full turns. The other
            // modes scale the angles before building the rotation, so a change of 720 really
            // passes through both turns.
            if (mode == RotateMode::Shortest)
                write(Quaternion::SlerpUnclamped(range->from, range->to, e));
            else if (range->local)
                write(range->from * Quaternion::Euler(range->change * e));
            else
                write(Quaternion::Euler(range->fromEuler + range->change * e));
        },
    };
    return Register(duration, std::move(channel), target);
}

}  // namespace

std::shared_ptr<Tween> Move(Transform* target, Vector3 endValue, float duration)
{
    if (!target) return Dead("Move");
    return VectorTween(target, endValue, duration, &Transform::position, &Transform::set_position);
}

std::shared_ptr<Tween> LocalMove(Transform* target, Vector3 endValue, float duration)
{
    if (!target) return Dead("LocalMove");
    return VectorTween(target, endValue, duration, &Transform::localPosition, &Transform::set_localPosition);
}

std::shared_ptr<Tween> Rotate(Transform* target, Vector3 endEulerAngles, float duration, RotateMode mode)
{
    if (!target) return Dead("Rotate");
    return RotationTween(target, endEulerAngles, duration, mode, true);
}

std::shared_ptr<Tween> LocalRotate(Transform* target, Vector3 endEulerAngles, float duration, RotateMode mode)
{
    if (!target) return Dead("LocalRotate");
    return RotationTween(target, endEulerAngles, duration, mode, false);
}

// A relative scale is added, not multiplied: a scale of 2 with a relative end value of 1 reaches
// 3.
std::shared_ptr<Tween> Scale(Transform* target, Vector3 endValue, float duration)
{
    if (!target) return Dead("Scale");
    return VectorTween(target, endValue, duration, &Transform::localScale, &Transform::set_localScale);
}

// The target may be null. Such a tween cannot be found by Kill, does not end with any object, and
// is killed when a scene unloads.
std::shared_ptr<Tween> To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                          float duration, const Object* target)
{
    if (!getter || !setter) return Dead("To");
    return ValueTween<float>(std::move(getter), std::move(setter), endValue, duration, target);
}

// An easing that overshoots passes the setter colours beyond the start and end values, so the
// setter must accept them.
std::shared_ptr<Tween> ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                               float duration, const Object* target)
{
    if (!getter || !setter) return Dead("ToColor");
    return ValueTween<Color>(std::move(getter), std::move(setter), endValue, duration, target);
}

int Kill(const Object* target, bool complete) { return Engine::current().GetSystem<TweenSystem>().Kill(target, complete); }

// Also ends tweens without a target, which Kill cannot match.
void KillAll(bool complete) { Engine::current().GetSystem<TweenSystem>().KillAll(complete); }

}  // namespace engine::Tweens
