#pragma once
// Building blocks of the game's 3D world: coloured primitives the renderer
// draws, with or without a collider of the same extent.
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/core/Vector3.h"
#include "platform/physics/BoxCollider.h"

namespace engine {
class WaypointPath;
}

namespace content {

class ShapeKit {
public:
    // A primitive of `size` (box extents, or diameter and height) at a local position.
    static engine::GameObject* Shape(const std::string& name, engine::Transform* parent, engine::Shape shape,
                                     engine::Vector3 size, engine::Color color, engine::Vector3 localPosition = {});
    // A box with a box collider of the same size.
    static engine::GameObject* SolidBox(const std::string& name, engine::Transform* parent, engine::Vector3 size,
                                        engine::Color color, engine::Vector3 localPosition = {});
    // A solid slab of `width` x `length` rising towards +z at `degrees`, whose
    // top face starts on the ground at `foot`. The car motor finds ramps by
    // the word "Ramp" in their names, so `name` should carry it.
    static engine::GameObject* Ramp(const std::string& name, engine::Transform* parent, engine::Vector3 foot, float degrees,
                                    float length, float width);
    // An empty object at a local position (a marker, a parent, a point).
    static engine::GameObject* Point(const std::string& name, engine::Transform* parent, engine::Vector3 localPosition = {});
    // A path through `points` (world positions), for path followers to drive or walk.
    static engine::WaypointPath* Path(const std::string& name, engine::Transform* parent, std::vector<engine::Vector3> points);
    // A trigger volume of `size`; trigger contacts need a rigid body on one side.
    static engine::BoxCollider* TriggerBox(engine::GameObject* go, engine::Vector3 size, engine::Vector3 center = {});
};

}  // namespace content
