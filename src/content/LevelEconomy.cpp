#include "content/LevelEconomy.h"

#include "ads/AdsEvents.h"
#include "content/GameAssets.h"
#include "content/GameplayContext.h"
#include "core/ProgressKeys.h"
#include "game/progression/LevelResult.h"
#include "game/progression/ResultPanel.h"
#include "game/progression/RewardedOffer.h"
#include "game/progression/SaveManager.h"
#include "game/progression/UIManager.h"
#include "game/story/ActiveInActiveEvent.h"
#include "platform/prefs/PlayerPrefs.h"

namespace content {

using namespace engine;

namespace {

// A button that asks its offer for a rewarded ad; the offer is spent once
// granted, and so the button goes.
RewardedOffer* Offer(Button& button)
{
    auto* offer = button.gameObject()->AddComponent<RewardedOffer>();
    Ref<RewardedOffer> self = offer;
    button.onClick.AddListener([self] {
        if (self) self->Ask();
    });
    Ref<GameObject> shown = button.gameObject();
    offer->onGranted.AddListener([shown] {
        if (shown) shown->SetActive(false);
    });
    return offer;
}

}  // namespace

void LevelEconomy::Bind(GameplayContext& c, GameObject* hub, SaveManager* save)
{
    const int mode = PlayerPrefs::GetInt(ProgressKeys::ModeNumber);
    const char* levelKey = ProgressKeys::LevelOfMode(mode);
    const int level = levelKey ? PlayerPrefs::GetInt(levelKey) : 0;

    auto* result = hub->AddComponent<LevelResult>();
    result->mode = mode;
    result->level = level;
    result->levelName = GameAssets::current().LevelTitle(mode, level);
    result->parSeconds = kCheckpointParSeconds;
    result->SetFailureReason("The level was lost.");
    result->completePanel = c.hud.completeView;
    result->failPanel = c.hud.failView;
    c.result = result;

    // The won level's cash is a reward event bound to the saved cash, which
    // shows it on the HUD's cash label.
    Ref<SaveManager> progress = save;
    result->cashReward.AddListener([progress](int amount) {
        if (progress) progress->AdCash(amount);
    });
    Ref<LevelResult> outcome = result;
    c.hud.completeView->gameObject()->AddComponent<ActiveInActiveEvent>()->enable.AddListener([outcome] {
        if (outcome) outcome->Won();
    });
    c.hud.failView->gameObject()->AddComponent<ActiveInActiveEvent>()->enable.AddListener([outcome] {
        if (outcome) outcome->Lost();
    });

    Offer(*c.hud.doubleCashButton)->onGranted.AddListener([outcome] {
        if (outcome) outcome->DoubleCash();
    });
    Ref<LevelManager> levels = c.levels;
    Offer(*c.hud.secondChanceButton)->onGranted.AddListener([outcome, levels] {
        if (outcome) outcome->ForgiveFailure();
        if (levels) levels->RestartThisLevel();
    });

    if (c.hud.ui) c.hud.ui->CashUpdate(PlayerPrefs::GetInt(ProgressKeys::Cash));

    // The level comes up out of black once the HUD has taken its fade image.
    if (c.hud.ui && c.hud.ui->FadingPanel) {
        c.hud.ui->FadingPanel->SetActive(true);
        if (auto* black = c.hud.ui->FadingPanel->GetComponent<Image>()) black->set_color(Color::black());
    }
    Ref<UIManager> ui = c.hud.ui;
    hub->AddComponent<AdsEvents>()->OnStartEvent.AddListener([ui] {
        if (ui) ui->Fading(kStartFadeSeconds);
    });
}

}  // namespace content
