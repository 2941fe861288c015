#pragma once
// The video level: plays a full-screen video and, when it has played to its
// end, moves on to the next level (after an interstitial when the remote
// switch allows one).
#include "platform/anim/VideoPlayer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class VideoCompleteHandler : public engine::Behaviour {
public:
    engine::Ref<engine::VideoPlayer> VDPlayer;
    engine::Ref<engine::GameObject> VideoScreen;

    // Shows the screen and plays the video; EndReached hears its end. The
    // handler registers once per player, so a replayed video moves on one
    // level, not one per play.
    void PlayVideo();
    void EndReached(engine::VideoPlayer& vp);
    // Kept for the scene's bindings; the video's end does their work.
    void CallLevelComplete();
    void checkOver();

    void OnDestroy() override;

private:
    engine::Ref<engine::VideoPlayer> registeredOn_;
    engine::DelegateToken endToken_;
};
