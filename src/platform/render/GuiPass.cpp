/*
 * Replays the recorded GUI commands into the 2D batch, one after another, and draws nothing when
 * there is no GUISystem. Each rectangle is flipped to the batch's y-up space, then goes out either
 * as a textured quad or as parsed text in a box.
 */
#include "platform/render/GuiPass.h"

#include "platform/core/Engine.h"
#include "platform/ui/GUISystem.h"

namespace engine {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void GuiPass::Draw(Batch2D& batch)
{
    auto* gui = Engine::current().FindSystem<GUISystem>();
    if (!gui) return;
    for (const GUIDrawCommand& c : gui->commands()) DrawCommand(batch, c);
}

void GuiPass::DrawCommand(Batch2D& batch, const GUIDrawCommand& c)
{
    // Immediate-mode rectangles run from the top-left, y down.
    Rect rect(c.rect.x, static_cast<float>(batch.height()) - c.rect.y - c.rect.height, c.rect.width, c.rect.height);
    // Clears a clip left by earlier drawing, which would otherwise cut this command.
    batch.SetClip(std::nullopt);
    if (c.kind == GUIDrawCommand::Kind::Texture) {
        if (!c.texture || c.texture->width() <= 0 || c.texture->height() <= 0) return;
        float imageAspect = static_cast<float>(c.texture->width()) / static_cast<float>(c.texture->height());
        // A rectangle without height takes the image's aspect, which avoids a division by zero.
        float rectAspect = rect.height > 0 ? rect.width / rect.height : imageAspect;
        Rect uv(0, 0, 1, 1);
        if (c.scaleMode == ScaleMode::ScaleToFit) {
            rect = rect.FitAspect(imageAspect);
        } else if (c.scaleMode == ScaleMode::ScaleAndCrop) {
            if (rectAspect > imageAspect) {
                // The rectangle is wider than the image, so the full width shows and the height is
                // cropped evenly: a square image in 200 by 100 shows v from 0.25 to 0.75.
                float v = imageAspect / rectAspect;
                uv = Rect(0, (1 - v) * 0.5f, 1, v);
            } else {
                float u = rectAspect / imageAspect;
                uv = Rect((1 - u) * 0.5f, 0, u, 1);
            }
        }
        batch.SetTexture(textures_.Get(c.texture));
        batch.Quad(rect, uv, c.color);
        return;
    }
    TextLook look{c.style.fontStyle, static_cast<float>(c.style.effectiveFontSize()),
                  Multiply(c.style.normal.textColor, c.color), 1.0f};
    TextBox box;
    box.rect = rect;
    box.alignment = c.style.alignment;
    box.wrap = c.style.wordWrap;
    box.style = look.style;
    box.size = look.size;
    text_.Draw(batch, RichText::Parse(c.text, c.style.richText, look), box, false, look.color);
}

}  // namespace engine
