#pragma once
// A scroll view: `content` moves inside `viewport` (its own rectangle when
// unset). The normalised position per axis runs from 0 (content's left or
// bottom edge at the viewport's) to 1 (right or top edge at the viewport's);
// values outside 0..1 are clamped. Dragging moves the content along the
// enabled axes. An axis whose content fits the viewport keeps its value but
// does not move the content.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class ScrollRect final : public Behaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    UIEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void set_content(RectTransform* r);
    RectTransform* viewport() const { return viewport_.get(); }
    void set_viewport(RectTransform* r);
    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool v) { vertical_ = v; }

    Vector2 normalizedPosition() const { return position_; }
    void set_normalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const { return position_.x; }
    void set_horizontalNormalizedPosition(float v) { set_normalizedPosition({v, position_.y}); }
    float verticalNormalizedPosition() const { return position_.y; }
    void set_verticalNormalizedPosition(float v) { set_normalizedPosition({position_.x, v}); }
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // Keeps the content where the position says when sizes change.
    void LateUpdate() override;

private:
    void SetPosition(Vector2 v);
    // How far the content reaches beyond the viewport, in pixels, per axis.
    // The visible area on screen: the viewport, else the scroll rect itself.
    Rect ViewRect() const;
    Vector2 HiddenSize() const;
    void PlaceContent();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    Vector2 position_{};
    bool dragging_ = false;
};

}  // namespace engine
