#pragma once
// What the renderer draws of the UI this frame: canvases in drawing order,
// each with its visible widgets in drawing order (later on top). Rectangles
// are screen pixels with the origin at the bottom-left; colours already carry
// the controls' tint and the canvas groups' alpha.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/Texture2D.h"

namespace engine {

class Canvas;
class GameObject;

struct UIDrawItem {
    enum class Kind { Image, RawImage, Text };
    Kind kind = Kind::Image;
    const GameObject* gameObject = nullptr;
    Rect screenRect;          // where to draw (a linear fill is already cut to its filled part)
    bool clipped = false;     // draw only inside `clipRect`
    Rect clipRect;
    Color color;

    // Image: the sprite (none: a plain box of `color`) and the part of its texture to show.
    SpriteRef sprite;
    // Image without sprite: none; RawImage: its texture.
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};  // within the texture, 0..1 from the bottom-left
    // Image filled radially: the renderer cuts the pie.
    bool radialFill = false;
    Image::FillMethod fillMethod = Image::FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Text.
    std::string text;
    float fontSize = 0.0f;    // pixels
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = false;
    int caret = -1;           // focused input field: caret index in characters, else -1
};

struct UICanvasDraw {
    const Canvas* canvas = nullptr;
    int sortingOrder = 0;
    float scaleFactor = 1.0f;
    std::vector<UIDrawItem> items;
};

std::vector<UICanvasDraw> BuildUIDrawList();

}  // namespace engine
