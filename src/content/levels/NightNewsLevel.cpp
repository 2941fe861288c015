/*
 * Puts a video player, its sound, the HUD picture and a completion handler on the level object,
 * with the picture and handler sharing the one player. The callback given to LevelStart::Bind
 * starts the video through the handler, and the guide has nothing to do but wait for the end.
 */
#include "content/levels/NightNewsLevel.h"

#include "content/GameplayContext.h"
#include "content/LevelStart.h"
#include "content/VideoScreenPicture.h"
#include "game/progression/EffectsVolume.h"
#include "game/story/VideoCompleteHandler.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/VideoClip.h"
#include "platform/anim/VideoPlayer.h"

namespace content {

using namespace engine;

namespace {

// Only for a build without its video file: the level still ends.
constexpr double kNewsSeconds = 15.0;

}  // namespace

void NightNewsLevel::Build(GameplayContext& c, GameObject* level)
{
    auto* player = level->AddComponent<VideoPlayer>();
    auto news = VideoClip::LoadAsset("EveningNews", "video/evening_news.webm");
    // A null result from LoadAsset is replaced by a clip created under the same name with a length
    // of kNewsSeconds.
    player->set_clip(news ? news : VideoClip::Create("EveningNews", kNewsSeconds));
    auto* sound = level->AddComponent<AudioSource>();
    sound->set_volume(EffectsVolume::Gain());
    player->set_targetAudioSource(sound);
    // The HUD's video screen shows the picture, over the whole interface.
    player->set_renderMode(VideoRenderMode::APIOnly);
    auto* picture = level->AddComponent<VideoScreenPicture>();
    picture->player = player;
    // The picture needs the Image on the video screen, while the handler below gets the screen
    // object itself.
    picture->screen = c.hud.videoScreen->GetComponent<Image>();
    auto* handler = level->AddComponent<VideoCompleteHandler>();
    handler->VDPlayer = player;
    handler->VideoScreen = c.hud.videoScreen;

    Ref<VideoCompleteHandler> show = handler;
    LevelStart::Bind(c, level, kIndex, LevelStart::kNoArrow, "", [show] {
        if (show) show->PlayVideo();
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
