#pragma once
// A collider for a model, approximated by the model's bounds: a box of `size`
// around `center` in the object's local space (content sets both from the mesh).
#include "platform/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 value) { center_ = value; }
    Vector3 size() const { return size_; }
    void set_size(Vector3 value) { size_ = value; }

    ColliderShape shape() const override
    {
        ColliderShape s;
        s.kind = ShapeKind::Box;
        s.center = center_;
        s.size = size_;
        return s;
    }

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
