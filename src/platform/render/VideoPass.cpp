#include "platform/render/VideoPass.h"

#include "platform/anim/VideoSystem.h"
#include "platform/core/Engine.h"

namespace engine {

void VideoPass::Draw(Batch2D& batch)
{
    auto* videos = Engine::current().FindSystem<VideoSystem>();
    if (!videos) return;
    const float w = static_cast<float>(batch.width()), h = static_cast<float>(batch.height());
    batch.SetClip(std::nullopt);
    std::unordered_map<const VideoPlayer*, VideoPicture> shown;
    for (const VideoPlayer* p : videos->PlayersShowing()) {
        if (p->renderMode() != VideoRenderMode::CameraNearPlane || !p->clip()) continue;
        batch.SetTexture(textures_.white());
        batch.Quad(Rect(0, 0, w, h), {0, 0, 1, 1}, Color::black());
        float clipAspect = p->clip()->height() > 0
                               ? static_cast<float>(p->clip()->width()) / static_cast<float>(p->clip()->height())
                               : w / h;
        const Rect picture = Rect(0, 0, w, h).FitAspect(clipAspect);
        auto node = pictures_.extract(p);
        VideoPicture& frame = shown[p];
        if (node) frame = std::move(node.mapped());
        const SpriteRef& sprite = frame.Update(*p);
        Color c = p->currentFrameColor();
        c.a = 1.0f;
        batch.SetTexture(sprite ? textures_.Get(sprite->texture()) : textures_.white());
        batch.Quad(picture, {0, 0, 1, 1}, c);
    }
    pictures_ = std::move(shown);
}

}  // namespace engine
