#pragma once
// Draws what the immediate-mode pass recorded this frame, in call order:
// textures in their rectangles (stretched, fitted or cropped as asked) and
// labels with their styles, tinted by the pass colour of their call.
#include "platform/render/Batch2D.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"

namespace engine {

struct GUIDrawCommand;

class GuiPass {
public:
    GuiPass(TextureCache& textures, TextRenderer& text) : textures_(textures), text_(text) {}
    void Draw(Batch2D& batch);

private:
    void DrawCommand(Batch2D& batch, const GUIDrawCommand& command);

    TextureCache& textures_;
    TextRenderer& text_;
};

}  // namespace engine
