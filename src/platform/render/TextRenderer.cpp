/*
 * Draws what TextLayout has placed: a textured quad for each glyph, then the caret over them. The
 * string overload parses its text into styled characters and takes the same path without a caret.
 */
#include "platform/render/TextRenderer.h"

#include <cmath>

namespace engine {

TextLayoutResult TextRenderer::Draw(Batch2D& batch, const std::vector<StyledChar>& text, const TextBox& box,
                                    bool showCaret, Color caretColor)
{
    TextLayoutResult layout = TextLayout::Layout(text, box, fonts_);
    for (const PlacedGlyph& g : layout.glyphs) {
        float scale = 1.0f;
        const FontAtlas* atlas = fonts_.Atlas(g.character.style, g.character.size, &scale);
        if (!atlas) continue;
        const Glyph& glyph = atlas->Find(g.character.codepoint);
        // The pen is rounded before the glyph's own offset is added, so all glyphs of a line share
        // one whole-pixel baseline.
        float x = std::round(g.x) + glyph.left * scale;
        float y = std::round(g.baseline) + glyph.bottom * scale;
        Rect rect(x, y, (glyph.right - glyph.left) * scale, (glyph.top - glyph.bottom) * scale);
        batch.SetTexture(textures_.Get(atlas->texture()));
        batch.Quad(rect, glyph.uv, g.character.color);
    }
    if (showCaret && layout.caret) {
        const CaretPlace& c = *layout.caret;
        // Size 28 gives a bar 2 wide; small sizes that round to 0 still get 1.
        float width = std::max(1.0f, std::round(box.size / 14.0f));
        // On white texels the quad shows caretColor unchanged.
        batch.SetTexture(textures_.white());
        batch.Quad(Rect(std::round(c.x), std::round(c.baseline + c.descent), width, c.ascent - c.descent), {0, 0, 1, 1},
                   caretColor);
    }
    return layout;
}

TextLayoutResult TextRenderer::Draw(Batch2D& batch, const std::string& text, const TextLook& look, const TextBox& box)
{
    return Draw(batch, RichText::Parse(text, false, look), box, false, look.color);
}

}  // namespace engine
