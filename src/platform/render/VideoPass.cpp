#include "platform/render/VideoPass.h"

#include "platform/anim/VideoPlayer.h"
#include "platform/anim/VideoSystem.h"
#include "platform/core/Engine.h"

namespace engine::VideoPass {

void Draw(Batch2D& batch, unsigned white)
{
    auto* videos = Engine::current().FindSystem<VideoSystem>();
    if (!videos) return;
    const float w = static_cast<float>(batch.width()), h = static_cast<float>(batch.height());
    batch.SetClip(std::nullopt);
    batch.SetTexture(white);
    for (const VideoPlayer* p : videos->PlayersShowing()) {
        if (p->renderMode() != VideoRenderMode::CameraNearPlane || !p->clip()) continue;
        batch.Quad(Rect(0, 0, w, h), {0, 0, 1, 1}, Color::black());
        float clipAspect = p->clip()->height() > 0
                               ? static_cast<float>(p->clip()->width()) / static_cast<float>(p->clip()->height())
                               : w / h;
        const Rect picture = Rect(0, 0, w, h).FitAspect(clipAspect);
        Color c = p->currentFrameColor();
        c.a = 1.0f;
        batch.Quad(picture, {0, 0, 1, 1}, c);
    }
}

}  // namespace engine::VideoPass
