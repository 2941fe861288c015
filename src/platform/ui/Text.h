#pragma once
// A UI text label. With `richText` on, the renderer reads markup tags
// (<b>, <i>, <color=...>, <size=...>) instead of drawing them.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextFormat.h"

namespace engine {

class Text final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    // In canvas units; the renderer scales it with the canvas.
    int fontSize() const { return fontSize_; }
    void set_fontSize(int v) { fontSize_ = v > 0 ? v : 1; }
    FontStyle fontStyle() const { return fontStyle_; }
    void set_fontStyle(FontStyle s) { fontStyle_ = s; }
    bool bold() const { return fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic; }
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor a) { alignment_ = a; }
    bool richText() const { return richText_; }
    void set_richText(bool v) { richText_ = v; }

private:
    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = false;
};

}  // namespace engine
