/*
 * Builds UI objects in layers: RectTransform::Create makes the object, Node or Stretch sets its
 * rectangle, and Box, Panel and Label add a graphic on top. Button adds its component to a Box,
 * and Caption puts a Label under a finished button. The functions keep no state and return raw
 * pointers to what they made, so a caller can go on adjusting it.
 */
#include "platform/ui/UiBuild.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

GameObject* UiBuild::CanvasRoot(const std::string& name, int sortingOrder, Vector2 referenceResolution,
                                Transform* parent)
{
    RectTransform* root = RectTransform::Create(name, parent);
    auto* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->set_sortingOrder(sortingOrder);
    canvas->set_referenceResolution(referenceResolution);
    canvas->set_matchWidthOrHeight(0.5f);
    return root->gameObject();
}

RectTransform* UiBuild::Node(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                             Vector2 size, Vector2 pivot)
{
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->set_anchorMin(anchor);
    // Both anchors sit on one point, so the parent's size adds nothing and sizeDelta is the node's
    // whole size. With different anchors the same `size` would be added to the span between them.
    rt->set_anchorMax(anchor);
    rt->set_pivot(pivot);
    rt->set_anchoredPosition(position);
    rt->set_sizeDelta(size);
    return rt;
}

RectTransform* UiBuild::Stretch(const std::string& name, Transform* parent, float inset)
{
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_anchoredPosition({0, 0});
    // The anchors span the whole parent, so sizeDelta is the difference from its size. An inset of
    // 10 gives -20: a parent 200 wide yields a node 180 wide, 10 in from each side while the pivot
    // is central.
    rt->set_sizeDelta({-2 * inset, -2 * inset});
    return rt;
}

Image* UiBuild::Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    Color color)
{
    auto* image = Node(name, parent, anchor, position, size)->gameObject()->AddComponent<Image>();
    image->set_color(color);
    return image;
}

Image* UiBuild::Panel(const std::string& name, Transform* parent, Color color)
{
    auto* image = Stretch(name, parent)->gameObject()->AddComponent<Image>();
    image->set_color(color);
    return image;
}

Text* UiBuild::Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                     const std::string& text, int fontSize, FontStyle style)
{
    return Label(Node(name, parent, anchor, position, size), text, fontSize, style);
}

// Adds the Text to the node's own object and leaves its rectangle alone, so the node must be
// placed by the caller.
Text* UiBuild::Label(RectTransform* node, const std::string& text, int fontSize, FontStyle style)
{
    auto* label = node->gameObject()->AddComponent<Text>();
    label->set_text(text);
    label->set_fontSize(fontSize);
    label->set_fontStyle(style);
    label->set_alignment(TextAnchor::MiddleCenter);
    // Keeps a caption from taking the pointer in place of the button beneath it.
    label->set_raycastTarget(false);
    return label;
}

Button* UiBuild::Button(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                        Color color)
{
    // Inside this class the bare name `Button` means this function, so the component type needs
    // its namespace.
    return Box(name, parent, anchor, position, size, color)->gameObject()->AddComponent<engine::Button>();
}

Text* UiBuild::Caption(engine::Button* button, const std::string& name, const std::string& text, int fontSize)
{
    // sizeDelta equals the button's real size only while its two anchors coincide, as Box sets
    // them. The size is read once: resizing the button later does not resize its caption.
    const Vector2 size = button->GetComponent<RectTransform>()->sizeDelta();
    return Label(name, button->transform(), kCenter, {0, 0}, size, text, fontSize, FontStyle::Bold);
}

std::shared_ptr<Texture2D> UiBuild::PictureTexture(int width, int height, const std::string& name)
{
    // UI pictures are drawn near their own size, so they carry no mip chain.
    auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
    texture->name = name;
    return texture;
}

}  // namespace engine
