#include "platform/motion/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/motion/TweenSystem.h"

namespace engine::Tweens {

namespace {

std::shared_ptr<Tween> Register(float duration, Tween::Channel channel, const Object* target)
{
    return Engine::current().GetSystem<TweenSystem>().Add(std::make_shared<Tween>(duration, std::move(channel), target));
}

std::shared_ptr<Tween> Dead(const char* what)
{
    Debug::LogWarning(std::string("Tweens::") + what + ": no target to animate");
    auto tween = std::make_shared<Tween>(0.0f, Tween::Channel{}, nullptr);
    tween->Kill();
    return tween;
}

struct VectorRange {
    Vector3 from, to;
};

std::shared_ptr<Tween> VectorTween(Transform* target, Vector3 endValue, float duration, Vector3 (Transform::*get)() const,
                                   void (Transform::*set)(Vector3))
{
    auto range = std::make_shared<VectorRange>();
    Tween::Channel channel{
        [target, range, endValue, get](bool relative) {
            range->from = (target->*get)();
            range->to = relative ? range->from + endValue : endValue;
        },
        [target, range, set](float e) { (target->*set)(Vector3::LerpUnclamped(range->from, range->to, e)); },
    };
    return Register(duration, std::move(channel), target);
}

struct RotationRange {
    Quaternion from, to;   // Shortest
    Vector3 fromEuler;     // Fastest, Beyond360
    Vector3 change;        // Euler change, world axes unless relative
    bool local = false;    // a relative turn about the object's own axes
};

Vector3 WrapEach(Vector3 change)
{
    return {Mathf::DeltaAngle(0.0f, change.x), Mathf::DeltaAngle(0.0f, change.y), Mathf::DeltaAngle(0.0f, change.z)};
}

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
                range->to = relative ? range->from * Quaternion::Euler(endEuler) : Quaternion::Euler(endEuler);
                return;
            }
            Vector3 change = relative ? endEuler : endEuler - range->fromEuler;
            range->change = mode == RotateMode::Fastest ? WrapEach(change) : change;
        },
        [range, write, mode](float e) {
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

std::shared_ptr<Tween> Scale(Transform* target, Vector3 endValue, float duration)
{
    if (!target) return Dead("Scale");
    return VectorTween(target, endValue, duration, &Transform::localScale, &Transform::set_localScale);
}

std::shared_ptr<Tween> To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                          float duration, const Object* target)
{
    if (!getter || !setter) return Dead("To");
    auto range = std::make_shared<std::pair<float, float>>();
    Tween::Channel channel{
        [getter, range, endValue](bool relative) {
            range->first = getter();
            range->second = relative ? range->first + endValue : endValue;
        },
        [setter, range](float e) { setter(Mathf::LerpUnclamped(range->first, range->second, e)); },
    };
    return Register(duration, std::move(channel), target);
}

std::shared_ptr<Tween> ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                               float duration, const Object* target)
{
    if (!getter || !setter) return Dead("ToColor");
    auto range = std::make_shared<std::pair<Color, Color>>();
    Tween::Channel channel{
        [getter, range, endValue](bool relative) {
            range->first = getter();
            const Color& a = range->first;
            range->second = relative ? Color{a.r + endValue.r, a.g + endValue.g, a.b + endValue.b, a.a + endValue.a}
                                     : endValue;
        },
        [setter, range](float e) {
            const Color& a = range->first;
            const Color& b = range->second;
            setter({a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e});
        },
    };
    return Register(duration, std::move(channel), target);
}

int Kill(const Object* target, bool complete) { return Engine::current().GetSystem<TweenSystem>().Kill(target, complete); }

void KillAll(bool complete) { Engine::current().GetSystem<TweenSystem>().KillAll(complete); }

}  // namespace engine::Tweens
