/*
 * Plays promotion clips in an endless coroutine that Start launches after wiring the button. Each
 * round CreateNewVideo picks an entry and stores its id in appId, which a press then opens, and
 * the banner areas show from shortly after the start until playback stops. The rotation counter is
 * class-wide, so each widget also advances the others.
 */
#include "services/promotion/VideoAdWidget.h"

#include "platform/core/Log.h"
#include "services/analytics/TrelixAnalysisManager.h"
#include "services/promotion/StorePage.h"
#include "services/promotion/WidgetRotation.h"

using namespace engine;

void VideoAdWidget::Start()
{
    Ref<VideoAdWidget> self = this;
    if (clickableButton) {
        clickableButton->onClick.RemoveAllListeners();
        clickableButton->onClick.AddListener([self] {
            if (self) self->DownloadButtonClicked();
        });
    }
    StartCoroutine(Cycle());
}

Routine VideoAdWidget::Cycle()
{
    while (true) {
        // On false the game object has been destroyed, so the coroutine must end without touching
        // the widget again.
        if (!CreateNewVideo()) co_return;
        if (videoplayer) videoplayer->Play();
        if (clickableButton) clickableButton->gameObject()->SetActive(true);
        co_await WaitForSecondsRealtime(kButtonSeconds);
        EnableDisbaleBanner(true);
        Ref<VideoPlayer> player = videoplayer;
        // A missing or vanished player ends the wait just as a finished clip does.
        co_await WaitWhile([player] { return player && player->isPlaying(); });
        EnableDisbaleBanner(false);
    }
}

bool VideoAdWidget::CreateNewVideo()
{
    std::vector<std::string> packageIds;
    for (const CustomVideoWidget& entry : customAds) packageIds.push_back(entry.bundleId);
    const std::optional<int> index = WidgetRotation::Advance(customWidetSequence, packageIds);
    if (!index) {
        Debug::Log("Video ad widget " + gameObject()->name + ": every promoted game is installed, the widget is removed");
        Object::Destroy(gameObject());
        return false;
    }
    const CustomVideoWidget& entry = customAds[static_cast<size_t>(*index)];
    appId = entry.bundleId;
    if (videoplayer) videoplayer->set_clip(entry.videoClip);
    return true;
}

void VideoAdWidget::DownloadButtonClicked()
{
    if (TrelixAnalysisManager::instance) TrelixAnalysisManager::instance->AdAnalysis("CP_WIDGET");
    StorePage::Open(appId);
}

void VideoAdWidget::EnableDisbaleBanner(bool active)
{
    if (adAread) adAread->SetActive(active);
    if (videoArea) videoArea->SetActive(active);
}
