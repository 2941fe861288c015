#pragma once
// Rectangle layout of a UI object, next to its Transform: anchors in the
// parent's rectangle, a pivot, an offset from the anchors and a size. The
// transform's local position adds to the anchored position and its local scale
// scales about the pivot, so tweens of the transform move and scale UI too.
// Units are canvas units (screen pixels divided by the canvas scale factor).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // A new active object on the UI layer carrying a RectTransform.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    // Made or destroyed, a rectangle counts as an edit of the UI (UIRevision);
    // its values are compared where they are read.
    RectTransform();
    ~RectTransform() override;

    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vector2 v) { anchorMax_ = v; }
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 v) { pivot_ = v; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void set_anchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vector2 v) { sizeDelta_ = v; }

    // Corners relative to the anchors: lower-left and upper-right.
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 v);
    // Sizes one axis to `size` whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own space: the pivot is the origin.
    Rect rect() const;
    // The rectangle on screen in pixels, origin bottom-left (as the pointer).
    Rect screenRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const { return screenRect().Contains(screenPoint); }
    // The canvas this object lays out in (the topmost one above it), or null.
    Canvas* canvas() const;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
