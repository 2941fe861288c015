/*
 * Lays text out in three steps: measure each character's advance, cut the text into lines, then
 * place the lines from the top down. Lines are ranges of indices into the same text the advances
 * were measured for, so one index names a character throughout, in the caret and the placed glyphs
 * too. The block's height must be known before the first line can be placed, which is why placing
 * waits until the lines are complete.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

#include "platform/render/FontLibrary.h"

namespace engine::TextLayout {

namespace {

struct Metrics {
    float ascent = 0, descent = 0, height = 0;
};

Metrics MetricsOf(FontLibrary& fonts, FontStyle style, float size)
{
    float scale = 1.0f;
    const FontAtlas* atlas = fonts.Atlas(style, size, &scale);
    // Without an atlas the metrics are estimated from the size: 20 gives an ascent of 16, a
    // descent of -4 and a height of 20.
    if (!atlas) return {size * 0.8f, -size * 0.2f, size};
    return {atlas->ascent() * scale, atlas->descent() * scale, atlas->lineHeight() * scale};
}

struct Line {
    size_t begin = 0, end = 0;  // characters [begin, end), without the break
    float width = 0;            // without trailing spaces
    Metrics metrics;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

TextLayoutResult Layout(const std::vector<StyledChar>& text, const TextBox& box, FontLibrary& fonts)
{
    const size_t n = text.size();
    // Advance of each character including the kerning towards the next one.
    std::vector<float> advance(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const StyledChar& c = text[i];
        if (c.codepoint == U'\n') continue;
        float scale = 1.0f;
        const FontAtlas* atlas = fonts.Atlas(c.style, c.size, &scale);
        if (!atlas) continue;
        char32_t cp = c.codepoint == U'\t' ? U' ' : c.codepoint;
        advance[i] = atlas->Find(cp).advance * scale;
        // Kerning comes from a single atlas, so it applies only between neighbours of the same
        // style and size.
        if (i + 1 < n && text[i + 1].style == c.style && text[i + 1].size == c.size)
            advance[i] += atlas->Kerning(cp, text[i + 1].codepoint) * scale;
    }

    const Metrics base = MetricsOf(fonts, box.style, box.size);
    std::vector<Line> lines;
    auto finish = [&](size_t begin, size_t end) {
        Line line{begin, end, 0.0f, {}};
        // Trailing spaces are left out of the width so that centred and right-aligned lines align
        // by what is visible; they stay in the range, so the caret can stand among them.
        size_t visibleEnd = end;
        while (visibleEnd > begin && IsSpace(text[visibleEnd - 1].codepoint)) --visibleEnd;
        for (size_t i = begin; i < visibleEnd; ++i) line.width += advance[i];
        // An empty line has no characters to take a height from and would collapse to zero.
        if (begin == end) line.metrics = base;
        for (size_t i = begin; i < end; ++i) {
            Metrics m = MetricsOf(fonts, text[i].style, text[i].size);
            line.metrics.ascent = std::max(line.metrics.ascent, m.ascent);
            line.metrics.descent = std::min(line.metrics.descent, m.descent);
            line.metrics.height = std::max(line.metrics.height, m.height);
        }
        lines.push_back(line);
    };

    size_t begin = 0;
    float width = 0.0f;
    std::optional<size_t> lastSpace;  // index of the last space in the current line
    for (size_t i = 0; i < n; ++i) {
        char32_t cp = text[i].codepoint;
        if (cp == U'\n') {
            finish(begin, i);
            begin = i + 1;
            width = 0.0f;
            lastSpace.reset();
            continue;
        }
        // Requiring i > begin gives each line at least one character, even in a box narrower than
        // that. Spaces never cause a break; they may hang over the edge. The 0.01 absorbs rounding
        // in the summed advances.
        if (box.wrap && !IsSpace(cp) && i > begin && width + advance[i] > box.rect.width + 0.01f) {
            // Break after the last space, or before this character when the word alone is too long.
            size_t breakAt = lastSpace ? *lastSpace + 1 : i;
            finish(begin, breakAt);
            begin = breakAt;
            width = 0.0f;
            // The characters moved to the new line count towards its width. With advances of 10
            // and a box 45 wide, "ab cd" overflows at 'd' (40 + 10), breaks after the space and
            // restarts with the 10 of 'c'.
            for (size_t k = begin; k < i; ++k) width += advance[k];
            lastSpace.reset();
        }
        if (IsSpace(cp)) lastSpace = i;
        width += advance[i];
    }
    // Runs even for empty text, which therefore has one line, and gives a final '\n' an empty line
    // after it.
    finish(begin, n);

    TextLayoutResult result;
    result.lines = static_cast<int>(lines.size());
    for (const Line& l : lines) {
        result.height += l.metrics.height;
        result.width = std::max(result.width, l.width);
    }
    const Rect& r = box.rect;
    int anchor = static_cast<int>(box.alignment);
    int row = anchor / 3, column = anchor % 3;  // row 0 upper, 1 middle, 2 lower; column 0 left, 1 centre, 2 right
    // A block 40 high in a box from 0 to 100 starts at 100, 70 or 40 for the upper, middle and
    // lower rows.
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + result.height * 0.5f : r.yMin() + result.height;

    auto caretAt = [&](float x, float baseline, const Metrics& m) {
        result.caret = CaretPlace{x, baseline, m.ascent, m.descent};
    };
    for (const Line& l : lines) {
        float baseline = top - l.metrics.ascent;
        float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - l.width * 0.5f : r.xMax() - l.width;
        for (size_t i = l.begin; i < l.end; ++i) {
            if (box.caret == static_cast<int>(i)) caretAt(x, baseline, l.metrics);
            char32_t cp = text[i].codepoint;
            if (!IsSpace(cp)) result.glyphs.push_back({text[i], x, baseline, static_cast<int>(i)});
            x += advance[i];
        }
        // After the line's last character; a line wrapped there hands it on to the next line's start.
        if (box.caret == static_cast<int>(l.end)) caretAt(x, baseline, l.metrics);
        top -= l.metrics.height;
    }
    return result;
}

}  // namespace engine::TextLayout
