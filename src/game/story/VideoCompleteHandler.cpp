/*
 * Chains the end of a video to the next level by listening to the player's loopPointReached event.
 * PlayVideo subscribes before it starts playback, and EndReached then runs the ad step and asks
 * LevelManager for the next level.
 */
#include "game/story/VideoCompleteHandler.h"

#include "game/progression/AdMoment.h"
#include "game/progression/LevelManager.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {
constexpr float kEndSpeedDivisor = 10.0f;
}  // namespace

void VideoCompleteHandler::PlayVideo()
{
    if (VideoScreen) VideoScreen->SetActive(true);
    if (!VDPlayer) return;
    // A replaced player must lose the old subscription first, since endToken_ holds just one.
    if (registeredOn_.get() != VDPlayer.get()) {
        if (registeredOn_) registeredOn_->loopPointReached.Remove(endToken_);
        endToken_ = VDPlayer->loopPointReached.Add([self = Ref<VideoCompleteHandler>(this)](VideoPlayer& vp) {
            if (self) self->EndReached(vp);
        });
        registeredOn_ = VDPlayer;
    }
    VDPlayer->Play();
}

void VideoCompleteHandler::OnDestroy()
{
    if (registeredOn_) registeredOn_->loopPointReached.Remove(endToken_);
}

void VideoCompleteHandler::EndReached(VideoPlayer& vp)
{
    // Each end divides the current speed again: 1 becomes 0.1.
    vp.set_playbackSpeed(vp.playbackSpeed() / kEndSpeedDivisor);
    AdMoment::Run(nullptr, "ShowAd_After_Video_Level", "");
    if (LevelManager* levels = Engine::current().FindObjectOfType<LevelManager>()) levels->NextLevelLoad();
}

void VideoCompleteHandler::CallLevelComplete() {}

void VideoCompleteHandler::checkOver() {}
