/*
 * Draws each near-plane video as a black box over the whole target with its picture on top. Draw
 * asks the VideoSystem which players are showing, drops the pictures of the others, and lets each
 * remaining picture update itself from its player before it is drawn.
 */
#include "platform/render/VideoPass.h"

#include <algorithm>
#include <vector>

#include "platform/anim/VideoSystem.h"
#include "platform/core/Engine.h"

namespace engine {

void VideoPass::Draw(Batch2D& batch)
{
    auto* videos = Engine::current().FindSystem<VideoSystem>();
    if (!videos) return;
    const float w = static_cast<float>(batch.width()), h = static_cast<float>(batch.height());
    batch.SetClip(std::nullopt);
    const std::vector<VideoPlayer*> showing = videos->PlayersShowing();
    // The keys are bare addresses, so an entry left behind could be taken over by a later player
    // at the same address.
    std::erase_if(pictures_, [&showing](const auto& entry) {
        return std::find(showing.begin(), showing.end(), entry.first) == showing.end();
    });
    for (const VideoPlayer* p : showing) {
        if (p->renderMode() != VideoRenderMode::CameraNearPlane || !p->clip()) continue;
        batch.SetTexture(textures_.white());
        batch.Quad(Rect(0, 0, w, h), {0, 0, 1, 1}, Color::black());
        // A clip of no height has no shape of its own and takes the screen's.
        float clipAspect = p->clip()->height() > 0
                               ? static_cast<float>(p->clip()->width()) / static_cast<float>(p->clip()->height())
                               : w / h;
        const Rect picture = Rect(0, 0, w, h).FitAspect(clipAspect);
        const SpriteRef& sprite = pictures_[p].Update(*p);
        Color c = p->currentFrameColor();
        // The picture is drawn opaque, whatever alpha the frame colour carries.
        c.a = 1.0f;
        batch.SetTexture(sprite ? textures_.Get(sprite->texture()) : textures_.white());
        batch.Quad(picture, {0, 0, 1, 1}, c);
    }
}

}  // namespace engine
