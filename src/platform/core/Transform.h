#pragma once
// Position, rotation and scale of a game object, relative to its parent, and
// the ordered list of its children.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

class Transform final : public Component {
public:
    // Setting a local value to the very one it holds (as an animation holding
    // a pose does every frame) is no move.
    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(Vector3 v)
    {
        if (SameBits(v, localPosition_)) return;
        localPosition_ = v;
        Moved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(Quaternion q) { SetLocalRotation(q.normalized()); }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 v)
    {
        if (SameBits(v, localScale_)) return;
        localScale_ = v;
        Moved();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void set_position(Vector3 world);
    Quaternion rotation() const;
    void set_rotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void set_forward(Vector3 f) { set_rotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    Vector3 TransformVector(Vector3 local) const;

    void Translate(Vector3 delta, bool relativeToSelf = true);
    void Rotate(Vector3 eulerDegrees, bool relativeToSelf = true);
    void Rotate(Vector3 axis, float degrees, bool relativeToSelf = true);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target) { LookAt(target.position()); }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by name; "a/b" walks a path of child names.
    Transform* Find(const std::string& name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* ancestor) const;

    // For a system that keeps its own copy of world poses (the physics): each
    // time it brings its copy up to date it starts a look, and next time it
    // asks which transforms moved (they or an ancestor) since that look began.
    static std::uint64_t BeginLook() { return ++epoch_; }
    bool MovedSince(std::uint64_t look) const
    {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->moved_ >= look) return true;
        return false;
    }
    // Whether any transform at all moved (or was made) since that look began.
    static bool AnyMovedSince(std::uint64_t look) { return lastMoved_ >= look; }

private:
    friend class GameObject;
    friend class Engine;
    // Takes this transform out of its parent's children (it must have a parent).
    void Unlink();
    // Unlink, as a move of this subtree to the top.
    void Detach();
    // Stamps this transform with the current epoch; what lies below finds
    // the stamp when asked, so a move costs the same however deep the tree
    // under it (a vehicle's model moves every frame, the physics asks only
    // about its colliders).
    void Moved() { moved_ = lastMoved_ = epoch_; }
    void SetLocalRotation(Quaternion unit)
    {
        if (SameBits(unit, localRotation_)) return;
        localRotation_ = unit;
        Moved();
    }
    // The same bits (so 0 and -0 differ and a NaN equals itself).
    static bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    static bool SameBits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t moved_ = lastMoved_ = epoch_;  // a new transform counts as moved
    static inline std::uint64_t epoch_ = 1;
    static inline std::uint64_t lastMoved_ = 0;  // the epoch of the latest stamp
};

}  // namespace engine
