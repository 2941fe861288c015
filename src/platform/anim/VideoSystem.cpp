/*
 * Steps the enabled players once per frame, each on its chosen clock, and picks out those whose
 * picture is to be drawn.
 */
#include "platform/anim/VideoSystem.h"

#include "platform/anim/VideoPlayer.h"
#include "platform/core/Time.h"

namespace engine {

void VideoSystem::AfterLateUpdate()
{
    players_.ForEach([](VideoPlayer& p) {
        if (!p.isActiveAndEnabled()) return;
        bool gameTime = p.timeUpdateMode() == VideoTimeUpdateMode::GameTime;
        p.Advance(gameTime ? Time::deltaTime() : Time::unscaledDeltaTime());
    });
}

std::vector<VideoPlayer*> VideoSystem::PlayersShowing()
{
    std::vector<VideoPlayer*> out;
    players_.ForEach([&out](VideoPlayer& p) {
        // A paused player still shows its picture, while a stopped one, or one that ran to its end
        // without looping, drops out.
        if (p.isActiveAndEnabled() && p.clip() && (p.isPlaying() || p.isPaused()) &&
            p.renderMode() != VideoRenderMode::APIOnly)
            out.push_back(&p);
    });
    return out;
}

}  // namespace engine
