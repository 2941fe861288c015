#pragma once
// Draws one frame of the running engine into the current OpenGL context: the
// sun's shadow map; then, into the scene target, the shapes and models, the sky, the rain, ground
// marks and particles, outlines, from the current camera view, its edges smoothed; then the video
// over the view, the UI canvases, the immediate-mode pass and the services'
// overlay. Read after the engine's frame has run, when the immediate-mode
// pass is complete.
#include <memory>
#include <string>

#include "platform/render/Batch2D.h"
#include "platform/render/EffectPass.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/GuiPass.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/ModelPass.h"
#include "platform/render/OutlinePass.h"
#include "platform/render/RainPass.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/ServiceOverlay.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/ShapePass.h"
#include "platform/render/SkyPass.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiPass.h"
#include "platform/render/VideoPass.h"

namespace engine {

struct RenderStats {
    int shapeRenderers = 0;  // drawn in the last frame
    bool smoothed = false;   // the world's edges went through the smoothing filter
    ModelStats models;
};

class Renderer {
public:
    // Needs a current context; null with the reason when a shader does not build.
    static std::unique_ptr<Renderer> Create(std::string* error);
    ~Renderer();

    void Draw(int width, int height);
    const RenderStats& stats() const { return stats_; }
    FontLibrary& fonts() { return fonts_; }

private:
    Renderer() = default;

    TextureCache textures_;
    FontLibrary fonts_;
    MeshLibrary meshes_;
    std::unique_ptr<SceneTarget> target_;
    std::unique_ptr<ShadowMap> shadow_;
    std::unique_ptr<SkyPass> sky_;
    std::unique_ptr<RainPass> rain_;
    std::unique_ptr<ShapePass> shapes_;
    std::unique_ptr<ModelPass> models_;
    std::unique_ptr<EffectPass> effects_;
    std::unique_ptr<OutlinePass> outlines_;
    std::unique_ptr<Batch2D> batch_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<VideoPass> video_;
    std::unique_ptr<UiPass> ui_;
    std::unique_ptr<GuiPass> gui_;
    std::unique_ptr<ServiceOverlay> overlay_;
    RenderStats stats_;
    long long frames_ = 0;
};

}  // namespace engine
