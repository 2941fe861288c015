/*
 * Keeps the transform tree and converts between local and world space. Only local values are
 * stored: world values are worked out along the parent chain at each read, and the world setters
 * convert back through the parent. Changes of pose or parent stamp the transform through Moved,
 * which is how MovedSince finds them on it or on an ancestor. SetParent relinks first, then
 * restores the world pose if asked, and tells the engine last.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

Vector3 Transform::position() const
{
    // TransformPoint up the chain, written as a loop.
    Vector3 p = localPosition_;
    // Each pass carries p one space up: scale, rotate, then offset. A local (1,0,0) under an
    // unrotated parent at (5,0,0) with scale 2 becomes (7,0,0).
    for (const Transform* t = parent_; t; t = t->parent_)
        p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
    return p;
}

void Transform::set_position(Vector3 world) { set_localPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

Quaternion Transform::rotation() const
{
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::set_rotation(Quaternion world)
{
    // World is parent times local, so the parent's inverse goes on the left; quaternion products
    // do not commute.
    SetLocalRotation(parent_ ? (Quaternion::Inverse(parent_->rotation()) * world).normalized() : world.normalized());
}

// Multiplies axis by axis and ignores rotation, so it is only approximate when a rotated transform
// sits below a non-uniform scale.
Vector3 Transform::lossyScale() const
{
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // The ancestors are undone first, outermost to innermost, then this transform's offset,
    // rotation and scale, the reverse of TransformPoint.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 r = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    // An axis scaled to 0 has lost its coordinate, so it gives 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float s) { return s != 0.0f ? a / s : 0.0f; };
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(r.z, localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 local) const
{
    // Subtracting the image of the origin cancels every translation and leaves rotation and scale.
    return TransformPoint(local) - TransformPoint(Vector3::zero());
}

void Transform::Translate(Vector3 delta, bool relativeToSelf)
{
    set_position(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, bool relativeToSelf)
{
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (relativeToSelf) {
        // Written directly, without the same-bits test of SetLocalRotation, so even a zero turn
        // counts as a move.
        localRotation_ = (localRotation_ * q).keptUnit();
        Moved();
    } else {
        Quaternion r = rotation();
        // r times its inverse is the identity up to rounding, which leaves q * r: a turn about the
        // world axes.
        set_rotation(r * Quaternion::Inverse(r) * q * r);
    }
}

void Transform::Rotate(Vector3 axis, float degrees, bool relativeToSelf)
{
    if (relativeToSelf) {
        localRotation_ = (localRotation_ * Quaternion::AngleAxis(degrees, axis)).keptUnit();
        Moved();
    } else {
        set_rotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp)
{
    Vector3 dir = worldTarget - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it was.
    if (dir.sqrMagnitude() > 1e-12f) set_rotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::Unlink()
{
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

// Keeps the local values, so the world pose can change; unlike SetParent it does not call
// OnReparented.
void Transform::Detach()
{
    if (!parent_) return;
    Unlink();
    Moved();
    gameObject()->RefreshActiveInHierarchy();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    // Besides the no-op, this refuses a parent from this transform's own subtree: the cycle would
    // make the walks up the chain endless.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    // Read before relinking, since all of these depend on the old parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = gameObject()->activeInHierarchy();
    if (parent_) Unlink();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    Moved();
    gameObject()->RefreshActiveInHierarchy();
    if (worldPositionStays) {
        set_position(wp);
        set_rotation(wr);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. Where the parent's scale
        // is 0, the old world scale is kept as the local one.
        auto safeDiv = [](float a, float s) { return s != 0.0f ? a / s : a; };
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
        Moved();
    }
    Engine::current().OnReparented(gameObject(), wasActive);
}

Transform* Transform::root()
{
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Only direct children are compared with the first name. Siblings may share a name: for "a/b", an
// "a" without a "b" does not end the search.
Transform* Transform::Find(const std::string& name) const
{
    auto slash = name.find('/');
    std::string head = name.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->name != head) continue;
        if (slash == std::string::npos) return c;
        if (Transform* found = c->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const
{
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, when the list is one shorter: with 3 children, index 3 becomes 2,
    // the last place. SetAsLastSibling relies on this by passing childCount.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling()
{
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// A transform counts as a child of itself, which SetParent's cycle test builds on; a null ancestor
// gives false.
bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

}  // namespace engine
