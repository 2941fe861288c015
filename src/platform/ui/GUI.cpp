/*
 * Packs each drawing call into a command and hands it to the running engine's GUISystem; nothing
 * is drawn here.
 */
#include "platform/ui/GUI.h"

#include "platform/core/Engine.h"

namespace engine::GUI {

namespace {
GUISystem& pass() { return Engine::current().GetSystem<GUISystem>(); }
}  // namespace

void DrawTexture(Rect position, const std::shared_ptr<Texture2D>& image, ScaleMode scaleMode)
{
    if (!image) return;
    GUIDrawCommand c;
    c.kind = GUIDrawCommand::Kind::Texture;
    c.rect = position;
    c.texture = image;
    c.scaleMode = scaleMode;
    // The command's colour is left unset because Record overwrites it with the current tint.
    pass().Record(std::move(c));
}

// A default style means white text of the default size at the upper left.
void Label(Rect position, const std::string& text) { Label(position, text, GUIStyle{}); }

void Label(Rect position, const std::string& text, const GUIStyle& style)
{
    GUIDrawCommand c;
    c.kind = GUIDrawCommand::Kind::Label;
    c.rect = position;
    c.text = text;
    c.style = style;
    pass().Record(std::move(c));
}

Color color() { return pass().color(); }
void set_color(Color c) { pass().set_color(c); }

}  // namespace engine::GUI
