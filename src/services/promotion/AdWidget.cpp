/*
 * Rotates promoted games through a widget until none is left to promote. Start wires the button,
 * takes the cards and starts Cycle, which picks a game, waits, shows the button, then the images
 * for a while, and hides the images before the next pick. CreateNewAdWidget stores its choice in
 * appId, which the click handler opens in the store, so a click leads to the game picked last.
 */
#include "services/promotion/AdWidget.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "services/analytics/TrelixAnalysisManager.h"
#include "services/promotion/CrossPromoManager.h"
#include "services/promotion/StorePage.h"
#include "services/promotion/WidgetRotation.h"

using namespace engine;

namespace {
void SetActive(const Ref<Image>& image, bool active)
{
    if (image) image->gameObject()->SetActive(active);
}
}  // namespace

void AdWidget::Start()
{
    Ref<AdWidget> self = this;
    if (clickableButton) {
        // Clears listeners added earlier, so a click runs only the handler added below.
        clickableButton->onClick.RemoveAllListeners();
        clickableButton->onClick.AddListener([self] {
            if (self) self->DownloadButtonClicked();
        });
    }
    // Without a manager there are no cards: a widget showing cards then has
    // nothing to promote and removes itself at its first choice.
    if (CrossPromoManager::instance) crossPromos = CrossPromoManager::instance->GetCrossPromotions();
    StartCoroutine(Cycle());
}

Routine AdWidget::Cycle()
{
    while (true) {
        // On false the game object has already been handed over for destruction, so the coroutine
        // ends without touching it again.
        if (!CreateNewAdWidget()) co_return;
        co_await WaitForSecondsRealtime(kChooseSeconds);
        if (clickableButton) clickableButton->gameObject()->SetActive(true);
        co_await WaitForSecondsRealtime(kButtonSeconds);
        EnableDisbaleBanner(true);
        co_await WaitForSecondsRealtime(kShowSeconds);
        EnableDisbaleBanner(false);
    }
}

bool AdWidget::CreateNewAdWidget()
{
    std::vector<std::string> packageIds;
    if (isCustomWidget) {
        for (const CustomAdWidget& entry : customAds) packageIds.push_back(entry.bundleId);
    } else {
        // An empty card still adds an entry, so that an index into packageIds is also an index
        // into crossPromos.
        for (const CrossPromoCard& card : crossPromos) packageIds.push_back(card ? card->bundle_Id : std::string{});
    }
    // Bound by reference so that the advanced position is kept; seq_CrossPromo is static and thus
    // shared by the widgets that show cards.
    int& sequence = isCustomWidget ? customWidetSequence : CrossPromoManager::seq_CrossPromo;
    const std::optional<int> index = WidgetRotation::Advance(sequence, packageIds);
    if (!index) {
        Debug::Log("Ad widget " + gameObject()->name + ": every promoted game is installed, the widget is removed");
        Object::Destroy(gameObject());
        return false;
    }
    const size_t i = static_cast<size_t>(*index);
    if (isCustomWidget) {
        appId = customAds[i].bundleId;
        if (renderImage) renderImage->set_sprite(customAds[i].adRender);
    } else {
        appId = crossPromos[i] ? crossPromos[i]->bundle_Id : std::string{};
        if (renderImage) renderImage->set_sprite(crossPromos[i] ? crossPromos[i]->sprite_Promo : nullptr);
    }
    return true;
}

void AdWidget::DownloadButtonClicked()
{
    if (TrelixAnalysisManager::instance) TrelixAnalysisManager::instance->AdAnalysis("CP_WIDGET");
    StorePage::Open(appId);
}

void AdWidget::EnableDisbaleBanner(bool active)
{
    SetActive(renderImage, active);
    SetActive(adLogo, active);
    SetActive(downloadButton, active);
}
