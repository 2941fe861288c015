#pragma once
// The immediate-mode pass: what OnGUI drew this frame, in call order (later
// on top). The list is started afresh when the frame's drawing begins and is
// complete once every OnGUI has run, so the renderer reads it at the end of
// the frame. Rectangles are screen pixels with the origin at the top-left.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Rect.h"
#include "platform/ui/GUIStyle.h"
#include "platform/ui/Texture2D.h"

namespace engine {

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

struct GUIDrawCommand {
    enum class Kind { Texture, Label };
    Kind kind = Kind::Texture;
    Rect rect;
    Color color = Color::white();  // the pass's tint at the time of the call
    std::shared_ptr<Texture2D> texture;
    ScaleMode scaleMode = ScaleMode::StretchToFill;
    std::string text;
    GUIStyle style;
};

class GUISystem final : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Gui;
    const std::vector<GUIDrawCommand>& commands() const { return commands_; }
    void Record(GUIDrawCommand command);

    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }

    // A new pass begins: last frame's drawing and tint are dropped.
    void Render() override;

private:
    std::vector<GUIDrawCommand> commands_;
    Color color_ = Color::white();
};

}  // namespace engine
