/*
 * Solves a limb as a triangle: the bone lengths and the distance to the goal give the angle at the
 * root, and the bend hint picks the side the middle joint moves to. Lengths are measured from the
 * transforms on every call, and the result is returned without moving them.
 */
#include "platform/anim/FullBodyIK.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Any unit vector at right angles to `v`.
Vector3 Perpendicular(Vector3 v)
{
    Vector3 p = Vector3::Cross(v, Vector3::up());
    // The cross product vanishes when v is vertical, so another axis is used.
    if (p.sqrMagnitude() < 1e-8f) p = Vector3::Cross(v, Vector3::right());
    return p.normalized();
}

}  // namespace

std::optional<IKLimbPose> FullBodyIK::SolveLimb(IKLimb limb) const
{
    const Limb& l = limbs_[Index(limb)];
    Transform* upper = l.bones.upper.get();
    Transform* middle = l.bones.middle.get();
    Transform* end = l.bones.end.get();
    if (!upper || !middle || !end) return std::nullopt;

    Vector3 root = upper->position();
    float a = Vector3::Distance(root, middle->position());
    float b = Vector3::Distance(middle->position(), end->position());
    Transform* target = l.effector.target.get();
    float pw = target ? l.effector.positionWeight * weight_ : 0.0f;
    float rw = target ? l.effector.rotationWeight * weight_ : 0.0f;
    // Weights multiply: 0.5 on the effector and 0.5 overall move the goal a quarter of the way.
    Vector3 goal = target ? Vector3::Lerp(end->position(), target->position(), pw) : end->position();

    Vector3 toGoal = goal - root;
    Vector3 dir = toGoal.sqrMagnitude() > 1e-10f ? toGoal.normalized() : (end->position() - root).normalized();
    if (dir.sqrMagnitude() < 1e-10f) dir = Vector3::down();
    float reachMin = std::fabs(a - b) + 1e-4f;
    // Keeps the triangle solvable: bones of 3 and 2 reach from just over 1 to 5. The small margin
    // also keeps dist above zero for the division below when both bones are equal.
    float dist = std::clamp(toGoal.magnitude(), reachMin, std::max(reachMin, a + b));

    Vector3 hint = l.bend.direction;
    if (Transform* g = l.bend.goal.get())
        hint = Vector3::Lerp(hint, (g->position() - root).normalized(), l.bend.weight);
    if (hint.sqrMagnitude() < 1e-10f) hint = middle->position() - root;
    // Dropping the part along dir leaves side at right angles to it, which preserves the bone
    // lengths.
    Vector3 side = hint - dir * Vector3::Dot(hint, dir);
    side = side.sqrMagnitude() > 1e-10f ? side.normalized() : Perpendicular(dir);

    // Law of cosines: a = 3, b = 4 and dist = 5 give cosine 0.6 and sine 0.8, placing the middle
    // joint 1.8 along dir and 2.4 to the side.
    float cosAngle = a > 0.0f ? std::clamp((a * a + dist * dist - b * b) / (2.0f * a * dist), -1.0f, 1.0f) : 1.0f;
    float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));

    IKLimbPose pose;
    pose.upper = root;
    pose.middle = root + dir * (a * cosAngle) + side * (a * sinAngle);
    pose.end = root + dir * dist;
    pose.endRotation = target ? Quaternion::Slerp(end->rotation(), target->rotation(), rw) : end->rotation();
    return pose;
}

}  // namespace engine
