#include "content/levels/NightNewsLevel.h"

#include <cmath>

#include "content/GameplayContext.h"
#include "content/LevelStart.h"
#include "content/UiKit.h"
#include "content/VideoScreenPicture.h"
#include "game/story/VideoCompleteHandler.h"
#include "platform/anim/VideoClip.h"
#include "platform/anim/VideoPlayer.h"

namespace content {

using namespace engine;

namespace {

constexpr double kNewsSeconds = 15.0;

// The news as frames: the studio's blue, a red breaking-news flash every few
// seconds, and a darker report from the checkpoint in the middle.
Color NewsFrame(long frame)
{
    const double t = static_cast<double>(frame) / 30.0;
    if (std::fmod(t, 5.0) < 0.4) return Color(0.8f, 0.1f, 0.1f);
    if (t > 6.0 && t < 10.0) return Color(0.15f, 0.2f, 0.25f);
    const float wave = static_cast<float>(0.5 + 0.5 * std::sin(t));
    return Color(0.1f, 0.2f + 0.1f * wave, 0.5f + 0.2f * wave);
}

}  // namespace

void NightNewsLevel::Build(GameplayContext& c, GameObject* level)
{
    auto* player = level->AddComponent<VideoPlayer>();
    player->set_clip(VideoClip::Create("EveningNews", kNewsSeconds, 30.0, &NewsFrame));
    // The HUD's video screen shows the picture, over the whole interface.
    player->set_renderMode(VideoRenderMode::APIOnly);
    auto* picture = level->AddComponent<VideoScreenPicture>();
    picture->player = player;
    picture->screen = c.hud.videoScreen->GetComponent<Image>();
    UiKit::Label("NewsCaption", c.hud.videoScreen->transform(),
                 {.anchor = UiKit::kBottom,
                  .position = {0, 90},
                  .size = {1200, 70},
                  .text = "EVENING NEWS | Night shift at the border checkpoint",
                  .fontSize = 34,
                  .bold = true});
    auto* handler = level->AddComponent<VideoCompleteHandler>();
    handler->VDPlayer = player;
    handler->VideoScreen = c.hud.videoScreen;

    Ref<VideoCompleteHandler> news = handler;
    LevelStart::Bind(c, level, kIndex, LevelStart::kNoArrow, "", [news] {
        if (news) news->PlayVideo();
    });
}

LevelGuide NightNewsLevel::Guide()
{
    LevelGuide guide;
    guide.level = kIndex;
    guide.steps = {{GuideStep::Kind::WaitForEnd, "", "", {}, 0, false, "watch the news to its end"}};
    return guide;
}

}  // namespace content
