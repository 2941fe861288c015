#include "content/LevelSelectionScene.h"

#include <array>
#include <cmath>

#include "content/GameAssets.h"
#include "content/GameSounds.h"
#include "content/UiKit.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/ProgressionBindings.h"
#include "game/progression/ProgressionSceneConfig.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SelectAvatars.h"
#include "game/progression/SoundManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

namespace content {

using namespace engine;

std::string LevelSelectionScene::ModeButton(int mode) { return "ModeButton" + std::to_string(mode); }
std::string LevelSelectionScene::LevelsButton(int mode) { return "LevelsButton" + std::to_string(mode); }
std::string LevelSelectionScene::LevelPanel(int mode) { return "LevelPanelMode" + std::to_string(mode + 1); }
std::string LevelSelectionScene::LevelButton(int mode, int level)
{
    return "LevelButton" + std::to_string(mode) + "_" + std::to_string(level);
}
std::string LevelSelectionScene::AvatarButton(int avatar) { return "AvatarButton" + std::to_string(avatar); }

namespace {

using Scene = LevelSelectionScene;

// The avatars: a face in one of six colours on a contrasting ground.
SpriteRef Avatar(int index)
{
    static constexpr std::array<Color, Scene::kAvatars> kSkin{
        Color(0.96f, 0.8f, 0.65f), Color(0.85f, 0.65f, 0.45f), Color(0.6f, 0.42f, 0.28f),
        Color(0.4f, 0.28f, 0.18f), Color(0.98f, 0.86f, 0.76f), Color(0.72f, 0.52f, 0.36f)};
    static constexpr std::array<Color, Scene::kAvatars> kGround{
        Color(0.2f, 0.4f, 0.75f), Color(0.75f, 0.3f, 0.25f), Color(0.25f, 0.6f, 0.35f),
        Color(0.6f, 0.35f, 0.7f), Color(0.9f, 0.6f, 0.15f), Color(0.2f, 0.6f, 0.65f)};
    constexpr int kSize = 48;
    const Color skin = kSkin[static_cast<size_t>(index)], ground = kGround[static_cast<size_t>(index)];
    return UiKit::Picture(
        kSize, kSize,
        [=](int x, int y) {
            const float cx = x + 0.5f - kSize / 2.0f, cy = y + 0.5f - kSize / 2.0f;
            const float face = std::sqrt(cx * cx + (cy - 2) * (cy - 2));
            const bool eye = (std::abs(cx - 6) < 2.5f || std::abs(cx + 6) < 2.5f) && std::abs(cy - 6) < 2.5f;
            const bool mouth = std::abs(cy + 6) < 1.5f && std::abs(cx) < 7;
            if (face < 16) return eye || mouth ? Color(0.1f, 0.1f, 0.12f) : skin;
            return ground;
        },
        "Avatar " + std::to_string(index));
}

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

void OnClick(Button* button, std::function<void()> action) { button->onClick.AddListener(std::move(action)); }

// A level button: its child 0 is the lock, child 1 the "new" badge that a
// single unlock hides, child 2 the number.
GameObject* MakeLevelButton(Transform* panel, int mode, int level)
{
    const float x = -440.0f + 220.0f * static_cast<float>(level % 5);
    const float y = level < 5 ? 90.0f : -110.0f;
    Image* face = UiKit::Box(Scene::LevelButton(mode, level), panel, UiKit::kCenter, {x, y}, {180, 160}, UiKit::kNeutral);
    GameObject* go = face->gameObject();
    go->AddComponent<Button>();
    Image* lock = UiKit::Box("Lock", go->transform(), UiKit::kCenter, {0, 0}, {180, 160}, Color(0.05f, 0.05f, 0.08f, 0.8f));
    UiKit::Label("LockSign", lock->transform(), UiKit::kCenter, {0, 0}, {160, 60}, "LOCKED", 24, true);
    Image* badge = UiKit::Box("NewBadge", go->transform(), UiKit::kTopRight, {-24, -18}, {56, 28}, UiKit::kAccent);
    badge->set_raycastTarget(false);
    UiKit::Label("NewText", badge->transform(), UiKit::kCenter, {0, 0}, {56, 28}, "NEW", 16, true);
    UiKit::Label("Number", go->transform(), UiKit::kCenter, {0, 20}, {180, 70}, std::to_string(level + 1), 52, true);
    UiKit::Label("Title", go->transform(), UiKit::kBottom, {0, 28}, {176, 40}, GameAssets::current().LevelTitle(mode, level),
                 17);
    return go;
}

}  // namespace

void LevelSelectionScene::Build()
{
    GameObject* canvas = UiKit::CanvasRoot("LevelSelectionCanvas", 0);
    Transform* root = canvas->transform();
    UiKit::Panel("Background", root, Color(0.14f, 0.2f, 0.3f, 1.0f));

    auto* selection = canvas->AddComponent<LevelSelection>();
    auto* save = canvas->AddComponent<SaveManager>();
    selection->saveManager = save;
    Ref<LevelSelection> self = selection;

    // Header: the player's avatar and name; pressing the avatar opens the profile.
    Image* avatar = UiKit::Box("SelectedAvatar", root, UiKit::kTopLeft, {70, -70}, {96, 96}, Color::white());
    Button* profile = avatar->gameObject()->AddComponent<Button>();
    profile->gameObject()->name = kProfileButton;
    Text* playerName = UiKit::Label("PlayerName", root, UiKit::kTopLeft, {260, -70}, {260, 50}, "", 30, true);
    playerName->set_alignment(TextAnchor::MiddleLeft);
    selection->SelectedAvatar = avatar;
    selection->PlayerName = playerName;
    for (int i = 0; i < kAvatars; ++i) selection->totalAvatar.push_back(Avatar(i));

    // The menu panel.
    Image* menu = UiKit::Panel(kMenuPanel, root, Color::clear());
    Transform* m = menu->transform();
    UiKit::Label("MenuTitle", m, UiKit::kCenter, {0, 200}, {900, 90}, "CHECKPOINT", 72, true)->set_color(UiKit::kAccent);
    Button* play = UiKit::Button(kPlayButton, m, UiKit::kCenter, {0, 40}, {360, 100}, UiKit::kGo, "PLAY", 44);
    Button* settings = UiKit::Button(kSettingsButton, m, UiKit::kCenter, {0, -90}, {360, 80}, UiKit::kNeutral, "SETTINGS");
    Button* privacy = UiKit::Button(kPrivacyButton, m, UiKit::kBottom, {-300, 70}, {240, 64}, UiKit::kPanel, "PRIVACY", 22);
    Button* rate = UiKit::Button(kRateButton, m, UiKit::kBottom, {0, 70}, {240, 64}, UiKit::kPanel, "RATE US", 22);
    Button* more = UiKit::Button(kMoreGamesButton, m, UiKit::kBottom, {300, 70}, {240, 64}, UiKit::kPanel, "MORE GAMES", 22);
    selection->MainMenu = menu->gameObject();

    // The mode panel.
    Image* modes = UiKit::Panel(kModePanel, root, Color(0.1f, 0.14f, 0.22f, 0.96f));
    Transform* mp = modes->transform();
    UiKit::Label("ModeTitle", mp, UiKit::kTop, {0, -120}, {900, 70}, "CHOOSE YOUR DUTY", 48, true);
    const char* modeNames[] = {"CHECKPOINT CAREER", "HIGHWAY PATROL"};
    for (int mode = 0; mode < 2; ++mode) {
        const float x = mode == 0 ? -260.0f : 260.0f;
        Button* pick = UiKit::Button(ModeButton(mode), mp, UiKit::kCenter, {x, 40}, {440, 180},
                                     mode == 0 ? UiKit::kGo : UiKit::kNeutral, modeNames[mode], 34);
        ProgressionBindings::BindModeButton(*pick, self, mode);
        // Choosing a level first needs the mode saved without starting it.
        Button* levels = UiKit::Button(LevelsButton(mode), mp, UiKit::kCenter, {x, -110}, {300, 64}, UiKit::kPanel,
                                       "LEVELS", 24);
        Ref<SaveManager> progress = save;
        OnClick(levels, [self, progress, mode] {
            if (!self || !progress) return;
            progress->set_Mode(mode);
            self->unlockLevel();
            if (self->ModeSelectionPenal) self->ModeSelectionPenal->SetActive(false);
            const auto& panel = self->LevelPenals[static_cast<size_t>(mode)];
            if (panel) panel->SetActive(true);
        });
        selection->modeSelectionTutorialobj.push_back(levels->gameObject());
    }
    Button* modeBack = UiKit::Button(kModeBackButton, mp, UiKit::kBottomLeft, {110, 60}, {180, 64}, UiKit::kStop, "BACK", 24);
    selection->modeSelectionTutorialobj.push_back(modeBack->gameObject());
    // First visit: a pointing hand at the first mode.
    Image* hand = UiKit::Box("ModeHand", mp, UiKit::kCenter, {-260, -40}, {72, 72}, UiKit::kAccent);
    UiKit::SetBadge(hand, UiKit::kAccent, UiKit::kText, "Hand");
    hand->set_raycastTarget(false);
    hand->gameObject()->SetActive(false);
    selection->handmodeSelection = hand->gameObject();
    selection->ModeSelectionPenal = modes->gameObject();
    modes->gameObject()->SetActive(false);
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
        Image* panel = UiKit::Panel(LevelPanel(mode), root, Color(0.1f, 0.14f, 0.22f, 0.96f));
        UiKit::Label("PanelTitle", panel->transform(), UiKit::kTop, {0, -80}, {900, 60}, modeNames[mode], 40, true);
        auto& buttons = mode == 0 ? selection->LevelsMode1 : selection->LevelsMode2;
        for (int level = 0; level < kLevelsPerMode; ++level) buttons.push_back(MakeLevelButton(panel->transform(), mode, level));
        Button* back = UiKit::Button(kLevelBackButton + std::to_string(mode), panel->transform(), UiKit::kBottomLeft,
                                     {110, 60}, {180, 64}, UiKit::kStop, "BACK", 24);
        OnClick(back, [self] {
            if (self) self->BackBtnlevelPenal();
        });
        selection->LevelPenals.push_back(panel->gameObject());
        panel->gameObject()->SetActive(false);
    }
    ProgressionBindings::BindLevelButtons(self);

    // The settings panel.
    Image* settingsPanel = UiKit::Panel(kSettingsPanel, root, Color(0.1f, 0.14f, 0.22f, 0.96f));
    Transform* sp = settingsPanel->transform();
    UiKit::Label("SettingsTitle", sp, UiKit::kTop, {0, -100}, {900, 70}, "SETTINGS", 48, true);
    UiKit::Label("MusicLabel", sp, UiKit::kCenter, {-330, 80}, {200, 50}, "Music", 30);
    Slider* musicSlider = UiKit::Slider("MusicSlider", sp, UiKit::kCenter, {40, 80}, {420, 30}, 0.0f,
                                        ProgressionSceneConfig::kVolumeSliderMax);
    Toggle* muteMusic = UiKit::Toggle("MuteMusic", sp, UiKit::kCenter, {330, 80}, "Mute");
    UiKit::Label("EffectsLabel", sp, UiKit::kCenter, {-330, -20}, {200, 50}, "Effects", 30);
    Slider* effectsSlider = UiKit::Slider("EffectsSlider", sp, UiKit::kCenter, {40, -20}, {420, 30}, 0.0f,
                                          ProgressionSceneConfig::kVolumeSliderMax);
    Toggle* muteEffects = UiKit::Toggle("MuteEffects", sp, UiKit::kCenter, {330, -20}, "Mute");
    Button* saveSettings = UiKit::Button(kSettingsSaveButton, sp, UiKit::kCenter, {0, -160}, {300, 80}, UiKit::kGo, "SAVE");
    OnClick(saveSettings, [self] {
        if (self) self->SettinsSaveButton();
    });
    selection->Settings = settingsPanel->gameObject();
    settingsPanel->gameObject()->SetActive(false);
    SoundManager* sound = GameSounds::Add(root, musicSlider, effectsSlider);
    ProgressionBindings::BindSoundSettings(sound, *musicSlider, *effectsSlider, *muteMusic, *muteEffects);

    OnClick(settings, [self] {
        if (self) self->SettingsButton();
    });
    OnClick(privacy, [self] {
        if (self) self->Privacy();
    });
    OnClick(rate, [self] {
        if (self) self->RateUs();
    });
    OnClick(more, [self] {
        if (self) self->MoreGames();
    });

    // The profile popup: its animator's object is the popup.
    Image* popup = UiKit::Box(kProfilePopup, root, UiKit::kCenter, {0, 20}, {900, 540}, Color(0.1f, 0.13f, 0.2f, 1.0f));
    Transform* pp = popup->transform();
    UiKit::Label("ProfileTitle", pp, UiKit::kTop, {0, -60}, {800, 60}, "WHO IS ON DUTY?", 40, true);
    InputField* field = UiKit::InputField(kNameField, pp, UiKit::kTop, {0, -150}, {520, 70}, "Your name");
    Image* scroll = UiKit::Box("AvatarList", pp, UiKit::kCenter, {0, -10}, {820, 170}, Color(0, 0, 0, 0.25f));
    // The strip shows what fits; the rest scrolls into view.
    scroll->gameObject()->AddComponent<Mask>();
    auto* scrollRect = scroll->gameObject()->AddComponent<ScrollRect>();
    scrollRect->set_vertical(false);
    RectTransform* content = UiKit::Node("Content", scroll->transform(), UiKit::kLeft, {480, 0}, {960, 160});
    scrollRect->set_content(content);
    auto* avatars = canvas->AddComponent<SelectAvatars>();
    EnterNameAndAvatar& profileFields = avatars->enterNameAndAvatar;
    Ref<SelectAvatars> chooser = avatars;
    for (int i = 0; i < kAvatars; ++i) {
        Image* pick = UiKit::Box(AvatarButton(i), content->transform(), UiKit::kLeft, {90.0f + 156.0f * i, 0}, {130, 130},
                                 Color::white());
        pick->set_sprite(selection->totalAvatar[static_cast<size_t>(i)]);
        Button* button = pick->gameObject()->AddComponent<Button>();
        OnClick(button, [chooser, i] {
            if (chooser) chooser->SelectAvatar(i);
        });
        Image* marker = UiKit::Box(kAvatarMarker, pick->transform(), UiKit::kBottom, {0, 8}, {110, 12}, UiKit::kAccent);
        marker->set_raycastTarget(false);
        marker->gameObject()->SetActive(false);
        profileFields.selectIcons.push_back(marker->gameObject());
    }
    Button* confirm = UiKit::Button(kContinueButton, pp, UiKit::kBottom, {0, 70}, {320, 84}, UiKit::kGo, "CONTINUE", 30);
    auto* animator = popup->gameObject()->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(PopupAnimations());
    profileFields.myAnim = animator;
    profileFields.animOpen = kPopupOpenState;
    profileFields.animClose = kPopupCloseState;
    profileFields.continueBtn = confirm;
    profileFields.field = field;
    profileFields.scroll = scrollRect;
    profileFields.SelectedAvatar = avatar;
    profileFields.totalAvatar = selection->totalAvatar;
    profileFields.PlayerName = playerName;
    popup->gameObject()->SetActive(false);
    OnClick(profile, [chooser] {
        if (chooser) chooser->StartCoroutine(chooser->HandleAvatarPopup(true));
    });

    // Switched on a frame after the start: the "on duty" lamp of the header.
    Image* loader = UiKit::Box("Loader", root, UiKit::kTopRight, {-60, -60}, {40, 40}, UiKit::kGo);
    UiKit::SetBadge(loader, UiKit::kGo, UiKit::kText, "Lamp");
    loader->set_raycastTarget(false);
    loader->gameObject()->SetActive(false);
    selection->loader = loader->gameObject();

    selection->LoadingScreen =
        UiKit::LoadingScreen(root, ProgressionSceneConfig::kCountingSliderMax, "Heading to the checkpoint...");
}

}  // namespace content
