/*
 * Turns the collected UI into a flat list of draw items per canvas, keeping CollectUI's order so
 * that later items lie on top. Each visible graphic starts with its placement, clip and shaded
 * colour, then gets what its type needs: a sprite and fill, a raw texture, or text with a caret.
 * Graphics that would show nothing are dropped on the way, but their canvas still gets an entry.
 */
#include "platform/ui/UIDrawList.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UICollect.h"

namespace engine {

namespace {

// Channels multiply, and the combined alpha of the canvas groups scales only the alpha: colour
// 0.8, tint 0.5 and group 0.5 give 0.2.
Color Shade(const Graphic& g, float groupAlpha)
{
    Color c = g.color(), t = g.tint();
    return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * groupAlpha};
}

void CutLinearFill(UIDrawItem& item, const Image& image)
{
    const float a = image.fillAmount();
    // Keeps the `a` share of one axis, at its far end for fill origin 1.
    auto cut = [a, fromFar = image.fillOrigin() == 1](float& position, float& size) {
        if (fromFar) position += size * (1.0f - a);
        size *= a;
    };
    Rect& r = item.screenRect;
    Rect& uv = item.uvRect;
    if (image.fillMethod() == Image::FillMethod::Horizontal) {
        cut(r.x, r.width);
        // The texture region is cut by the same share as the rectangle, so the picture is cropped
        // rather than squeezed.
        cut(uv.x, uv.width);
    } else {
        cut(r.y, r.height);
        cut(uv.y, uv.height);
    }
}

bool FillImageItem(UIDrawItem& item, const Image& image)
{
    item.kind = UIDrawItem::Kind::Image;
    item.sprite = image.sprite();
    if (item.sprite) {
        item.texture = item.sprite->texture();
        item.uvRect = item.sprite->uvRect();
        if (image.preserveAspect()) {
            Vector2 pivot{0.5f, 0.5f};
            if (auto* rt = image.GetComponent<RectTransform>()) pivot = rt->pivot();
            // Fitted before any fill is cut, so the fill amount is a share of the fitted picture
            // and not of the whole box.
            item.screenRect = item.screenRect.FitAspect(item.sprite->aspect(), pivot);
        }
    }
    if (image.type() == Image::Type::Filled) {
        // False tells the caller to drop the item, as nothing of the image is filled.
        if (image.fillAmount() <= 0.0f) return false;
        Image::FillMethod m = image.fillMethod();
        if (m == Image::FillMethod::Horizontal || m == Image::FillMethod::Vertical) {
            CutLinearFill(item, image);
        } else {
            // The other fill methods cannot be expressed as a smaller rectangle, so the item keeps
            // its full one and carries the fill settings along.
            item.radialFill = true;
            item.fillMethod = m;
            item.fillAmount = image.fillAmount();
            item.fillOrigin = image.fillOrigin();
            item.fillClockwise = image.fillClockwise();
        }
    }
    return true;
}

}  // namespace

std::vector<UICanvasDraw> BuildUIDrawList()
{
    // Caret positions by label, gathered up front because a Text does not know which input field
    // shows its content in it.
    std::map<const Text*, int> carets;
    for (InputField* f : FindObjectsOfType<InputField>())
        if (f->isFocused() && f->textComponent()) carets[f->textComponent()] = f->caretPosition();

    std::vector<UICanvasDraw> out;
    for (const UICanvasEntry& c : CollectUI()) {
        UICanvasDraw canvas;
        canvas.canvas = c.canvas;
        canvas.sortingOrder = c.canvas->sortingOrder();
        canvas.scaleFactor = c.canvas->scaleFactor();
        for (const UIGraphicEntry& e : c.graphics) {
            if (!e.drawn) continue;
            UIDrawItem item;
            item.gameObject = e.graphic->gameObject();
            item.screenRect = e.screenRect;
            item.clipped = e.clipped;
            item.clipRect = e.clipRect;
            item.color = Shade(*e.graphic, e.group.alpha);
            if (item.color.a <= 0.0f || e.screenRect.width <= 0.0f || e.screenRect.height <= 0.0f) continue;
            if (auto* image = dynamic_cast<const Image*>(e.graphic)) {
                if (!FillImageItem(item, *image)) continue;
            } else if (auto* raw = dynamic_cast<const RawImage*>(e.graphic)) {
                item.kind = UIDrawItem::Kind::RawImage;
                item.texture = raw->texture();
                item.uvRect = raw->uvRect();
            } else if (auto* text = dynamic_cast<const Text*>(e.graphic)) {
                auto caret = carets.find(text);
                // An empty label is still listed while its field has the focus, so that the caret
                // shows.
                if (text->text().empty() && caret == carets.end()) continue;
                item.kind = UIDrawItem::Kind::Text;
                item.text = text->text();
                // Size 14 under a vertical scale of 1.5 comes out as 21.
                item.fontSize = static_cast<float>(text->fontSize()) * e.placement.scale.y;
                item.fontStyle = text->fontStyle();
                item.alignment = text->alignment();
                item.richText = text->richText();
                // -1 stands for no caret, since 0 is a position before the first character.
                item.caret = caret == carets.end() ? -1 : caret->second;
            } else {
                continue;
            }
            canvas.items.push_back(std::move(item));
        }
        out.push_back(std::move(canvas));
    }
    return out;
}

}  // namespace engine
