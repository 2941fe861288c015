#pragma once
// Where a UI object lies on screen: its rectangle in its own units and the
// mapping from those units to screen pixels (origin bottom-left). Objects
// without a RectTransform fill their parent; a root canvas fills the screen.
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;
class Transform;

namespace UILayout {

struct Placement {
    Vector2 origin;           // screen position of the pivot
    Vector2 scale{1.0f, 1.0f};  // pixels per local unit
    Rect local;               // own rectangle, pivot at 0
    Canvas* canvas = nullptr;  // the root canvas above, if any

    Vector2 ToScreen(Vector2 localPoint) const { return {origin.x + scale.x * localPoint.x, origin.y + scale.y * localPoint.y}; }
    Rect screenRect() const;
};

Placement Place(const Transform* transform);
// The placement of a child, given its parent's.
Placement PlaceChild(const Placement& parent, const Transform* child);
// The same with the child's RectTransform already found (null: it has none).
Placement PlaceChild(const Placement& parent, const Transform* child, const RectTransform* rect);
// The rectangle `transform` lays out in: its parent's, or the screen for a root object.
Rect ParentRect(const Transform* transform);
// The topmost canvas at or above `transform` (the one that sets the scale).
Canvas* RootCanvasOf(const Transform* transform);

}  // namespace UILayout
}  // namespace engine
