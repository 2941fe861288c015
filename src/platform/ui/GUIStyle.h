#pragma once
// How the immediate-mode pass draws a label.
#include "platform/core/Color.h"
#include "platform/ui/TextFormat.h"

namespace engine {

struct GUIStyleState {
    Color textColor = Color::white();
};

struct GUIStyle {
    GUIStyleState normal;
    int fontSize = 0;  // pixels; 0 is the default size
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;

    static constexpr int kDefaultFontSize = 13;
    int effectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
};

}  // namespace engine
