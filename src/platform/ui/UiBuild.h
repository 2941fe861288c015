#pragma once
// Short ways to build the usual UI objects in code: scaled canvases, nodes
// placed from an anchor, stretched nodes, boxes, labels, buttons and pictures
// generated from pixels. Positions and sizes are canvas units; a node is
// centred on its position unless given another pivot.
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/Texture2D.h"

namespace engine {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

class UiBuild {
public:
    // Points of the parent's rectangle (anchors) or of the node's own (pivots).
    static constexpr Vector2 kCenter{0.5f, 0.5f};
    static constexpr Vector2 kTop{0.5f, 1.0f};
    static constexpr Vector2 kBottom{0.5f, 0.0f};
    static constexpr Vector2 kLeft{0.0f, 0.5f};
    static constexpr Vector2 kRight{1.0f, 0.5f};
    static constexpr Vector2 kTopLeft{0.0f, 1.0f};
    static constexpr Vector2 kTopRight{1.0f, 1.0f};
    static constexpr Vector2 kBottomLeft{0.0f, 0.0f};
    static constexpr Vector2 kBottomRight{1.0f, 0.0f};

    // A canvas laid out for `referenceResolution` and scaled to the screen,
    // weighing its width and height alike; a root of the scene unless `parent` is given.
    static GameObject* CanvasRoot(const std::string& name, int sortingOrder, Vector2 referenceResolution,
                                  Transform* parent = nullptr);
    // A node of a fixed size whose `pivot` lies `position` away from `anchor`.
    static RectTransform* Node(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                               Vector2 size, Vector2 pivot = kCenter);
    // Fills the parent, `inset` units in from each edge.
    static RectTransform* Stretch(const std::string& name, Transform* parent, float inset = 0.0f);
    static Image* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                      Color color);
    // A box filling the parent.
    static Image* Panel(const std::string& name, Transform* parent, Color color);
    // Text centred in its node. Labels let the pointer through to what lies under them.
    static Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                       const std::string& text, int fontSize, FontStyle style = FontStyle::Normal);
    // The same on a node already built.
    static Text* Label(RectTransform* node, const std::string& text, int fontSize, FontStyle style = FontStyle::Normal);
    // A box that takes clicks.
    static engine::Button* Button(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                  Vector2 size, Color color);
    // A bold label centred on `button`, as large as the button's size.
    static Text* Caption(engine::Button* button, const std::string& name, const std::string& text, int fontSize);

    // A sprite of `width` x `height` pixels, each coloured by `pixel(x, y)`
    // (row 0 at the bottom) when the picture is first drawn or read; `pixel`
    // is kept until then, so it holds copies of what it reads.
    template <class PixelFn>
    static SpriteRef Picture(int width, int height, PixelFn pixel, const std::string& name)
    {
        auto texture = PictureTexture(width, height, name);
        texture->PaintOnFirstUse(std::move(pixel));
        texture->Apply();
        return Sprite::Create(std::move(texture), name);
    }

private:
    static std::shared_ptr<Texture2D> PictureTexture(int width, int height, const std::string& name);
};

}  // namespace engine
