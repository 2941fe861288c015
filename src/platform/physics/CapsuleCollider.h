#pragma once
// A capsule collider: a cylinder with round caps along one local axis
// (`direction` 0 = x, 1 = y, 2 = z); `height` runs end to end, caps included.
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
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
    float height() const { return height_; }
    void set_height(float value)
    {
        height_ = value;
        Edited();
    }
    int direction() const { return direction_; }
    void set_direction(int value)
    {
        direction_ = value < 0 || value > 2 ? 1 : value;
        Edited();
    }

    ColliderShape shape() const override
    {
        ColliderShape s;
        s.kind = ShapeKind::Capsule;
        s.center = center_;
        s.radius = radius_;
        s.height = height_;
        s.direction = direction_;
        return s;
    }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
