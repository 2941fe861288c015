/*
 * Tests the way from the main menu through level selection into gameplay, along with cash, hints,
 * lock states, ad steps and links. The Menus fixture registers builders for all three scenes, and
 * each menu build stores fresh references in the fixture, so a test loads a scene by name, runs
 * frames and then reads those references. Choices such as mode, level and unlock flags travel
 * between the scenes in PlayerPrefs. Loads are confirmed through the scene log of GameplayTest,
 * and a probe system gives a last look at a scene before it is replaced.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AdJournal.h"
#include "GameplayScene.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/MainMenu.h"
#include "game/progression/ProgressionBindings.h"
#include "game/progression/SaveManager.h"
#include "platform/core/EngineSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture2D.h"

using namespace engine;
using namespace progression_test;

namespace {

// Reads a value just before the loaded scenes are replaced.
class UnloadProbe : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Custom;
    std::function<void()> onUnloading;
    void SceneUnloading() override
    {
        // The callback is optional; with none set the probe does nothing.
        if (onUnloading) onUnloading();
    }
};

// Makes an inactive loading screen and hands its slider and label back through the references. The
// maximum differs by user: the main menu shows a fraction up to 1, level selection a count up to
// 100.
GameObject* LoadingScreenUnder(GameObject* parent, float sliderMax, Ref<Slider>& slider, Ref<Text>& label)
{
    GameObject* screen = GameObject::Create("LoadingScreen", parent->transform());
    screen->SetActive(false);
    GameObject::Create("Background", screen->transform());
    slider = GameObject::Create("Slider", screen->transform())->AddComponent<Slider>();
    slider->set_maxValue(sliderMax);
    label = GameObject::Create("Label", screen->transform())->AddComponent<Text>();
    return screen;
}

// ---- main menu -------------------------------------------------------------------

TEST(MainMenuPercent, RoundsHalvesToTheEvenNeighbour)
{
    struct Case {
        float p;
        int shown;
    };
    // 0.225 and 0.235 lie on halves, 22.5 and 23.5, and go to 22 and 24. Likewise 0.5 gives 0 and
    // 1.5 gives 2, while 0.224 and 0.226 fall to either side of a half and round as usual.
    for (const Case& c : {Case{0.0f, 0}, Case{0.225f, 22}, Case{0.235f, 24}, Case{0.005f, 0}, Case{0.015f, 2},
                          Case{0.224f, 22}, Case{0.226f, 23}, Case{1.0f, 100}})
        EXPECT_EQ(MainMenu::Percent(c.p), c.shown) << "p = " << c.p;
}

class Menus : public GameplayTest {
protected:
    Menus()
    {
        // The base constructor has already registered an empty scene under this name. This builder
        // is registered after it, and the menu tests need this one to be used.
        engine().scenes().Register("MainMenu", [this] {
            GameObject* root = GameObject::Create("MainMenu");
            menu = root->AddComponent<MainMenu>();
            menu->LoadingScreen = LoadingScreenUnder(root, 1.0f, menuSlider, menuLabel);
            menu->cashText = GameObject::Create("Cash", root->transform())->AddComponent<Text>();
        });
        engine().scenes().Register("LevelSelection", [this] { BuildSelection(); });
        // With the real gameplay scene registered, a test can follow a choice through the loading
        // count and see which level opens.
        RegisterGameplay();
    }

    void BuildSelection()
    {
        ++selectionBuilds;
        GameObject* root = GameObject::Create("LevelSelection");
        selection = root->AddComponent<LevelSelection>();
        selection->saveManager = root->AddComponent<SaveManager>();
        // Both modes get four buttons with the same children. Their order matters: Locked reads
        // child 0, the lock, and the single unlock test reads child 1, the overlay.
        for (auto* levels : {&selection->LevelsMode1, &selection->LevelsMode2}) {
            for (int i = 0; i < 4; ++i) {
                GameObject* button = GameObject::Create("LevelButton" + std::to_string(i), root->transform());
                button->AddComponent<Button>();
                GameObject::Create("Lock", button->transform());
                GameObject::Create("Overlay", button->transform());
                levels->push_back(button);
            }
        }
        selection->LoadingScreen = LoadingScreenUnder(root, 100.0f, countSlider, countLabel);
        // The panels stand in the order of the modes, as the level lists do.
        selection->LevelPenals = {GameObject::Create("Mode1Panel", root->transform()),
                                  GameObject::Create("Mode2Panel", root->transform())};
        selection->ModeSelectionPenal = GameObject::Create("ModePanel", root->transform());
        // The tests tell the avatars apart by sprite name, so tiny textures are enough.
        for (int i = 0; i < 3; ++i)
            selection->totalAvatar.push_back(Sprite::Create(std::make_shared<Texture2D>(2, 2), "Avatar" + std::to_string(i)));
        selection->SelectedAvatar = GameObject::Create("Avatar", root->transform())->AddComponent<Image>();
        selection->PlayerName = GameObject::Create("Name", root->transform())->AddComponent<Text>();
        selection->modeSelectionTutorialobj = {GameObject::Create("Tutorial1", root->transform()),
                                               GameObject::Create("Tutorial2", root->transform())};
        // The hand starts hidden while the tutorial objects start visible, so the first-visit hint
        // has to change both.
        selection->handmodeSelection = GameObject::Create("Hand", root->transform());
        selection->handmodeSelection->SetActive(false);
        selection->loader = GameObject::Create("Loader", root->transform());
        selection->loader->SetActive(false);
        selection->MainMenu = GameObject::Create("MenuPanel", root->transform());
        selection->Settings = GameObject::Create("SettingsPanel", root->transform());
        selection->Settings->SetActive(false);
        // Comes last because the level lists must be filled before their buttons can be bound.
        ProgressionBindings::BindLevelButtons(selection);
    }

    void LoadSelection()
    {
        // The load takes effect during the next frame, after which the selection reference is
        // valid. Tests that depend on later start-up steps run a further frame themselves.
        engine().scenes().LoadScene("LevelSelection");
        Frames(1);
    }
    Button* LevelButton(int mode, int i) const
    {
        return (mode == 0 ? selection->LevelsMode1 : selection->LevelsMode2)[static_cast<size_t>(i)]->GetComponent<Button>();
    }
    bool Locked(int mode, int i) const
    {
        // Child 0 is the lock object, and its own active flag is what counts as locked here.
        GameObject* b = (mode == 0 ? selection->LevelsMode1 : selection->LevelsMode2)[static_cast<size_t>(i)].get();
        return b->transform()->GetChild(0)->gameObject()->activeSelf();
    }
    // Frames until the count has led into the gameplay scene and it has started.
    void LoadThroughTheCount()
    {
        // The count takes 101 steps of 0.1 s, 10.1 s in total, so this leaves a little to spare.
        Seconds(10.3);
        Frames(1);
    }

    // These point into whichever scene was built last and can outlive it, which is why the loading
    // test checks the label before reading it.
    Ref<MainMenu> menu;
    Ref<Slider> menuSlider, countSlider;
    Ref<Text> menuLabel, countLabel;
    Ref<LevelSelection> selection;
    int selectionBuilds = 0;
};

TEST_F(Menus, PlayWaitsTwoSecondsThenShowsTheLoadAsItGoes)
{
    engine().scenes().LoadScene("MainMenu");
    Frames(1);
    double pressed = engine().time().time;
    menu->playLevel();
    EXPECT_TRUE(menu->LoadingScreen->activeSelf());
    EXPECT_FLOAT_EQ(menuSlider->value(), 0.0f);

    // The last frame of the menu ends with the new scene replacing it.
    std::vector<std::string> shown;
    // Called after each frame and also from the probe. "100%" may be set in the very frame that
    // ends the menu, when a look after the frame would find the label gone.
    auto look = [&] {
        if (menuLabel && (shown.empty() || shown.back() != menuLabel->text())) shown.push_back(menuLabel->text());
        if (menuLabel && menuLabel->text() == "100%") {
            EXPECT_FLOAT_EQ(menuSlider->value(), 1.0f);
        }
    };
    engine().GetSystem<UnloadProbe>().onUnloading = look;
    while (SceneLoads("LevelSelection") == 0 && engine().time().time - pressed < 3.0) {
        Frames(1);
        look();
    }
    // The load has nothing left to do when the wait ends, so the label goes from 0% straight to
    // 100%.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "0%", "100%"}));
    EXPECT_NEAR(SceneEnteredAt("LevelSelection") - pressed, 2.0, 0.1);
}

TEST_F(Menus, TheMenuCashAddsAndShowsThePlainTotal)
{
    engine().scenes().LoadScene("MainMenu");
    Frames(1);
    // Saved after the menu has started, so the total must be read from the preferences at the time
    // of the change: 20 + 30 - 5 = 45. Here, too, set_Cash adds.
    PlayerPrefs::SetInt("Cash", 20);
    menu->AdCash(30);
    menu->set_Cash(-5);
    EXPECT_EQ(menu->Cash(), 45);
    EXPECT_EQ(menu->cashText->text(), "45");
}

// ---- level selection ---------------------------------------------------------------

TEST_F(Menus, TheFirstVisitShowsTheHintOnceAndTheSecondTouchesNothing)
{
    LoadSelection();
    EXPECT_EQ(PlayerPrefs::GetInt("ModeInstruction"), 1);
    EXPECT_FALSE(selection->modeSelectionTutorialobj[0]->activeSelf());
    EXPECT_FALSE(selection->modeSelectionTutorialobj[1]->activeSelf());
    EXPECT_TRUE(selection->handmodeSelection->activeSelf());

    // The flag saved by the first visit is still there, so the rebuilt scene keeps the states its
    // builder gave it.
    LoadSelection();
    EXPECT_TRUE(selection->modeSelectionTutorialobj[0]->activeSelf());
    EXPECT_FALSE(selection->handmodeSelection->activeSelf());
}

TEST_F(Menus, LevelZeroOfBothModesIsUnlockedOnEveryVisitAndTheLoaderFollowsAFrameLater)
{
    for (int visit = 0; visit < 2; ++visit) {
        // Wiping the preferences before each visit means the flags found below were written by
        // that visit.
        PlayerPrefs::DeleteAll();
        engine().scenes().LoadScene("LevelSelection");
        Frames(1);  // the scene is built
        Frames(1);  // its start
        // The key ends in the mode counted from 1 and the level counted from 0, so "10" is the
        // first mode's level 0 and "20" the second mode's.
        EXPECT_EQ(PlayerPrefs::GetInt("UnlockLevelMode10"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("UnlockLevelMode20"), 1);
        EXPECT_FALSE(selection->loader->activeSelf());
        Frames(1);
        EXPECT_TRUE(selection->loader->activeSelf());
    }
}

TEST_F(Menus, TheProfileIsShownFromTheSavedChoice)
{
    // The saved number is a zero-based index into the avatars, so 2 selects the third sprite.
    PlayerPrefs::SetInt("PlayerAvatarNum", 2);
    PlayerPrefs::SetString("UserName", "Ines");
    LoadSelection();
    EXPECT_EQ(selection->SelectedAvatar->sprite()->name(), "Avatar2");
    EXPECT_EQ(selection->PlayerName->text(), "Ines");
}

TEST_F(Menus, LockStateFollowsTheFlagsOfTheCurrentMode)
{
    LoadSelection();
    // Lets the scene's start unlock level 0 of both modes, which is why that level is open in both
    // rows below.
    Frames(1);
    PlayerPrefs::SetInt("UnlockLevelMode12", 1);
    PlayerPrefs::SetInt("UnlockLevelMode13", 2);  // anything but 1 is locked
    PlayerPrefs::SetInt("UnlockLevelMode21", 1);
    struct Case {
        int mode;
        std::vector<bool> unlocked;
    };
    for (const Case& c : {Case{0, {true, false, true, false}}, Case{1, {true, true, false, false}}}) {
        // ModeNumber counts from 0 while the flag keys count from 1: mode 0 reads the keys
        // starting with "UnlockLevelMode1".
        PlayerPrefs::SetInt("ModeNumber", c.mode);
        selection->unlockLevel();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(LevelButton(c.mode, i)->interactable(), c.unlocked[i]) << "mode " << c.mode << " level " << i;
            EXPECT_EQ(Locked(c.mode, i), !c.unlocked[i]) << "mode " << c.mode << " level " << i;
        }
    }
}

TEST_F(Menus, ASingleUnlockSavesTheFlagAndHidesTheSecondOverlay)
{
    LoadSelection();
    PlayerPrefs::SetInt("ModeNumber", 1);
    // Locked by hand first, so the button can be usable below just because of the unlock.
    LevelButton(1, 3)->set_interactable(false);
    selection->unlockSpecifLevel(3);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockLevelMode23"), 1);
    EXPECT_TRUE(LevelButton(1, 3)->interactable());
    EXPECT_FALSE(selection->LevelsMode2[3]->transform()->GetChild(1)->gameObject()->activeSelf());
    // The same level of the other mode must stay without a flag.
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockLevelMode13"));
}

TEST_F(Menus, ALevelButtonStoresItsIndexForTheCurrentModeOnly)
{
    // A value other than 3 for the second mode, so an unwanted write by the button would be seen.
    // ModeNumber is unset, which leaves the first mode current.
    PlayerPrefs::SetInt("LevelMode2", 2);
    LoadSelection();
    // Goes through the handler bound when the scene was built, so the binding is tested along with
    // the level index.
    LevelButton(0, 3)->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelMode2"), 2);
    EXPECT_TRUE(selection->LoadingScreen->activeSelf());
    LoadThroughTheCount();
    EXPECT_EQ(SceneLoads("Gameplay"), 1);
    EXPECT_TRUE(scene.Level(0, 3)->activeSelf());
}

TEST_F(Menus, ChoosingTheSecondModeOpensItsSavedLevelInTheGameplayScene)
{
    PlayerPrefs::SetInt("LevelMode2", 3);
    LoadSelection();
    selection->SelectModeSelection(1);
    EXPECT_EQ(PlayerPrefs::GetInt("ModeNumber"), 1);
    EXPECT_FALSE(selection->ModeSelectionPenal->activeSelf());
    // Value n appears after (n + 1) * 0.1 s: 49% at 5.0 s and 50% at 5.1 s, so 5.05 s falls
    // between the two.
    Seconds(5.05);
    EXPECT_EQ(countLabel->text(), "49%");
    LoadThroughTheCount();
    // Stops the test here if gameplay was not loaded, because the lines below read references that
    // its build fills in.
    ASSERT_EQ(SceneLoads("Gameplay"), 1);
    EXPECT_FALSE(scene.levels->LevelParentMode1->activeSelf());
    EXPECT_TRUE(scene.Level(1, 3)->activeSelf());
    EXPECT_FALSE(scene.Level(1, 0)->activeSelf());
}

TEST_F(Menus, PanelsSwitchForBackAndSettings)
{
    LoadSelection();
    // Hidden first, so that the back button has to open it again.
    selection->ModeSelectionPenal->SetActive(false);
    selection->BackBtnlevelPenal();
    EXPECT_TRUE(selection->ModeSelectionPenal->activeSelf());
    EXPECT_FALSE(selection->LevelPenals[0]->activeSelf());
    EXPECT_FALSE(selection->LevelPenals[1]->activeSelf());
    selection->SettingsButton();
    EXPECT_FALSE(selection->MainMenu->activeSelf());
    EXPECT_TRUE(selection->Settings->activeSelf());
    selection->SettinsSaveButton();
    EXPECT_TRUE(selection->MainMenu->activeSelf());
    EXPECT_FALSE(selection->Settings->activeSelf());
}

TEST_F(Menus, TheSelectionsAdStepsRunInTheirOrder)
{
    RecordingAdController* ads = AddRecordingAdLayer();
    // One switch on and one off covers both paths: the play step shows an interstitial, while the
    // settings step goes from the question straight to its event.
    SetRemoteSwitches({{"PlayButton_Ad", true}, {"SettingsButton_Ad", false}});
    LoadSelection();
    // The start-up ad steps belong to the scene's start, which needs a frame beyond the one that
    // builds it.
    Frames(1);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"CheckMyInternet", "HideBannerAd(NATIVE)", "ShowBannerAd"}));

    ads->calls.clear();
    selection->SettingsButton();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"HideBannerAd(BANNER)", "showNativeBannerAd",
                                                    "RemoteBool(SettingsButton_Ad)",
                                                    "CustomEvent(SettingsButton_Clicked)"}));
    ads->calls.clear();
    selection->SettinsSaveButton();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"HideBannerAd(NATIVE)", "ShowBannerAd"}));
    ads->calls.clear();
    selection->playLevel(1);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"HideBannerAd(BANNER)", "showNativeBannerAd",
                                                    "RemoteBool(PlayButton_Ad)", "ShowAd(INTERSTITIAL)",
                                                    "CustomEvent(PlayButton_Clicked)"}));
}

TEST_F(Menus, LinksOpenTheConfiguredAddressesAndNothingWithoutOne)
{
    std::vector<std::string> opened;
    engine().trace().SetObserver([&](const std::string& type, const JsonValue& line) {
        if (type == "url") opened.push_back(line.At("url").AsString());
    });
    // Two links are configured and three are asked for. RateUs has no address, so it must add
    // nothing between the other two.
    engine().settings().Set("links.privacyPolicy", JsonValue("https://example.org/privacy"));
    engine().settings().Set("links.developerStorePage", JsonValue("market://dev?id=Checkpoint+Games"));
    LoadSelection();
    selection->Privacy();
    selection->RateUs();
    selection->MoreGames();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "market://dev?id=Checkpoint+Games"}));
}

}  // namespace
