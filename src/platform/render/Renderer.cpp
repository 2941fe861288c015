/*
 * Builds the render passes and runs them in a fixed order for each frame. Draw first gathers the
 * camera view, lighting and shapes, then renders the shadow layers that need it, then the world
 * into the scene target, and last the flat layers through one shared batch. The world passes all
 * read the same view and lighting, so they agree within a frame. Meshes, fonts and textures are
 * shared between the passes.
 */
#include "platform/render/Renderer.h"

#include <GL/glew.h>

#include "platform/core/Engine.h"
#include "platform/render/CameraView.h"
#include "platform/render/EffectGeometry.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/ShapeCollector.h"
#include "platform/render/VideoPass.h"

namespace engine {

namespace {
// Textures nobody holds any more are freed this often.
constexpr long long kCollectEveryFrames = 120;
}  // namespace

// A failed step returns at once, and the unique_ptr members free whatever was already built.
std::unique_ptr<Renderer> Renderer::Create(std::string* error)
{
    std::unique_ptr<Renderer> r(new Renderer());
    if (!(r->target_ = SceneTarget::Create(error))) return nullptr;
    if (!(r->shadow_ = ShadowMap::Create(ShadowMap::kDefaultSize, error))) return nullptr;
    if (!(r->sky_ = SkyPass::Create(error))) return nullptr;
    if (!(r->rain_ = RainPass::Create(error))) return nullptr;
    if (!(r->shapes_ = ShapePass::Create(r->meshes_, error))) return nullptr;
    if (!(r->models_ = ModelPass::Create(error))) return nullptr;
    if (!(r->effects_ = EffectPass::Create(error))) return nullptr;
    if (!(r->outlines_ = OutlinePass::Create(r->meshes_, error))) return nullptr;
    if (!(r->batch_ = Batch2D::Create(error))) return nullptr;
    // These passes are handed the caches by reference; the caches are declared earlier in the
    // class, so they are destroyed later.
    r->text_ = std::make_unique<TextRenderer>(r->fonts_, r->textures_);
    r->video_ = std::make_unique<VideoPass>(r->textures_);
    r->ui_ = std::make_unique<UiPass>(r->textures_, *r->text_);
    r->gui_ = std::make_unique<GuiPass>(r->textures_, *r->text_);
    r->overlay_ = std::make_unique<ServiceOverlay>(r->textures_, *r->text_);
    // The unit meshes wind clockwise seen from outside: the view keeps the world's left-handedness.
    glFrontFace(GL_CW);
    return r;
}

Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height)
{
    // A window without area draws nothing and does not count as a frame.
    if (width <= 0 || height <= 0) return;
    Engine& engine = Engine::current();
    // glClear obeys the scissor and the write masks, so leftovers from earlier drawing would leave
    // parts uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);

    const CameraView view = CameraView::Current(width, height);
    const SceneLighting lighting = SceneLighting::Current(view.position);
    const CollectedShapes shapes = ShapeCollector::Collect(view.position);
    shadow_->Fit(view, lighting);
    models_->Collect();
    // Both kinds of caster are collected before Settle, whose result says which layers to redraw.
    shapes_->CollectShadows(shapes, *shadow_);
    models_->CollectShadows(*shadow_);
    const ShadowCasters::Work work = shadow_->Settle();
    for (const ShadowLayer layer : {ShadowLayer::Still, ShadowLayer::Moving}) {
        if (!(layer == ShadowLayer::Still ? work.still : work.moving)) continue;
        shadow_->Begin(layer);
        shapes_->DrawShadows(*shadow_, layer);
        models_->DrawShadows(*shadow_, layer);
    }
    target_->Begin(width, height);
    // Takes the scene target's framebuffer and size, so target_->Begin has to run first.
    shadow_->End(target_->framebuffer(), width, height);

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    models_->Draw(view, lighting, shadow_.get());
    shapes_->DrawOpaque(shapes, view, lighting, shadow_.get());
    sky_->Draw(view, lighting);
    // Blended shapes come after the opaque ones and the sky, which must already be there to show
    // through.
    shapes_->DrawTransparent(shapes, view, lighting, shadow_.get());
    rain_->Draw(view, lighting);
    const std::vector<ColorVertex> effects = EffectGeometry::Collect(view);
    effects_->Draw(effects, view, lighting);
    outlines_->Draw(view, width, height, *models_);
    target_->Resolve();
    stats_.shapeRenderers = shapes.renderers;
    stats_.smoothed = target_->smoothed();
    stats_.models = models_->stats();

    // The flat layers start after Resolve, so they are drawn outside the scene target's pass;
    // later ones cover earlier ones.
    batch_->Begin(width, height);
    video_->Draw(*batch_);
    ui_->Draw(*batch_, engine.time().realtimeSinceStartup);
    gui_->Draw(*batch_);
    overlay_->Draw(*batch_, engine);
    batch_->Flush();

    // Counting before the test puts the first collection on frame 120, not on the first frame.
    if (++frames_ % kCollectEveryFrames == 0) textures_.Collect();
}

}  // namespace engine
