#pragma once
// Moves every playing video on after LateUpdate; the window reads their
// current frames when it draws.
#include <vector>

#include "platform/anim/LiveComponents.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class VideoPlayer;

class VideoSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Video;
    void Register(VideoPlayer* player) { players_.Add(player); }
    void AfterLateUpdate() override;
    // Players now showing a picture, in creation order.
    std::vector<VideoPlayer*> PlayersShowing();

private:
    LiveComponents<VideoPlayer> players_;
};

}  // namespace engine
