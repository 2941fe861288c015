/*
 * Puts the playable scene together in one pass and connects its objects by reference. Build()
 * makes the hub object with the managers, then the HUD, sound, site and patrol parts, and records
 * each in a GameplayContext that the helper functions read and extend. Order matters: Player()
 * fills in the inspector that Records(), Verdicts() and Buttons() copy into their listeners, and
 * Levels() comes after them so that a level's builder receives a filled context. The context is a
 * local of Build(), so button listeners keep their own copies of the Refs they use and test them
 * on each press.
 */
#include "content/GameplayScene.h"

#include <cmath>
#include <string>

#include "content/AmbientLife.h"
#include "content/GameAssets.h"
#include "content/GameSounds.h"
#include "content/GameplaySounds.h"
#include "content/GameplayContext.h"
#include "content/LevelCatalog.h"
#include "content/LevelEconomy.h"
#include "content/LookHighlight.h"
#include "content/PatrolCourse.h"
#include "content/SceneAtmosphere.h"
#include "content/ShapeKit.h"
#include "content/SiteLayout.h"
#include "content/levels/BodyScannerLevel.h"
#include "content/levels/HandScannerLevel.h"
#include "game/checkpoint/ButtonInfo.h"
#include "game/checkpoint/DogManager.h"
#include "core/ProgressKeys.h"
#include "game/checkpoint/LevelIndex.h"
#include "game/progression/ProgressionBindings.h"
#include "game/progression/SaveManager.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/FirstPersonController.h"
#include "platform/core/Light.h"
#include "platform/core/Mathf.h"
#include "platform/core/RenderSettings.h"
#include "platform/prefs/PlayerPrefs.h"

namespace content {

using namespace engine;

namespace {

// The inspector's eye over the ground.
constexpr float kEyeHeight = 1.6f;

// The hand scanner and the body scanner levels give their verdict in two
// steps: the choice, then the vehicle sent on.
bool ScannerLevel(int level) { return level == HandScannerLevel::kIndex || level == BodyScannerLevel::kIndex; }

MaterialRef DaySky()
{
    // Each call makes a new material. Build() therefore gives the render settings one day sky and
    // the level manager another, and changing the colours of one leaves the other as it was.
    auto sky = MakeMaterial("DaySky", Color::white());
    sky->skyTop = {0.28f, 0.5f, 0.88f, 1.0f};
    sky->skyHorizon = {0.78f, 0.86f, 0.95f, 1.0f};
    sky->skyBottom = {0.42f, 0.46f, 0.4f, 1.0f};
    return sky;
}

MaterialRef NightSky()
{
    // Stored second in the level manager's Sky list, after the day sky, so index 0 is day and
    // index 1 is night.
    auto sky = MakeMaterial("NightSky", Color::black());
    sky->skyTop = {0.01f, 0.02f, 0.06f, 1.0f};
    sky->skyHorizon = {0.06f, 0.08f, 0.16f, 1.0f};
    sky->skyBottom = {0.02f, 0.02f, 0.03f, 1.0f};
    return sky;
}

// The inspector on foot: the first-person body, the camera (with the brain
// that lets conversations take the view), the book's carry point and the
// box tool's hold point.
void Player(GameplayContext& c)
{
    GameObject* player = ShapeKit::Point(GameplayScene::kPlayer, nullptr, SiteLayout::kPlayerStart);
    player->tag = "Player";
    // Every career level begins at the attendance terminal: the inspector starts facing it.
    const Vector3 toTerminal = SiteLayout::kTerminalPos - (SiteLayout::kPlayerStart + Vector3{0, kEyeHeight, 0});
    // Distance to the terminal along the ground, without height. The pitch below needs it as the
    // adjacent side of its triangle.
    const float flat = std::sqrt(toTerminal.x * toTerminal.x + toTerminal.z * toTerminal.z);
    // The body takes only the yaw. With x as the first argument, a terminal straight along +z
    // gives 0 degrees and one along +x gives 90.
    player->transform()->set_rotation(Quaternion::Euler(0, std::atan2(toTerminal.x, toTerminal.z) * Mathf::Rad2Deg, 0));
    auto* body = player->AddComponent<FirstPersonController>();
    body->walkSpeed = 4.0f;
    GameObject* eye = ShapeKit::Point(GameplayScene::kPlayerCamera, player->transform(), {0, kEyeHeight, 0});
    // The eye takes only the pitch, so the body stays upright. The offset was measured from eye
    // height, and its y is negated so that a terminal below the eye gives a positive angle: 0.5
    // lower at a ground distance of 2 gives atan2(0.5, 2), about 14 degrees.
    eye->transform()->set_localRotation(Quaternion::Euler(std::atan2(-toTerminal.y, flat) * Mathf::Rad2Deg, 0, 0));
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<Camera>();
    camera->set_nearClipPlane(0.1f);
    eye->AddComponent<CameraBrain>()->defaultBlend = 0.5f;
    auto* listener = eye->AddComponent<AudioListener>();
    body->cameraPivot = eye->transform();
    // Both points are children of the eye, so what is carried follows the view when the player
    // looks up or down as well as when he turns. The book sits a little left of centre and 0.6
    // ahead; the hold point is centred, lower and twice as far out.
    GameObject* bookTarget = ShapeKit::Point("BookTarget", eye->transform(), {-0.16f, -0.22f, 0.6f});
    GameObject* hold = ShapeKit::Point("HoldPoint", eye->transform(), {0, -0.35f, 1.2f});

    // The inspector is handed HUD buttons, site objects and the level manager here, so the HUD,
    // the site and c.levels must be in the context before this function runs. The button Refs are
    // dereferenced without a test.
    auto* inspector = player->AddComponent<FPS>();
    inspector->HandButton = c.hud.handButton->gameObject();
    inspector->DogSearchBtn = c.hud.dogButton->gameObject();
    inspector->ScannerBtn = c.hud.scannerButton->gameObject();
    inspector->datapenalBtn = c.hud.recordsButton->gameObject();
    inspector->gotojailBtn = c.hud.jailButton->gameObject();
    inspector->goOnTrueWay = c.hud.accessButton->gameObject();
    inspector->cantrans = eye->transform();
    inspector->PCam = camera;
    inspector->DataBook = c.site.book->transform();
    inspector->BookTarget = bookTarget->transform();
    inspector->Level7TriggerPickDataBook = c.site.bookTask->transform();
    inspector->attendanceInstrcutionHand = c.site.attendanceHint->transform();
    inspector->smoothSpeed = 6.0f;
    inspector->RainParticles = c.site.rain;
    for (const auto& arrow : c.site.arrows) inspector->DA.Arrows.push_back(arrow);
    inspector->LM = c.levels;
    c.site.boxTool->targetPosition = hold->transform();

    c.player = player;
    c.playerCamera = camera;
    c.inspector = inspector;
    c.game->MainPlayer = player;
    // This replaces the whole list, so the patrol car's listener has to be added after Player()
    // returns. The player's listener is then entry 0 and the car's entry 1.
    c.game->audioListeners = {listener};
}

// The records panel: twelve field buttons compare their field; Done finishes
// the documents check; the files button opens the panel.
void Records(GameplayContext& c, GameObject* hub)
{
    auto* records = c.hud.recordsPanel->AddComponent<DataPanelManager>();
    records->DataPanel = c.hud.recordsPanel;
    records->Done = c.hud.recordsDone;
    records->SpawnPoint = ShapeKit::Point("RecordSpawn", hub->transform(), {0, 0, SiteLayout::kQueueFrontZ})->transform();
    const auto& list = GameAssets::current().records().Get("records").AsArray();
    // A record holds the same six keys twice, once as the driver's papers and once as the
    // registry's entry. For example, papers.weight goes to Weighttxt and registry.weight to
    // WeightComparetxt.
    for (const auto& entry : list) {
        const auto& papers = entry.Get("papers");
        const auto& registry = entry.Get("registry");
        PlayerData data;
        data.Companytxt = papers.Get("company").AsString();
        data.ModelNametxt = papers.Get("model").AsString();
        data.Ownertxt = papers.Get("owner").AsString();
        data.Weighttxt = papers.Get("weight").AsString();
        data.ModelYeartxt = papers.Get("year").AsString();
        data.Colortxt = papers.Get("color").AsString();
        data.CompanyComparetxt = registry.Get("company").AsString();
        data.ModelNameComparetxt = registry.Get("model").AsString();
        data.OwnerComparetxt = registry.Get("owner").AsString();
        data.WeightComparetxt = registry.Get("weight").AsString();
        data.ModelYearComparetxt = registry.Get("year").AsString();
        data.ColorComparetxt = registry.Get("color").AsString();
        records->PD.push_back(std::move(data));
    }
    // These are references into the component, so writing through the slot tables below fills the
    // component's own fields.
    OriginalButtons& papers = records->OriginalButtuns;
    CompareButton& registry = records->CompareButtuns;
    // The position in both tables is the field number passed to Compare(): company, model, owner,
    // weight, year, colour. Field 2, for instance, is OwnerBtn here and OwnercompareBtn in the
    // other table. Reordering one table alone would pair buttons of different fields.
    Ref<Button>* paperSlots[] = {&papers.CompanyBtn, &papers.ModelNameBtn, &papers.OwnerBtn,
                                 &papers.WeightBtn, &papers.ModelYearBtn, &papers.ColorBtn};
    Ref<Button>* recordSlots[] = {&registry.CompanycompareBtn, &registry.ModelNamecompareBtn, &registry.OwnercompareBtn,
                                  &registry.WeightcompareBtn, &registry.ModelYearcompareBtn, &registry.ColorcompareBtn};
    Ref<DataPanelManager> self = records;
    for (int field = 0; field < GameplayHud::kRecordFields; ++field) {
        for (int column = 0; column < 2; ++column) {
            const Ref<Button>& button = (column == 0 ? c.hud.paperFields : c.hud.recordFields)[static_cast<size_t>(field)];
            auto* info = button->gameObject()->AddComponent<ButtonInfo>();
            // Each field button must have a child named "Value"; the result of Find() is used at
            // once, without a null test.
            info->Value = button->transform()->Find("Value")->gameObject()->GetComponent<Text>();
            *(column == 0 ? paperSlots : recordSlots)[field] = button;
            // Both columns register the same call, so pressing either the paper or the registry
            // side of a field compares that field. The column is not passed on.
            button->onClick.AddListener([self, field] {
                if (self) self->Compare(field);
            });
        }
    }
    Ref<GameObject> panel = c.hud.recordsPanel;
    Ref<FPS> inspector = c.inspector;
    // Done sets the inspector's DogIsCheck flag and hides the panel. The close button only hides
    // it, so the player can leave the records and open them again without finishing the check.
    c.hud.recordsDone->onClick.AddListener([panel, inspector] {
        if (inspector) inspector->DogIsCheck = true;
        if (panel) panel->SetActive(false);
    });
    c.hud.recordsClose->onClick.AddListener([panel] {
        if (panel) panel->SetActive(false);
    });
    c.hud.recordsButton->onClick.AddListener([panel] {
        if (panel) panel->SetActive(true);
    });
    c.records = records;
}

// The jail and access buttons: what the player decided goes to the station,
// then the vehicle is sent on. The scanner levels choose, then send.
void Verdicts(GameplayContext& c)
{
    Ref<FPS> inspector = c.inspector;
    Ref<CarManager> station = c.site.station;
    Ref<GameObject> panel = c.hud.verdictPanel;
    for (bool jail : {true, false}) {
        Button* button = jail ? c.hud.jailButton.get() : c.hud.accessButton.get();
        // The flag is captured by value, giving each button its own fixed answer. It is true for
        // jail, and the same value goes to SetPathBool(), SetGranted() and GoToJail(), so a change
        // of its meaning has to be made at all three.
        button->onClick.AddListener([inspector, station, panel, jail] {
            // One verdict per vehicle: a second press on the departing driver changes nothing.
            if (!inspector || !station || inspector->VerdictGiven()) return;
            station->SetPathBool(jail);
            if (ScannerLevel(CurrentLevelIndex())) {
                inspector->SetGranted(jail);
                inspector->GoToJailAfterScanner();
            } else {
                inspector->GoToJail(jail);
            }
            if (panel) panel->SetActive(false);
        });
    }
}

// The remaining HUD buttons and the result, pause and story controls.
void Buttons(GameplayContext& c)
{
    const GameplayHud& hud = c.hud;
    Ref<InstructionManager> bar = c.instructions;
    hud.instructionToggle->onClick.AddListener([bar] {
        if (bar) bar->InstructionToggleBtn();
    });
    // The dog is looked up at the moment of the press, not captured here, so the button works with
    // whichever dog the level brought and does nothing when there is none.
    hud.dogButton->onClick.AddListener([] {
        if (DogManager* dog = DogManager::instance.get()) dog->GoTommy();
    });
    Ref<FPS> inspector = c.inspector;
    // Scans the driver again.
    hud.scannerButton->onClick.AddListener([inspector] {
        // The driver is read from the inspector on each press because it changes with the vehicle.
        // The cut-scene played is the first one of the driver's own TimelineManager, not one from
        // the hub's.
        if (!inspector || !inspector->driver) return;
        if (auto* scans = inspector->driver->GetComponent<TimelineManager>()) scans->PlayCutScene(0);
    });
    ProgressionBindings::BindPauseButton(*hud.pauseButton, c.game, hud.ui);
    ProgressionBindings::BindResumeButton(*hud.resumeButton, hud.ui);
    // Index 0 is the complete panel, 1 the failed panel and 2 the pause panel. A panel may lack
    // one of these buttons, so each is tested before it is bound.
    for (size_t i = 0; i < hud.nextButtons.size(); ++i) {
        if (hud.nextButtons[i]) ProgressionBindings::BindNextButton(*hud.nextButtons[i], c.levels);
        if (hud.restartButtons[i]) ProgressionBindings::BindRestartButton(*hud.restartButtons[i], c.levels);
        if (hud.homeButtons[i]) ProgressionBindings::BindHomeButton(*hud.homeButtons[i], c.levels);
    }
    ProgressionBindings::BindSoundSettings(c.sound, *hud.musicSlider, *hud.effectsSlider, *hud.muteMusic, *hud.muteEffects);
    Ref<CoversationManager> talk = c.conversations;
    hud.dialogueNext->onClick.AddListener([talk] {
        if (talk) talk->DisplayDialogue();
    });
    Ref<TimelineManager> cutScenes = c.cutScenes;
    hud.skipButton->onClick.AddListener([cutScenes] {
        if (cutScenes) cutScenes->skipCurrentCutScene();
    });
}

// Every level change reloads the scene and the level manager switches on the
// one the saved mode and level name, so only that level is furnished; the
// others stay as empty level objects under their parents, for the manager to
// switch off. A level's objects would never be seen in this load otherwise,
// and every object left out is one less for each frame to look through.
void Levels(GameplayContext& c)
{
    auto* levels = c.levels.get();
    // When the saved mode has no level entry, savedLevel becomes -1, which matches no index in the
    // loop, and no level is furnished. With mode 1 and level 3 saved, only the fourth level under
    // the second parent has its builder run.
    const int savedMode = PlayerPrefs::GetInt(ProgressKeys::ModeNumber);
    const int savedLevel =
        ProgressKeys::LevelOfMode(savedMode) ? LevelManager::PlayableLevel(savedMode, LevelCatalog::Count(savedMode)) : -1;
    // There is one name per mode, so LevelCatalog::kModes must not exceed two. A further mode
    // needs a name here and its own parent field in the assignment that closes the loop.
    const char* parents[] = {GameplayScene::kLevelParentMode1, GameplayScene::kLevelParentMode2};
    for (int mode = 0; mode < LevelCatalog::kModes; ++mode) {
        GameObject* parent = ShapeKit::Point(parents[mode], nullptr);
        const auto& entries = LevelCatalog::Levels(mode);
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            GameObject* level = ShapeKit::Point(LevelCatalog::ObjectName(mode, i), parent->transform());
            if (mode == savedMode && i == savedLevel) entries[static_cast<size_t>(i)].build(c, level);
            // The furnished level is switched off as well; turning the chosen one on is left to
            // the level manager.
            level->SetActive(false);
        }
        (mode == 0 ? levels->LevelParentMode1 : levels->LevelParentMode2) = parent;
    }
}

}  // namespace

void GameplayScene::Build()
{
    GameplayContext c;
    // The hub wakes first: the inspector takes it when it is enabled.
    GameObject* hub = ShapeKit::Point(kHub, nullptr);
    auto* game = hub->AddComponent<GameManager>();
    auto* levels = hub->AddComponent<LevelManager>();
    auto* save = hub->AddComponent<SaveManager>();
    c.game = game;
    c.levels = levels;

    RenderSettings::set_skybox(DaySky());
    GameObject* sun = ShapeKit::Point("Sun", nullptr);
    sun->transform()->set_rotation(Quaternion::Euler(50, -30, 0));
    auto* light = sun->AddComponent<Light>();
    levels->Sky = {DaySky(), NightSky()};
    levels->LG = light;
    hub->AddComponent<SceneAtmosphere>()->sun = light;

    // The HUD comes first because the sound takes its volume sliders and the site takes its pick
    // button. The site also needs the sound, and the ambient life needs the site's box tool.
    c.hud = GameplayHud::Build(nullptr);
    c.sound = GameSounds::Add(nullptr, c.hud.musicSlider.get(), c.hud.effectsSlider.get());
    c.site = CheckpointSite::Build(nullptr, c.hud.pickButton->gameObject(), c.sound.get());
    c.patrol = PatrolRig::Build(nullptr);
    c.highway = PatrolCourse::BuildHighway(nullptr);
    c.ambient = AmbientLife::Build(nullptr, c.site.boxTool.get());

    // The instruction, conversation and cut-scene managers must be in the context before Buttons()
    // runs. Its listeners copy these Refs, and one copied while empty would leave its button
    // without effect for good.
    auto* instructions = hub->AddComponent<InstructionManager>();
    instructions->instructionBar = c.hud.instructionBar;
    instructions->ObjectivePenal = c.hud.objectivePanel;
    instructions->objectivetext = c.hud.objectiveText;
    c.instructions = instructions;

    auto* talk = hub->AddComponent<CoversationManager>();
    talk->DialoguePanel = c.hud.dialoguePanel;
    c.conversations = talk;
    auto* director = hub->AddComponent<PlayableDirector>();
    auto* cutScenes = hub->AddComponent<TimelineManager>();
    cutScenes->playableDirector = director;
    cutScenes->skipButton = c.hud.skipButton->gameObject();
    cutScenes->InstrrunctionBar = c.hud.instructionBar;
    cutScenes->Subtitle = c.hud.subtitle;
    c.cutScenes = cutScenes;
    c.director = director;

    game->TS = c.site.barriers.get();
    game->Switch = c.site.lever;
    game->DataPanelBtn = c.hud.recordsButton->gameObject();
    game->DogSearchBtn = c.hud.dogButton->gameObject();
    game->ScannerBtn = c.hud.scannerButton->gameObject();
    game->uIManager = c.hud.ui;
    game->levelManager = levels;
    game->saveManager = save;
    game->conversationManager = talk;
    game->timelineManger = cutScenes;

    Player(c);
    LookHighlight::Build(c.hud.hudCanvas.get(), c.hud.hudGroup.get(), c.hud.handButton->gameObject());
    game->audioListeners.push_back(c.patrol.listener);
    Records(c, hub);
    Verdicts(c);
    Buttons(c);
    LevelEconomy::Bind(c, hub, save);
    Levels(c);
    // Sounds are bound last because they search the site and the first mode's parent for doors and
    // barrier arms, which have to exist by then.
    GameplaySounds::Bind(c);
}

}  // namespace content
