#pragma once
// What box-shaped colliders share: a box of full edge lengths `size` around
// `center` in the object's local space. Each kind stays its own component
// type, so looking one up never finds the other.
#include "platform/physics/Collider.h"

namespace engine {

class BoxShapedCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 value)
    {
        center_ = value;
        Edited();
    }
    Vector3 size() const { return size_; }
    void set_size(Vector3 value)
    {
        size_ = value;
        Edited();
    }

    ColliderShape shape() const final
    {
        ColliderShape s;
        s.kind = ShapeKind::Box;
        s.center = center_;
        s.size = size_;
        return s;
    }

protected:
    BoxShapedCollider() = default;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
