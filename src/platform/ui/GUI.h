#pragma once
// Immediate-mode drawing for OnGUI: each call adds to this frame's list
// (see GUISystem). Coordinates are screen pixels, origin top-left, y down.
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/ui/GUIStyle.h"
#include "platform/ui/GUISystem.h"
#include "platform/ui/Texture2D.h"

namespace engine::GUI {

// An empty texture draws nothing.
void DrawTexture(Rect position, const std::shared_ptr<Texture2D>& image, ScaleMode scaleMode = ScaleMode::StretchToFill);
void Label(Rect position, const std::string& text);
void Label(Rect position, const std::string& text, const GUIStyle& style);
// Tint of everything drawn after it in this pass.
Color color();
void set_color(Color c);

}  // namespace engine::GUI
