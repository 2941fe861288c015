#pragma once
// The UI as the event system and the renderer see it: every canvas that
// starts a drawing group, in drawing order, with its visible graphics in
// drawing order and where each lies on screen.
#include <vector>

#include "platform/core/Rect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UILayout.h"

namespace engine {

class Canvas;
class Graphic;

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

}  // namespace engine
