#pragma once
// A sphere collider; its radius scales with the largest axis of the object's scale.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 value)
    {
        center_ = value;
        Edited();
    }
    float radius() const { return radius_; }
    void set_radius(float value)
    {
        radius_ = value;
        Edited();
    }

    ColliderShape shape() const override
    {
        ColliderShape s;
        s.kind = ShapeKind::Sphere;
        s.center = center_;
        s.radius = radius_;
        return s;
    }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
