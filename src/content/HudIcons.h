#pragma once
// The HUD buttons' icons, drawn in code from signed distances (circles,
// rounded boxes, strokes), white on clear with edges shaded by coverage, so
// they stay smooth at the size they are shown: the hand, the dog's paw, the
// hand scanner, the files and the box.
#include <string>

#include "platform/ui/Sprite.h"

namespace content {

class HudIcons {
public:
    enum class Icon { Hand, Paw, Scanner, Files, Box };

    static engine::SpriteRef Picture(Icon icon);
    // Distance in the icon's unit square (0..1 both ways, y up) to its shape's
    // edge: negative inside, positive outside.
    static float Distance(Icon icon, float x, float y);
};

}  // namespace content
