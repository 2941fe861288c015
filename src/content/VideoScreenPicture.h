#pragma once
// Shows a video player's current picture on a full-screen image of the HUD,
// so a full-screen video covers the whole interface as well as the view.
// Headless runs draw nothing, so they decode no pictures and keep the colour.
#include "platform/anim/VideoPlayer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/VideoPicture.h"

namespace content {

class VideoScreenPicture final : public engine::Behaviour {
public:
    engine::Ref<engine::VideoPlayer> player;
    engine::Ref<engine::Image> screen;

    void LateUpdate() override;

private:
    engine::VideoPicture picture_;
};

}  // namespace content
