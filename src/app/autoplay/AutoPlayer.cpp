#include "app/autoplay/AutoPlayer.h"

#include "app/autoplay/Sight.h"
#include "content/FreeDriveScene.h"
#include "content/GameplayHud.h"
#include "content/GameplayScene.h"
#include "content/LevelCatalog.h"
#include "content/LevelSelectionScene.h"
#include "content/MainMenuScene.h"
#include "content/UiKit.h"
#include "game/story/CoversationManager.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Log.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Text.h"
#include "services/promotion/CrossPromotionDialog.h"
#include "services/promotion/NativeAndroidRateDialogListener.h"

namespace app::autoplay {

using namespace engine;
using content::GameplayHud;
using content::LevelSelectionScene;

namespace {

// Real seconds a full-screen ad is watched before its close button is pressed.
constexpr double kWatchAdSeconds = 1.0;
// Game seconds a typed line stays up before the next one is asked for.
constexpr double kReadLineSeconds = 0.4;
// Game seconds a result panel is looked at before moving on.
constexpr double kResultSeconds = 1.5;
constexpr const char* kPlayerName = "Officer Auto";
// Frames between two looks for a dialog of the ad layer (a quarter second).
constexpr long long kDialogCheckFrames = 15;
// The player acts on every third frame: twenty times a second is quicker
// than any person, and it spares the game's own work on every frame.
constexpr long long kFramesPerThought = 3;
constexpr int kAvatar = 2;
// The confirm button of the ad layer's reward confirmation panel.
constexpr const char* kWatchAdButton = "Watch";

JsonValue RecordJson(const LevelRecord& r)
{
    return JsonValue(JsonValue::Object{{"mode", r.mode},
                                       {"level", r.level},
                                       {"criminal", r.criminal},
                                       {"verdict", r.verdict},
                                       {"outcome", r.outcome},
                                       {"seconds", r.seconds},
                                       {"cash", r.cash}});
}

// The level that is on in the gameplay scene: its mode and index.
bool ActiveLevel(int& mode, int& level)
{
    const char* parents[] = {content::GameplayScene::kLevelParentMode1, content::GameplayScene::kLevelParentMode2};
    for (int m = 0; m < 2; ++m) {
        GameObject* parent = GameObject::Find(parents[m]);
        if (!parent) continue;
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            if (!parent->transform()->GetChild(i)->gameObject()->activeSelf()) continue;
            mode = m;
            level = i;
            return true;
        }
    }
    return false;
}

}  // namespace

AutoPlayer::AutoPlayer(Engine& engine)
    : engine_(engine), output_(engine), hands_(engine, output_), sight_(engine), extras_(engine, hands_, sight_)
{
}

void AutoPlayer::Start(AutoplayPlan plan)
{
    plan_ = plan;
    started_ = true;
    hands_.Attach();
}

bool AutoPlayer::PressIfShown(const std::string& name) { return PressIfShown(sight_.Find(name)); }

bool AutoPlayer::PressIfShown(GameObject* button)
{
    if (hands_.busy()) return false;
    auto at = Sight::Pressable(button);
    if (!at) return false;
    hands_.Click(*at);
    return true;
}

GameObject* AutoPlayer::OpenDialog()
{
    // The reward's confirmation: yes, the ad is wanted.
    if (GameObject* watch = sight_.Find(kWatchAdButton)) return watch;
    // The rating dialog: five stars, then rate.
    if (auto* rating = engine_.FindObjectOfType<NativeAndroidRateDialogListener>()) {
        if (rating->rateButton && rating->rateButton->interactable()) return rating->rateButton->gameObject();
        if (!rating->stars.empty() && rating->stars.back()) return rating->stars.back()->gameObject();
    }
    if (dialogClose_ && dialogClose_->activeInHierarchy()) return dialogClose_.get();
    dialogClose_ = {};
    const long long frame = engine_.time().frameCount;
    if (frame < dialogCheckAt_) return nullptr;
    dialogCheckAt_ = frame + kDialogCheckFrames;
    for (auto* promo : engine_.FindObjectsOfType<CrossPromotionDialog>())
        if (promo->crossPromoObj && promo->crossPromoObj->gameObject()->activeInHierarchy() && promo->btn_Cross)
            dialogClose_ = promo->btn_Cross->gameObject();
    return dialogClose_.get();
}

bool AutoPlayer::Interrupted()
{
    // A full-screen ad covers everything: watch it a moment, then close it.
    if (auto* network = engine_.FindSystem<AdNetwork>(); network && network->presentation()) {
        hands_.Release();
        const double now = engine_.time().realtimeSinceStartup;
        if (adSeenAt_ < 0.0) adSeenAt_ = now;
        if (now - adSeenAt_ >= kWatchAdSeconds && network->closeAvailable()) network->CloseFullScreenAd();
        return true;
    }
    adSeenAt_ = -1.0;
    // Dialogs of the ad layer stand over the game until they are closed.
    if (GameObject* close = OpenDialog()) {
        hands_.Release();
        PressIfShown(close);
        return true;
    }
    if (scene_ != content::GameplayScene::kName) return false;
    // A conversation: read each line to its end, then ask for the next.
    if (sight_.Shows(GameplayHud::kDialoguePanel)) {
        hands_.Hold({});
        hands_.Drag(std::nullopt);
        if (!talk_) talk_ = engine_.FindObjectOfType<CoversationManager>();
        CoversationManager* talk = talk_.get();
        GameObject* panel = sight_.Find(GameplayHud::kDialoguePanel);
        auto* line = panel && panel->transform()->childCount() > 3 ? panel->transform()->GetChild(3)->gameObject()->GetComponent<Text>()
                                                                  : nullptr;
        const bool typed = talk && line && line->text() == talk->DequeDialogue.dialoague;
        const double now = engine_.time().time;
        if (!typed) {
            lineTypedAt_ = -1.0;
            return true;
        }
        if (lineTypedAt_ < 0.0) lineTypedAt_ = now;
        if (now - lineTypedAt_ >= kReadLineSeconds && PressIfShown(GameplayHud::kDialogueNext)) lineTypedAt_ = -1.0;
        return true;
    }
    // A cut-scene plays by itself.
    if (sight_.Shows(GameplayHud::kSkipButton)) {
        hands_.Release();
        return true;
    }
    return false;
}

void AutoPlayer::FrameEnd()
{
    if (!started_ || finished_) return;
    if (engine_.time().frameCount % kFramesPerThought != 0) return;
    if (engine_.scenes().loadPending()) return;
    const Scene active = engine_.scenes().GetActiveScene();
    if (active.handle != sceneHandle_) {
        sceneHandle_ = active.handle;
        scene_ = active.name;
        sceneStart_ = engine_.time().time;
        player_.reset();
        mode_ = level_ = -1;
        resultShown_ = movedOn_ = false;
        hands_.Release();
        return;
    }
    if (Interrupted()) return;
    if (scene_ == content::MainMenuScene::kName)
        MainMenu();
    else if (scene_ == LevelSelectionScene::kName)
        LevelSelection();
    else if (scene_ == content::GameplayScene::kName)
        Gameplay();
    else if (scene_ == content::FreeDriveScene::kName)
        extras_.FreeDrive();
}

void AutoPlayer::MainMenu()
{
    // Home from the fallback level: the second mode is next.
    if (stage_ == Stage::Fallback) stage_ = Stage::SecondMode;
    if (!sight_.Shows(content::UiKit::kLoadingScreen)) PressIfShown(content::MainMenuScene::kPlayButton);
}

void AutoPlayer::LevelSelection()
{
    if (sight_.Shows(content::UiKit::kLoadingScreen)) return;
    // First visit: the profile popup asks for a name and an avatar.
    if (sight_.Shows(LevelSelectionScene::kProfilePopup)) {
        GameObject* field = sight_.Find(LevelSelectionScene::kNameField);
        auto* entry = field ? field->GetComponent<InputField>() : nullptr;
        if (entry && entry->text().empty()) {
            if (entry->isFocused())
                hands_.Type(kPlayerName);
            else
                PressIfShown(LevelSelectionScene::kNameField);
            return;
        }
        if (entry && entry->isFocused()) {
            hands_.Hold({KeyCode::Return});
            return;
        }
        hands_.Hold({});
        // The chosen avatar shows its marker.
        GameObject* avatar = sight_.Find(LevelSelectionScene::AvatarButton(kAvatar));
        Transform* marker = avatar ? avatar->transform()->Find(LevelSelectionScene::kAvatarMarker) : nullptr;
        if (marker && !marker->gameObject()->activeSelf()) {
            PressIfShown(avatar->name);
            return;
        }
        PressIfShown(LevelSelectionScene::kContinueButton);
        return;
    }
    const int mode = plan_.wholeRun() ? (stage_ == Stage::FirstMode ? 0 : 1) : *plan_.mode;
    // Between the modes: the garage, then a drive on the free-drive track.
    if (plan_.wholeRun() && stage_ == Stage::SecondMode && extras_.ShopAndDrive()) return;
    if (sight_.Shows(LevelSelectionScene::kMenuPanel)) {
        PressIfShown(LevelSelectionScene::kPlayButton);
        return;
    }
    // Every mode starts at its first level: through its level panel when the
    // panel's button is offered, else straight from the mode's button (a first
    // visit, when the saved level is the first anyway).
    if (sight_.Shows(LevelSelectionScene::LevelPanel(mode))) {
        PressIfShown(LevelSelectionScene::LevelButton(mode, 0));
        return;
    }
    if (sight_.Shows(LevelSelectionScene::kModePanel)) {
        if (PressIfShown(LevelSelectionScene::LevelsButton(mode))) return;
        PressIfShown(LevelSelectionScene::ModeButton(mode));
    }
}

void AutoPlayer::BeginLevel(int mode, int level)
{
    mode_ = mode;
    level_ = level;
    levelStart_ = sceneStart_;
    player_ = std::make_unique<LevelPlayer>(engine_, hands_, sight_, content::LevelCatalog::Guide(mode, level),
                                            plan_.verdict);
    Debug::Log("Autoplay: mode " + std::to_string(mode) + " level " + std::to_string(level) + " (" +
               player_->guide().title + "), verdict " + VerdictName(plan_.verdict));
}

void AutoPlayer::EndLevel(const std::string& outcome)
{
    const content::LevelGuide& guide = player_->guide();
    LevelRecord record;
    record.mode = mode_;
    record.level = level_;
    record.criminal = guide.criminal;
    record.verdict = guide.hasVerdict ? VerdictName(plan_.verdict) : "none";
    record.outcome = outcome;
    record.seconds = engine_.time().time - levelStart_;
    records_.push_back(record);
    if (outcome != "stuck")
        engine_.trace().Record("result", JsonValue(JsonValue::Object{{"mode", mode_}, {"level", level_}, {"outcome", outcome}}));
    resultShown_ = true;
    resultAt_ = engine_.time().time;
    extras_.NewResult();
    hands_.Release();
}

void AutoPlayer::Gameplay()
{
    if (resultShown_) {
        AfterResult();
        return;
    }
    if (!player_) {
        int mode = 0, level = 0;
        if (!ActiveLevel(mode, level)) return;
        // The first mode's end fell back to a random level: note it and go
        // home for the second mode.
        if (plan_.wholeRun() && stage_ == Stage::Fallback) {
            if (!fallback_) {
                fallback_ = level;
                Debug::Log("Autoplay: the end of the first mode fell back to level " + std::to_string(level));
            }
            if (sight_.Shows(GameplayHud::kPausePanel))
                PressIfShown(GameplayHud::HomeButton(GameplayHud::kPausePanel));
            else
                PressIfShown(GameplayHud::kPauseButton);
            return;
        }
        BeginLevel(mode, level);
    }
    if (sight_.Shows(GameplayHud::kCompletePanel)) {
        EndLevel("complete");
        return;
    }
    if (sight_.Shows(GameplayHud::kFailPanel)) {
        EndLevel("failed");
        return;
    }
    // A level without an objective (the video) ends by loading the next one.
    if (sight_.Shows(content::UiKit::kLoadingScreen)) {
        EndLevel("complete");
        return;
    }
    player_->Tick();
    if (player_->stuck()) {
        problem_ = player_->problem();
        Debug::LogError("Autoplay: " + problem_);
        EndLevel("stuck");
        Finish();
    }
}

void AutoPlayer::AfterResult()
{
    if (movedOn_ || engine_.time().time - resultAt_ < kResultSeconds) return;
    const bool won = sight_.Shows(GameplayHud::kCompletePanel);
    if ((won || sight_.Shows(GameplayHud::kFailPanel)) && extras_.TakeOffer(won, level_, plan_.verdict)) return;
    // The retry bought with an ad loads the level again.
    if (extras_.retryGranted()) {
        movedOn_ = true;
        return;
    }
    if (won && !records_.empty()) records_.back().cash = extras_.CashShown();
    const bool lastOfMode = level_ >= kLevelsPerMode - 1;
    if (!plan_.wholeRun() || (mode_ == 1 && lastOfMode)) {
        Finish();
        return;
    }
    if (mode_ == 0 && lastOfMode) {
        // The video's end has already started the load of the fallback level.
        stage_ = Stage::Fallback;
        movedOn_ = true;
        return;
    }
    if (mode_ == 1) stage_ = Stage::SecondMode;
    const char* panel = sight_.Shows(GameplayHud::kCompletePanel) ? GameplayHud::kCompletePanel : GameplayHud::kFailPanel;
    if (PressIfShown(GameplayHud::NextButton(panel))) movedOn_ = true;
}

void AutoPlayer::Finish()
{
    finished_ = true;
    hands_.Release();
    WriteSummary();
    engine_.Quit();
}

void AutoPlayer::WriteSummary()
{
    if (!started_ || summaryWritten_) return;
    summaryWritten_ = true;
    JsonValue::Array levels;
    for (const LevelRecord& r : records_) levels.push_back(RecordJson(r));
    engine_.trace().Record("summary", JsonValue(JsonValue::Object{{"levels", JsonValue(std::move(levels))},
                                                                  {"spent", extras_.spent()}}));
}

}  // namespace app::autoplay
