/*
 * Holds a canvas's sorting and scaling settings and works out its effective scale from the screen
 * size. Setters store through UIRevision::Set, and nested canvases take their scale from the root
 * canvas.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRevision.h"

namespace engine {

void Canvas::Awake()
{
    // Any canvas makes the UI clickable.
    Engine::current().GetSystem<EventSystem>();
}

void Canvas::set_sortingOrder(int v)
{
    UIRevision::Set(sortingOrder_, v);
}

void Canvas::set_overrideSorting(bool v)
{
    UIRevision::Set(overrideSorting_, v);
}

void Canvas::set_referenceResolution(Vector2 v)
{
    UIRevision::Set(referenceResolution_, v);
}

void Canvas::set_matchWidthOrHeight(float v)
{
    UIRevision::Set(matchWidthOrHeight_, Mathf::Clamp01(v));
}

void Canvas::set_scaleFactor(float v)
{
    // Zero, negative and NaN factors are ignored and the previous one stays.
    if (v > 0.0f) UIRevision::Set(scaleFactor_, v);
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Canvas* Canvas::rootCanvas() const { return UILayout::RootCanvasOf(transform()); }

float Canvas::scaleFactor() const
{
    const Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    // Without a positive reference size the fixed factor applies; this also keeps the divisions
    // below valid.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return scaleFactor_;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (w <= 0.0f || h <= 0.0f) return scaleFactor_;
    // Blend in log space, so a screen twice as wide and half as tall keeps scale 1 at a match of 0.5.
    float logW = std::log2(w / referenceResolution_.x);
    float logH = std::log2(h / referenceResolution_.y);
    // A match of 0 follows the width and 1 the height. With a 1920x1080 reference on a 3840x1080
    // screen the logs are 1 and 0, so the scale is 2, 1, or about 1.41 at 0.5.
    return std::exp2(logW + (logH - logW) * matchWidthOrHeight_);
}

}  // namespace engine
