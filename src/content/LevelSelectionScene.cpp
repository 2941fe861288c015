/*
 * Builds the menu scene under one canvas and leaves its running to components on that canvas.
 * Build makes the widgets group by group, stores those that LevelSelection and SelectAvatars need
 * in their public fields, and wires presses to small closures. Closures that reach the selection
 * or the avatar chooser hold a Ref and test it at the press. Level progress and cash are read from
 * saved preferences, and ownership from Garage, afresh at each refresh. Order in Build counts:
 * avatar sprites come before the garage, the garage before the avatar locks, and the level buttons
 * before their binding.
 */
#include "content/LevelSelectionScene.h"

#include <array>

#include "adapi/AdConstants.h"
#include "ads/AdController.h"
#include "content/FreeDriveScene.h"
#include "content/GameAssets.h"
#include "content/GarageCatalog.h"
#include "content/GaragePanel.h"
#include "content/Portraits.h"
#include "content/PromoWidgets.h"
#include "content/GameSounds.h"
#include "content/UiKit.h"
#include "core/ProgressKeys.h"
#include "game/progression/EconomyKeys.h"
#include "game/progression/Garage.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/ProgressionBindings.h"
#include "game/progression/ProgressionSceneConfig.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SelectAvatars.h"
#include "game/progression/SoundManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/core/SceneSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

namespace content {

using namespace engine;

std::string LevelSelectionScene::ModeButton(int mode) { return "ModeButton" + std::to_string(mode); }
std::string LevelSelectionScene::LevelsButton(int mode) { return "LevelsButton" + std::to_string(mode); }
// Counts from one, unlike the other names here: mode 0 gives "LevelPanelMode1", while its buttons
// are "ModeButton0" and "LevelsButton0".
std::string LevelSelectionScene::LevelPanel(int mode) { return "LevelPanelMode" + std::to_string(mode + 1); }
std::string LevelSelectionScene::LevelButton(int mode, int level)
{
    // The underscore keeps the two numbers apart: mode 0, level 9 gives "LevelButton0_9".
    return "LevelButton" + std::to_string(mode) + "_" + std::to_string(level);
}
std::string LevelSelectionScene::AvatarButton(int avatar) { return "AvatarButton" + std::to_string(avatar); }

namespace {

using Scene = LevelSelectionScene;

// The avatars: officers of six looks, each on a ground of its own colour.
SpriteRef Avatar(int index)
{
    // One colour per avatar. The index is used unchecked, so callers must keep it within 0 to
    // kAvatars - 1.
    static constexpr std::array<Color, Scene::kAvatars> kGround{
        Color(0.2f, 0.4f, 0.75f), Color(0.75f, 0.3f, 0.25f), Color(0.25f, 0.6f, 0.35f),
        Color(0.6f, 0.35f, 0.7f), Color(0.9f, 0.6f, 0.15f), Color(0.2f, 0.6f, 0.65f)};
    return Portraits::Face(Portraits::Officer(index, kGround[static_cast<size_t>(index)]), Portraits::kPixels,
                           "Avatar " + std::to_string(index));
}

// The popup grows from 0.6 of its size to full in 0.3 seconds and shrinks back in 0.25. Each clip
// and its state share one name constant, and Build hands the same constants to the profile fields,
// so the names must stay in step.
std::shared_ptr<RuntimeAnimatorController> PopupAnimations()
{
    auto controller = RuntimeAnimatorController::Create("ProfilePopup");
    auto open = AnimationClip::Create(Scene::kPopupOpenState, 0.3f);
    open->SetLocalScaleKeys("", {{0.0f, {0.6f, 0.6f, 1}}, {0.3f, {1, 1, 1}}});
    auto close = AnimationClip::Create(Scene::kPopupCloseState, 0.25f);
    close->SetLocalScaleKeys("", {{0.0f, {1, 1, 1}}, {0.25f, {0.6f, 0.6f, 1}}});
    controller->AddState(Scene::kPopupOpenState, open);
    controller->AddState(Scene::kPopupCloseState, close);
    return controller;
}

// The ground of the panels that stand in for the menu.
constexpr Color kPanelGround{0.1f, 0.14f, 0.22f, 0.96f};

void OnClick(Button* button, std::function<void()> action) { button->onClick.AddListener(std::move(action)); }

// `button` calls `action` on the selection while the selection lives.
void OnClick(Button* button, Ref<LevelSelection> selection, void (LevelSelection::*action)())
{
    OnClick(button, [selection, action] {
        if (selection) (selection.get()->*action)();
    });
}

// A panel's bold title, along its top.
Text* PanelTitle(const std::string& name, Transform* panel, UiKit::LabelDef def)
{
    // `def` is the caller's copy to change: anchor and weight are overwritten whatever was passed,
    // and the position counts from the top edge, so a title lower down takes a negative y.
    def.anchor = UiKit::kTop;
    def.bold = true;
    return UiKit::Label(name, panel, def);
}

// A panel's way back, at its lower left.
Button* PanelBackButton(const std::string& name, Transform* panel)
{
    return UiKit::Button(name, panel,
                         {.anchor = UiKit::kBottomLeft,
                          .position = {110, 60},
                          .size = {180, 64},
                          .color = UiKit::kStop,
                          .caption = "BACK",
                          .fontSize = 24});
}

// One of the quiet buttons along the menu's foot.
Button* FooterButton(const std::string& name, Transform* menu, float x, const char* caption)
{
    return UiKit::Button(name, menu,
                         {.anchor = UiKit::kBottom,
                          .position = {x, 70},
                          .size = {240, 64},
                          .color = UiKit::kPanel,
                          .caption = caption,
                          .fontSize = 22});
}

// An avatar of the profile popup and what the garage sells it as.
struct AvatarLock {
    // Both references are tested before use when the locks are refreshed, so an entry may outlive
    // its objects.
    Ref<Button> button;
    Ref<GameObject> lock;
    GarageItem item;
};

// NEW stands on the open levels of `mode` never played; a played one loses it
// through the selection's single unlock, which also keeps it open.
void ShowNewBadges(LevelSelection& selection, int mode)
{
    // Modes count from zero here but the lists from one: mode 0 takes LevelsMode1, any other value
    // LevelsMode2.
    const auto& buttons = mode == 0 ? selection.LevelsMode1 : selection.LevelsMode2;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        GameObject* button = buttons[static_cast<size_t>(i)].get();
        // The badge is child 1, so a button with fewer than two children is passed over before
        // GetChild(1) can be reached.
        if (!button || button->transform()->childCount() < 2) continue;
        if (PlayerPrefs::GetInt(EconomyKeys::PlayedLevel(mode, i)) == 1) {
            // The call carries no mode, so the mode has to be set on the SaveManager beforehand,
            // as the LEVELS handler does.
            selection.unlockSpecifLevel(i);
            continue;
        }
        // The unlock key counts modes from one, the played key above from zero: level 3 of mode 0
        // is read as PlayedLevel(0, 3) and UnlockLevel(1, 3). Any value but 1 hides the badge.
        const bool open = PlayerPrefs::GetInt(ProgressKeys::UnlockLevel(mode + 1, i)) == 1;
        button->transform()->GetChild(1)->gameObject()->SetActive(open);
    }
}

// A level button: its child 0 is the lock, child 1 the "new" badge that a
// single unlock hides, child 2 the number.
GameObject* MakeLevelButton(Transform* panel, int mode, int level)
{
    // Five columns, 220 apart and centred on zero, in two rows. Level 7 falls in column 7 % 5 = 2,
    // so x = -440 + 440 = 0 and y = -110. A level past index 9 would land on top of a second-row
    // button.
    const float x = -440.0f + 220.0f * static_cast<float>(level % 5);
    const float y = level < 5 ? 90.0f : -110.0f;
    Image* face = UiKit::Box(Scene::LevelButton(mode, level), panel,
                             {.position = {x, y}, .size = {180, 160}, .color = UiKit::kNeutral});
    GameObject* go = face->gameObject();
    go->AddComponent<Button>();
    // The lock, badge and number must be made in this order, because the order of creation gives
    // the child indices that other code relies on. New children belong after them, as the title
    // does.
    Image* lock = UiKit::Box("Lock", go->transform(),
                             {.position = {0, 0}, .size = {180, 160}, .color = Color(0.05f, 0.05f, 0.08f, 0.8f)});
    UiKit::Label("LockSign", lock->transform(),
                 {.position = {0, 0}, .size = {160, 60}, .text = "LOCKED", .fontSize = 24, .bold = true});
    Image* badge =
        UiKit::Box("NewBadge", go->transform(),
                   {.anchor = UiKit::kTopRight, .position = {-24, -18}, .size = {56, 28}, .color = UiKit::kAccent});
    // The badge is only a sign and must not catch the press meant for the level button below it.
    badge->set_raycastTarget(false);
    UiKit::Label("NewText", badge->transform(),
                 {.position = {0, 0}, .size = {56, 28}, .text = "NEW", .fontSize = 16, .bold = true});
    // Players count from one, the code from zero: level 0 shows "1".
    UiKit::Label(
        "Number", go->transform(),
        {.position = {0, 20}, .size = {180, 70}, .text = std::to_string(level + 1), .fontSize = 52, .bold = true});
    UiKit::Label("Title", go->transform(),
                 {.anchor = UiKit::kBottom,
                  .position = {0, 28},
                  .size = {176, 40},
                  .text = GameAssets::current().LevelTitle(mode, level),
                  .fontSize = 17});
    return go;
}

}  // namespace

// Runs once through all the groups of the scene. Handlers may name fields that are filled further
// down, since they read them only when pressed, but code that runs at once needs its inputs made
// above it.
void LevelSelectionScene::Build()
{
    GameObject* canvas = UiKit::CanvasRoot("LevelSelectionCanvas", 0);
    Transform* root = canvas->transform();
    UiKit::Panel("Background", root, Color(0.14f, 0.2f, 0.3f, 1.0f));

    auto* selection = canvas->AddComponent<LevelSelection>();
    auto* save = canvas->AddComponent<SaveManager>();
    // The same SaveManager goes to the selection, the garage and the LEVELS handlers, so all of
    // them work on one progress object.
    selection->saveManager = save;
    // This reference is what the handlers copy. They must not capture the raw `selection` pointer,
    // which would dangle once the canvas is gone.
    Ref<LevelSelection> self = selection;

    // Header: the player's avatar and name; pressing the avatar opens the profile.
    Image* avatar =
        UiKit::Box("SelectedAvatar", root,
                   {.anchor = UiKit::kTopLeft, .position = {70, -70}, .size = {96, 96}, .color = Color::white()});
    Button* profile = avatar->gameObject()->AddComponent<Button>();
    // The box was made as "SelectedAvatar" and takes the button's name here, so a lookup has to
    // use kProfileButton.
    profile->gameObject()->name = kProfileButton;
    Text* playerName = UiKit::Label("PlayerName", root,
                                    {.anchor = UiKit::kTopLeft,
                                     .position = {260, -70},
                                     .size = {260, 50},
                                     .text = "",
                                     .fontSize = 30,
                                     .bold = true});
    playerName->set_alignment(TextAnchor::MiddleLeft);
    // The header's image and name label are also given to the profile popup's fields at the end of
    // Build, so both components point at the same two widgets.
    selection->SelectedAvatar = avatar;
    selection->PlayerName = playerName;
    // Filled before the garage is built, which takes this list. An avatar's place in it is its
    // index everywhere else: in the popup's buttons, prices and markers.
    for (int i = 0; i < kAvatars; ++i) selection->totalAvatar.push_back(Avatar(i));

    // The menu panel.
    Image* menu = UiKit::Panel(kMenuPanel, root, Color::clear());
    Transform* m = menu->transform();
    UiKit::Label("MenuTitle", m,
                 {.position = {0, 200}, .size = {900, 90}, .text = "CHECKPOINT", .fontSize = 72, .bold = true})
        ->set_color(UiKit::kAccent);
    Button* play = UiKit::Button(
        kPlayButton, m,
        {.position = {0, 60}, .size = {360, 100}, .color = UiKit::kGo, .caption = "PLAY", .fontSize = 44});
    Button* settings = UiKit::Button(
        kSettingsButton, m, {.position = {0, -80}, .size = {300, 80}, .color = UiKit::kNeutral, .caption = "SETTINGS"});
    Button* freeDrive = UiKit::Button(
        kFreeDriveButton, m, {.position = {400, -80}, .size = {300, 80}, .color = UiKit::kNeutral, .caption = "FREE DRIVE"});
    // Goes straight to the other scene, without the selection or its loading screen, so it needs
    // no reference to test.
    OnClick(freeDrive, [] { SceneManager::LoadScene(FreeDriveScene::kName); });
    PromoWidgets::Image(m, UiKit::kLeft, {170, 60});
    PromoWidgets::Video(m, UiKit::kRight, {-170, 60});
    Button* privacy = FooterButton(kPrivacyButton, m, -300, "PRIVACY");
    Button* rate = FooterButton(kRateButton, m, 0, "RATE US");
    Button* more = FooterButton(kMoreGamesButton, m, 300, "MORE GAMES");
    selection->MainMenu = menu->gameObject();
    // Hangs on the root and not on the menu, so hiding the menu panel does not hide the cash.
    Text* cash = UiKit::Label(kCashLabel, root,
                              {.anchor = UiKit::kTopRight, .position = {-200, -60}, .size = {220, 50}, .fontSize = 32, .bold = true});
    cash->set_color(UiKit::kAccent);
    // The returned garage is used twice more below: its onChanged refreshes the cash label and the
    // avatar locks, and its items say what each avatar is sold as.
    Garage* garage = GaragePanel::Build(root, menu->gameObject(), save, selection->totalAvatar);
    Ref<Text> cashShown = cash;
    auto showCash = [cashShown] {
        if (cashShown) cashShown->set_text("$" + std::to_string(PlayerPrefs::GetInt(ProgressKeys::Cash)));
    };
    // The first showing is done by hand, since the listener added next runs only when the garage
    // reports a change.
    showCash();
    garage->onChanged.AddListener(showCash);

    // The mode panel.
    Image* modes = UiKit::Panel(kModePanel, root, kPanelGround);
    Transform* mp = modes->transform();
    PanelTitle("ModeTitle", mp, {.position = {0, -120}, .size = {900, 70}, .text = "CHOOSE YOUR DUTY", .fontSize = 48});
    // Indexed by mode, for the captions of the mode buttons here and again for the titles of the
    // level panels.
    const char* modeNames[] = {"CHECKPOINT CAREER", "HIGHWAY PATROL"};
    for (int mode = 0; mode < 2; ++mode) {
        const float x = mode == 0 ? -260.0f : 260.0f;
        Button* pick = UiKit::Button(ModeButton(mode), mp,
                                     {.position = {x, 40},
                                      .size = {440, 180},
                                      .color = mode == 0 ? UiKit::kGo : UiKit::kNeutral,
                                      .caption = modeNames[mode],
                                      .fontSize = 34});
        ProgressionBindings::BindModeButton(*pick, self, mode);
        // Choosing a level first needs the mode saved without starting it.
        Button* levels = UiKit::Button(
            LevelsButton(mode), mp,
            {.position = {x, -110}, .size = {300, 64}, .color = UiKit::kPanel, .caption = "LEVELS", .fontSize = 24});
        Ref<SaveManager> progress = save;
        // Saving the mode comes first, because neither unlockLevel nor the unlock call inside
        // ShowNewBadges is told which mode is meant. Only then are the panels swapped, so the
        // level panel appears with its locks and badges already settled.
        OnClick(levels, [self, progress, mode] {
            if (!self || !progress) return;
            progress->set_Mode(mode);
            self->unlockLevel();
            // Comes after the general unlock, so the badge state set here is the one the player
            // sees.
            ShowNewBadges(*self, mode);
            if (self->ModeSelectionPenal) self->ModeSelectionPenal->SetActive(false);
            // LevelPenals is still empty while this handler is being wired. The loop over the
            // level panels fills it in mode order before Build returns, which makes the mode a
            // valid index by the time of a press.
            const auto& panel = self->LevelPenals[static_cast<size_t>(mode)];
            if (panel) panel->SetActive(true);
        });
        selection->modeSelectionTutorialobj.push_back(levels->gameObject());
    }
    Button* modeBack = PanelBackButton(kModeBackButton, mp);
    // The list now holds the LEVELS buttons of both modes followed by BACK. The two mode buttons
    // themselves are not in it.
    selection->modeSelectionTutorialobj.push_back(modeBack->gameObject());
    // First visit: a pointing hand at the first mode.
    Image* hand = UiKit::Box("ModeHand", mp, {.position = {-260, -40}, .size = {72, 72}, .color = UiKit::kAccent});
    UiKit::SetBadge(hand, UiKit::kAccent, UiKit::kText, "Hand");
    hand->set_raycastTarget(false);
    hand->gameObject()->SetActive(false);
    selection->handmodeSelection = hand->gameObject();
    selection->ModeSelectionPenal = modes->gameObject();
    modes->gameObject()->SetActive(false);
    // PLAY and BACK are mirror images: each hides one panel and shows the other. Each panel is
    // tested by itself, so a missing one does not stop the other from switching.
    OnClick(play, [self] {
        if (!self) return;
        if (self->MainMenu) self->MainMenu->SetActive(false);
        if (self->ModeSelectionPenal) self->ModeSelectionPenal->SetActive(true);
    });
    OnClick(modeBack, [self] {
        if (!self) return;
        if (self->ModeSelectionPenal) self->ModeSelectionPenal->SetActive(false);
        if (self->MainMenu) self->MainMenu->SetActive(true);
    });

    // The level panels.
    for (int mode = 0; mode < 2; ++mode) {
        Image* panel = UiKit::Panel(LevelPanel(mode), root, kPanelGround);
        PanelTitle("PanelTitle", panel->transform(),
                   {.position = {0, -80}, .size = {900, 60}, .text = modeNames[mode], .fontSize = 40});
        // Must stay a reference: the buttons are appended to the selection's own list, and a copy
        // would leave that list empty for ShowNewBadges. Position in the list is the level index.
        auto& buttons = mode == 0 ? selection->LevelsMode1 : selection->LevelsMode2;
        for (int level = 0; level < kLevelsPerMode; ++level) buttons.push_back(MakeLevelButton(panel->transform(), mode, level));
        // The mode is added to the name to tell the two buttons apart, giving "LevelBackButton0"
        // and "LevelBackButton1".
        OnClick(PanelBackButton(kLevelBackButton + std::to_string(mode), panel->transform()), self,
                &LevelSelection::BackBtnlevelPenal);
        // Appended in mode order, which the LEVELS handlers count on when they index by mode.
        selection->LevelPenals.push_back(panel->gameObject());
        panel->gameObject()->SetActive(false);
    }
    // Receives only the selection, so it has to follow the loop that puts the buttons into the
    // selection's level lists.
    ProgressionBindings::BindLevelButtons(self);

    // The settings panel.
    Image* settingsPanel = UiKit::Panel(kSettingsPanel, root, kPanelGround);
    Transform* sp = settingsPanel->transform();
    PanelTitle("SettingsTitle", sp, {.position = {0, -100}, .size = {900, 70}, .text = "SETTINGS", .fontSize = 48});
    UiKit::Label("MusicLabel", sp, {.position = {-330, 80}, .size = {200, 50}, .text = "Music", .fontSize = 30});
    // Both sliders run from 0 to the same configured maximum and not to 1, so a slider's value is
    // a share of kVolumeSliderMax.
    Slider* musicSlider = UiKit::Slider("MusicSlider", sp,
                                        {.position = {40, 80},
                                         .size = {420, 30},
                                         .minValue = 0.0f,
                                         .maxValue = ProgressionSceneConfig::kVolumeSliderMax});
    Toggle* muteMusic = UiKit::Toggle("MuteMusic", sp, {.position = {330, 80}, .caption = "Mute"});
    UiKit::Label("EffectsLabel", sp, {.position = {-330, -20}, .size = {200, 50}, .text = "Effects", .fontSize = 30});
    Slider* effectsSlider = UiKit::Slider("EffectsSlider", sp,
                                          {.position = {40, -20},
                                           .size = {420, 30},
                                           .minValue = 0.0f,
                                           .maxValue = ProgressionSceneConfig::kVolumeSliderMax});
    Toggle* muteEffects = UiKit::Toggle("MuteEffects", sp, {.position = {330, -20}, .caption = "Mute"});
    Button* saveSettings = UiKit::Button(
        kSettingsSaveButton, sp, {.position = {0, -160}, .size = {300, 80}, .color = UiKit::kGo, .caption = "SAVE"});
    OnClick(saveSettings, self, &LevelSelection::SettinsSaveButton);
    selection->Settings = settingsPanel->gameObject();
    settingsPanel->gameObject()->SetActive(false);
    // The sliders must exist first, as they are passed in here. The manager that comes back is
    // then bound to the sliders and mute toggles together.
    SoundManager* sound = GameSounds::Add(root, musicSlider, effectsSlider);
    ProgressionBindings::BindSoundSettings(sound, *musicSlider, *effectsSlider, *muteMusic, *muteEffects);

    OnClick(settings, self, &LevelSelection::SettingsButton);
    OnClick(privacy, self, &LevelSelection::Privacy);
    // The rating prompt while the player has not rated; after that, the store page.
    OnClick(rate, [self] {
        // Looked up at the press and not captured during Build, so the handler copes with whatever
        // controller exists by then. With none, the press falls through to the selection's RateUs.
        AdController* ads = AdController::instance.get();
        if (ads && AdConstants::shouldDisplayRateMenu())
            ads->PromptRateMenu(true);
        else if (self)
            self->RateUs();
    });
    OnClick(more, self, &LevelSelection::MoreGames);

    // The profile popup: its animator's object is the popup.
    Image* popup = UiKit::Box(kProfilePopup, root,
                              {.position = {0, 20}, .size = {900, 540}, .color = Color(0.1f, 0.13f, 0.2f, 1.0f)});
    Transform* pp = popup->transform();
    PanelTitle("ProfileTitle", pp, {.position = {0, -60}, .size = {800, 60}, .text = "WHO IS ON DUTY?", .fontSize = 40});
    InputField* field = UiKit::InputField(
        kNameField, pp, {.anchor = UiKit::kTop, .position = {0, -150}, .size = {520, 70}, .placeholder = "Your name"});
    Image* scroll =
        UiKit::Box("AvatarList", pp, {.position = {0, -10}, .size = {820, 170}, .color = Color(0, 0, 0, 0.25f)});
    // The strip shows what fits; the rest scrolls into view.
    scroll->gameObject()->AddComponent<Mask>();
    auto* scrollRect = scroll->gameObject()->AddComponent<ScrollRect>();
    scrollRect->set_vertical(false);
    // The content is 960 wide in a strip of 820, which leaves 140 to scroll. An x of 480 is half
    // its width, so it starts level with the strip's left edge.
    RectTransform* content = UiKit::Node("Content", scroll->transform(), UiKit::kLeft, {480, 0}, {960, 160});
    scrollRect->set_content(content);
    // Sits on the canvas and not on the popup, because the popup starts switched off while the
    // profile button has to start a coroutine on this component.
    auto* avatars = canvas->AddComponent<SelectAvatars>();
    std::vector<AvatarLock> avatarLocks;
    // A reference into the component, so everything written through it below goes straight to
    // SelectAvatars.
    EnterNameAndAvatar& profileFields = avatars->enterNameAndAvatar;
    Ref<SelectAvatars> chooser = avatars;
    for (int i = 0; i < kAvatars; ++i) {
        // Buttons of 130 stand 156 apart, leaving gaps of 26. The last, avatar 5, is at 90 + 780 =
        // 870, so its right edge at 935 still fits the content's 960.
        Image* pick = UiKit::Box(
            AvatarButton(i), content->transform(),
            {.anchor = UiKit::kLeft, .position = {90.0f + 156.0f * i, 0}, .size = {130, 130}, .color = Color::white()});
        pick->set_sprite(selection->totalAvatar[static_cast<size_t>(i)]);
        Button* button = pick->gameObject()->AddComponent<Button>();
        OnClick(button, [chooser, i] {
            if (chooser) chooser->SelectAvatar(i);
        });
        // An avatar still for sale in the garage shows its price and takes no press.
        Image* lock = UiKit::Box(kAvatarLock, pick->transform(), {.size = {130, 130}, .color = Color(0.05f, 0.05f, 0.08f, 0.75f)});
        lock->set_raycastTarget(false);
        UiKit::Label("LockPrice", lock->transform(),
                     {.size = {130, 40}, .text = "$" + std::to_string(GarageCatalog::AvatarPrice(i)), .fontSize = 24, .bold = true});
        // The garage lists its colours first and the avatars after them, so the number of colours
        // is the offset. With 8 colours, for instance, avatar 2 would be item 10. A change to the
        // order of the items must be matched here.
        avatarLocks.push_back({button, lock->gameObject(), garage->items[GarageCatalog::Colours().size() + static_cast<size_t>(i)]});
        Image* marker =
            UiKit::Box(kAvatarMarker, pick->transform(),
                       {.anchor = UiKit::kBottom, .position = {0, 8}, .size = {110, 12}, .color = UiKit::kAccent});
        marker->set_raycastTarget(false);
        marker->gameObject()->SetActive(false);
        // Pushed in avatar order and hidden at first, so a marker's place in the list equals the
        // index its button passes to SelectAvatar.
        profileFields.selectIcons.push_back(marker->gameObject());
    }
    // Shared, because adding the closure as a listener copies it: the copy and the local one then
    // use the same vector. `avatarLocks` is moved from here and must not be read afterwards.
    auto locks = std::make_shared<std::vector<AvatarLock>>(std::move(avatarLocks));
    auto showLocks = [locks] {
        for (const AvatarLock& lock : *locks) {
            // Ownership is asked anew on each run and not remembered, so an avatar just bought
            // opens as soon as the garage reports the change.
            const bool owned = Garage::Owns(lock.item);
            if (lock.button) lock.button->set_interactable(owned);
            if (lock.lock) lock.lock->SetActive(!owned);
        }
    };
    // Run once now for the avatars owned already; later runs come from the garage's onChanged.
    showLocks();
    garage->onChanged.AddListener(showLocks);
    Button* confirm = UiKit::Button(kContinueButton, pp,
                                    {.anchor = UiKit::kBottom,
                                     .position = {0, 70},
                                     .size = {320, 84},
                                     .color = UiKit::kGo,
                                     .caption = "CONTINUE",
                                     .fontSize = 30});
    auto* animator = popup->gameObject()->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(PopupAnimations());
    profileFields.myAnim = animator;
    // These have to be the state names that PopupAnimations registered, or the animator would have
    // no such state to play.
    profileFields.animOpen = kPopupOpenState;
    profileFields.animClose = kPopupCloseState;
    profileFields.continueBtn = confirm;
    profileFields.field = field;
    profileFields.scroll = scrollRect;
    profileFields.SelectedAvatar = avatar;
    profileFields.totalAvatar = selection->totalAvatar;
    profileFields.PlayerName = playerName;
    // Hidden only after its parts are wired; the profile button's coroutine is what brings it up.
    popup->gameObject()->SetActive(false);
    OnClick(profile, [chooser] {
        if (chooser) chooser->StartCoroutine(chooser->HandleAvatarPopup(true));
    });

    // Switched on a frame after the start: the "on duty" lamp of the header.
    Image* loader = UiKit::Box(
        "Loader", root, {.anchor = UiKit::kTopRight, .position = {-60, -60}, .size = {40, 40}, .color = UiKit::kGo});
    UiKit::SetBadge(loader, UiKit::kGo, UiKit::kText, "Lamp");
    loader->set_raycastTarget(false);
    loader->gameObject()->SetActive(false);
    selection->loader = loader->gameObject();

    // The bar's maximum comes from the progression settings, so the range of the count is changed
    // there and not here.
    selection->LoadingScreen =
        UiKit::LoadingScreen(root, ProgressionSceneConfig::kCountingSliderMax, "Heading to the checkpoint...");
}

}  // namespace content
