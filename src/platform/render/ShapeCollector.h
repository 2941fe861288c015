#pragma once
// Turns the scene's shape renderers into instances of the unit meshes: each
// active renderer at its transform, with its material's colour, emission and
// checker; a capsule is a cylinder between two spheres, so its caps stay round.
// Opaque instances are grouped by mesh (planes, the big ground pieces, last)
// and sorted near to far, and those that cast shadows listed again; see-through
// ones are sorted far to near for blending. A playing video shown on an object recolours its shapes.
#include <array>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/render/ShapeInstance.h"

namespace engine {

class GameObject;
class ShapeRenderer;

enum class UnitMesh { Box, Sphere, Cylinder, Plane };
inline constexpr int kUnitMeshCount = 4;

struct SortedInstance {
    UnitMesh mesh;
    ShapeInstance instance;
    float distance;  // from the view, along the sort
};

struct CollectedShapes {
    std::array<std::vector<ShapeInstance>, kUnitMeshCount> opaque;
    // The opaque instances of renderers that cast shadows, unsorted.
    std::array<std::vector<ShapeInstance>, kUnitMeshCount> casters;
    std::vector<SortedInstance> transparent;  // far to near
    int renderers = 0;
};

class ShapeCollector {
public:
    // Every active, enabled shape renderer of the running engine, seen from `viewPosition`.
    static CollectedShapes Collect(Vector3 viewPosition);
    // The instances of one renderer, appended to `out` (outlines draw single objects).
    static void Append(const ShapeRenderer& renderer, Vector3 viewPosition, CollectedShapes& out);
};

}  // namespace engine
