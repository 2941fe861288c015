/*
 * Turns the list of canvases and their items into batch calls, in list order. For each item it
 * sets the clip first, then draws a quad, a fan of triangles or text. Caret visibility is worked
 * out once per call, so it is the same for all the items of a frame.
 */
#include "platform/render/UiPass.h"

#include <cmath>

#include "platform/render/RadialFill.h"
#include "platform/ui/UIDrawList.h"

namespace engine {

namespace {

Vertex2D At(Vector2 p, Rect rect, Rect uv, Color c)
{
    // Maps a point by its share of the rect: x 150 in a rect from 100 to 300 is a quarter across,
    // so a uv range from 0.5 to 1 gives u 0.625. A rect without width or height takes the range's
    // start instead of dividing by zero.
    float u = uv.x + (rect.width > 0 ? (p.x - rect.x) / rect.width : 0.0f) * uv.width;
    float v = uv.y + (rect.height > 0 ? (p.y - rect.y) / rect.height : 0.0f) * uv.height;
    return {p.x, p.y, u, v, c.r, c.g, c.b, c.a};
}

}  // namespace

void UiPass::Draw(Batch2D& batch, double realTime)
{
    // The first half of each one-second cycle shows the caret: 1.3 s leaves 0.3 and shows it, 1.7
    // s leaves 0.7 and hides it.
    bool caretVisible = std::fmod(realTime, 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    for (const UICanvasDraw& canvas : BuildUIDrawList())
        for (const UIDrawItem& item : canvas.items) DrawItem(batch, item, canvas.scaleFactor, caretVisible);
    // The last item's clip would otherwise stay set on the batch for whoever draws next.
    batch.SetClip(std::nullopt);
}

void UiPass::DrawItem(Batch2D& batch, const UIDrawItem& item, float unitScale, bool caretVisible)
{
    batch.SetClip(item.clipped ? std::optional<Rect>(item.clipRect) : std::nullopt);
    switch (item.kind) {
    case UIDrawItem::Kind::Image:
    case UIDrawItem::Kind::RawImage: {
        batch.SetTexture(textures_.Get(item.texture));
        if (!item.radialFill) {
            batch.Quad(item.screenRect, item.uvRect, item.color);
            break;
        }
        std::vector<Vector2> fan =
            RadialFill::Fan(item.screenRect, item.fillMethod, item.fillOrigin, item.fillAmount, item.fillClockwise);
        // Every triangle shares the fan's first point, so five points give three triangles and
        // fewer than three points draw nothing.
        for (size_t i = 2; i < fan.size(); ++i)
            batch.Triangle(At(fan[0], item.screenRect, item.uvRect, item.color),
                           At(fan[i - 1], item.screenRect, item.uvRect, item.color),
                           At(fan[i], item.screenRect, item.uvRect, item.color));
        break;
    }
    case UIDrawItem::Kind::Text: {
        TextLook look{item.fontStyle, item.fontSize, item.color, unitScale};
        TextBox box;
        box.rect = item.screenRect;
        box.alignment = item.alignment;
        box.style = item.fontStyle;
        box.size = item.fontSize;
        box.caret = item.caret;
        text_.Draw(batch, RichText::Parse(item.text, item.richText, look), box, caretVisible && item.caret >= 0,
                   item.color);
        break;
    }
    }
}

}  // namespace engine
