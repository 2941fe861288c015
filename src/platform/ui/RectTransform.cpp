/*
 * Stores only the anchored position and size, derives the corner offsets from them, and leaves
 * everything that depends on the parent or the canvas to UILayout. Since no corner is stored,
 * setting one offset rewrites both stored values so that the opposite corner stays put.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRevision.h"

namespace engine {

RectTransform::RectTransform() { UIRevision::Bump(); }

RectTransform::~RectTransform() { UIRevision::Bump(); }

RectTransform* RectTransform::Create(std::string name, Transform* parent)
{
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->layer = GameObject::UILayer;
    return go->AddComponent<RectTransform>();
}

Vector2 RectTransform::offsetMin() const
{
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const
{
    return {anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::set_offsetMin(Vector2 v)
{
    Vector2 max = offsetMax();
    // With pivot 0.5, anchored x 0 and width 100 the corners are -50 and 50; moving the lower one
    // to -20 gives width 70 and anchored x -20 + 35 = 15.
    sizeDelta_ = max - v;
    anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
}

void RectTransform::set_offsetMax(Vector2 v)
{
    // Read before the size changes, because it is computed from the size.
    Vector2 min = offsetMin();
    sizeDelta_ = v - min;
    anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    Rect parentRect = UILayout::ParentRect(transform());
    // The anchor span already supplies part of the size: 300 wanted in a parent 400 wide with
    // anchors 0 and 0.5 stores 300 - 200 = 100.
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parentRect.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentRect.height * (anchorMax_.y - anchorMin_.y);
}

Rect RectTransform::rect() const { return UILayout::Place(transform()).local; }

Rect RectTransform::screenRect() const { return UILayout::Place(transform()).screenRect(); }

Canvas* RectTransform::canvas() const { return UILayout::RootCanvasOf(transform()); }

}  // namespace engine
