/*
 * Holds a value within a range, shows it by moving the anchors of the fill and the handle, and
 * turns pointer positions back into values. Setters and drags both pass through Set, which clamps,
 * ignores a value that stays the same, and updates the visuals before raising the event.
 * UpdateDrag is the inverse of UpdateVisuals, so both must treat axis and direction alike.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/UILayout.h"

namespace engine {

namespace {
// Returns a reference so that the callers can write one component and leave the other axis's
// anchor as it is.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Slider::set_minValue(float v)
{
    if (minValue_ == v) return;
    minValue_ = v;
    // Clamps the current value again: at 0.2, raising the minimum to 0.5 moves the value to 0.5
    // and listeners hear of it.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::set_maxValue(float v)
{
    if (maxValue_ == v) return;
    maxValue_ = v;
    Set(value_, true);
    // Set returns early when the value stays, yet its share of the range has moved: 5 is half of 0
    // to 10 but a quarter of 0 to 20.
    UpdateVisuals();
}

void Slider::set_wholeNumbers(bool v)
{
    if (wholeNumbers_ == v) return;
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const
{
    // Like the engine's clamp: with min above max, values below min read min, others max.
    float out = v < minValue_ ? minValue_ : (v > maxValue_ ? maxValue_ : v);
    if (wholeNumbers_) out = std::nearbyint(out);
    return out;
}

void Slider::Set(float v, bool notify)
{
    float clamped = ClampValue(v);
    // Compared after clamping, so dragging further past an end, or within one whole-number step,
    // raises nothing.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const
{
    // A range of no length has no meaningful fraction, so it reads as the start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::set_normalizedValue(float v) { set_value(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::set_direction(Direction d)
{
    direction_ = d;
    UpdateVisuals();
}

void Slider::set_fillRect(RectTransform* r)
{
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::set_handleRect(RectTransform* r)
{
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        // A reversed fill grows from the far end: at 0.25 it spans 0.75 to 1, otherwise 0 to 0.25.
        if (reversed()) {
            Along(amin, a) = 1.0f - n;
            Along(amax, a) = 1.0f;
        } else {
            Along(amin, a) = 0.0f;
            Along(amax, a) = n;
        }
        fill->set_anchorMin(amin);
        fill->set_anchorMax(amax);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        float at = reversed() ? 1.0f - n : n;
        // Both anchors get the same point, so the handle moves along the track without being
        // stretched by it.
        Along(amin, a) = at;
        Along(amax, a) = at;
        handle->set_anchorMin(amin);
        handle->set_anchorMax(amax);
    }
}

void Slider::UpdateDrag(Vector2 screenPoint)
{
    // The track is what the handle or the fill moves in; without either, the slider itself.
    const Transform* track = transform();
    if (handleRect_ && handleRect_->transform()->parent())
        track = handleRect_->transform()->parent();
    else if (fillRect_ && fillRect_->transform()->parent())
        track = fillRect_->transform()->parent();
    Rect r = UILayout::Place(track).screenRect();
    int a = axis();
    float length = a == 0 ? r.width : r.height;
    // A track without length would divide by zero below; the value is left alone.
    if (length <= 0.0f) return;
    float t = (a == 0 ? screenPoint.x - r.x : screenPoint.y - r.y) / length;
    t = Mathf::Clamp01(t);
    // A press 50 pixels along a 200 pixel track gives 0.25, or 0.75 when reversed.
    set_normalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    // The base class returns nothing to tell whether it accepted the press, so the conditions are
    // tested again before the value moves.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data)
{
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data.position);
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Brings the value into the range without an event; the visuals need their own call because
    // Set skips them when nothing changes.
    Set(value_, false);
    UpdateVisuals();
}

}  // namespace engine
