#pragma once
// The UI as the event system and the renderer see it: every canvas that
// starts a drawing group, in drawing order, with its visible graphics in
// drawing order and where each lies on screen.
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UILayout.h"

namespace engine {

class Canvas;
class Graphic;
class UIHitTrail;

struct UIGraphicEntry {
    Graphic* graphic = nullptr;
    UILayout::Placement placement;
    Rect screenRect;          // pixels, origin bottom-left
    bool clipped = false;     // inside a mask: only `clipRect` shows and takes the pointer
    Rect clipRect;
    CanvasGroupState group;   // the canvas groups above, combined
    bool drawn = true;        // false for a mask's own graphic when the mask hides it
};

struct UICanvasEntry {
    Canvas* canvas = nullptr;
    std::vector<UIGraphicEntry> graphics;
};

// Canvases by ascending sorting order (ties: creation order); graphics in
// hierarchy order, so later entries lie on top.
std::vector<UICanvasEntry> CollectUI();

// The topmost graphic under a screen point that takes the pointer (a
// raycast target not let through by a canvas group, inside its mask), and
// its canvas; the first hit of CollectUI's order read backwards, found
// without collecting the rest of the UI. Null when nothing takes it.
struct UIPointerHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};
UIPointerHit TopmostUnder(Vector2 screenPoint);

// The canvases that start a drawing group, by ascending sorting order (ties: creation order).
std::vector<Canvas*> UISortingRoots();
// TopmostUnder over those roots, noting in `trail` (when given) what it walked.
UIPointerHit TopmostUnder(Vector2 screenPoint, const std::vector<Canvas*>& roots, UIHitTrail* trail);

}  // namespace engine
