/*
 * Keeps a clamped scroll position and derives the content's anchored position from it. Setters,
 * drags and the late update all end in PlaceContent, which measures where the content is on screen
 * and shifts it by the difference from where it belongs. A drag therefore changes the position
 * first, and the content follows.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/UILayout.h"

namespace engine {

void ScrollRect::set_content(RectTransform* r)
{
    content_ = r;
    PlaceContent();
}

void ScrollRect::set_viewport(RectTransform* r)
{
    viewport_ = r;
    PlaceContent();
}

void ScrollRect::set_normalizedPosition(Vector2 v) { SetPosition(v); }

void ScrollRect::SetPosition(Vector2 v)
{
    Vector2 clamped{Mathf::Clamp01(v.x), Mathf::Clamp01(v.y)};
    bool changed = !(clamped.x == position_.x && clamped.y == position_.y);
    position_ = clamped;
    // Runs even when the position is unchanged, and before the event, so listeners find the
    // content already moved.
    PlaceContent();
    if (changed) onValueChanged.Invoke(position_);
}

Rect ScrollRect::ViewRect() const
{
    return viewport_ ? viewport_->screenRect() : UILayout::Place(transform()).screenRect();
}

Vector2 ScrollRect::HiddenSize() const
{
    if (!content_) return {};
    Rect view = ViewRect();
    Rect c = content_->screenRect();
    return {c.width - view.width, c.height - view.height};
}

void ScrollRect::PlaceContent()
{
    RectTransform* content = content_.get();
    if (!content) return;
    Rect view = ViewRect();
    UILayout::Placement placed = UILayout::Place(content->transform());
    Rect c = placed.screenRect();
    // Pixels per unit of the content's parent: how anchored-position units map to the screen.
    Vector2 unit = placed.scale;
    // The placement's scale includes the content's own scale, which does not stretch its anchored
    // position, so it is divided out unless that would divide by zero.
    if (Vector3 s = content->transform()->localScale(); s.x != 0.0f && s.y != 0.0f) unit = {unit.x / s.x, unit.y / s.y};
    Vector2 anchored = content->anchoredPosition();
    float hiddenX = c.width - view.width, hiddenY = c.height - view.height;
    // With the view at x 100, 300 pixels hidden and position 0.5, the content's left edge belongs
    // at 100 - 150 = -50; if it is at 20 and a unit is 2 pixels, anchored x changes by -35.
    if (hiddenX > 0.0f && unit.x != 0.0f) anchored.x += (view.x - hiddenX * position_.x - c.x) / unit.x;
    if (hiddenY > 0.0f && unit.y != 0.0f) anchored.y += (view.y - hiddenY * position_.y - c.y) / unit.y;
    content->set_anchoredPosition(anchored);
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = isActiveAndEnabled(); }

void ScrollRect::OnDrag(PointerEventData& data)
{
    if (!dragging_ || !isActiveAndEnabled()) return;
    Vector2 hidden = HiddenSize();
    Vector2 p = position_;
    // Dragging the content right shows more of its left side.
    if (horizontal_ && hidden.x > 0.0f) p.x -= data.delta.x / hidden.x;
    // Moving 30 pixels up with 300 hidden lowers the position by 0.1, which shifts the content by
    // those same 30 pixels.
    if (vertical_ && hidden.y > 0.0f) p.y -= data.delta.y / hidden.y;
    SetPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() { PlaceContent(); }

}  // namespace engine
