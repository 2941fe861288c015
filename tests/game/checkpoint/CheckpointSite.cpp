/*
 * Builds the checkpoint scene that the inspection tests play in and gives them a player's means of
 * acting on it. Small helpers make nodes, colliders, animators, tweens and paths; BuildSite joins
 * them into the HUD, barriers, booth, sound and inspector, and keeps references in a Site.
 * CheckpointTest::Start saves the level, loads the scene, lets the test add its own objects and
 * runs one frame, so it must come before looking or pressing. After that, Look turns the camera
 * and Press fires a button, while tests read the results from the Site. BuildVehicle adds a
 * complete car for tests that need traffic.
 */
#include "CheckpointSite.h"

#include <memory>

#include "platform/anim/AudioClip.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

using namespace engine;

namespace checkpoint_test {

// Without a parent the object goes to the scene root. The active flag sets the object's own state,
// so a node created active under a hidden parent is still not shown.
GameObject* Node(const std::string& name, GameObject* parent, bool active)
{
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->SetActive(active);
    return go;
}

// The position is set after parenting and in world space, also for a child. Callers that want an
// offset from the parent set the local position afterwards.
GameObject* Solid(const std::string& name, const std::string& tag, Vector3 position, Vector3 size, GameObject* parent)
{
    GameObject* go = Node(name, parent);
    go->tag = tag;
    go->transform()->set_position(position);
    go->AddComponent<BoxCollider>()->set_size(size);
    return go;
}

// The controller has one state and no transitions, so the parameters act as plain switches: game
// code sets them and tests read them back.
Animator* BoolAnimator(GameObject* go, std::initializer_list<const char*> parameters)
{
    auto controller = RuntimeAnimatorController::Create(go->name + "Controller");
    for (const char* p : parameters) controller->AddBool(p);
    controller->AddState("Rest");
    auto* animator = go->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(controller);
    return animator;
}

// The tween's end value is a local rotation about y, and linear easing gives an even turn. The car
// uses it twice: a door that waits to be played and a wheel that starts by itself.
TweenAnimation* Swing(GameObject* go, float degrees, float seconds, int loops, bool autoPlay)
{
    auto* tween = go->AddComponent<TweenAnimation>();
    TweenAnimationSettings settings;
    settings.type = TweenAnimationType::LocalRotate;
    settings.endValue = {0.0f, degrees, 0.0f};
    settings.duration = seconds;
    settings.ease = Ease::Linear;
    settings.loops = loops;
    settings.autoPlay = autoPlay;
    tween->set_settings(settings);
    return tween;
}

WaypointPath* Route(const std::string& name, std::vector<Vector3> points)
{
    auto* path = Node(name)->AddComponent<WaypointPath>();
    path->SetPoints(std::move(points));
    return path;
}

// The effects share one audio source, so only the clip it holds now can match. Names follow the
// pattern given when the clips are made: index 7 looks for "sfx7". A missing source or clip gives
// false.
bool Site::Sounding(int sfxIndex) const
{
    return sfx && sfx->isPlaying() && sfx->clip() && sfx->clip()->name() == "sfx" + std::to_string(sfxIndex);
}

namespace {

// Hidden by default, so a button found shown was offered by game code or through its test setup.
GameObject* HudButton(const char* name, GameObject* parent, bool active = false)
{
    GameObject* go = Node(name, parent, active);
    go->AddComponent<Button>();
    return go;
}

// Creates objects before the components that refer to them and stores both in the Site. All of it
// happens during scene loading, so the references are in place before the first frame.
void BuildSite(Site& s)
{
    GameObject* root = Node("Checkpoint");

    // The hub and the HUD's result panels.
    GameObject* hudCanvas = Node("HudCanvas", root);
    hudCanvas->AddComponent<Canvas>();
    // The result panels are hidden themselves and also sit under a hidden canvas. Shown() looks at
    // a panel's own flag, so it reports the panel without regard to this canvas.
    GameObject* overlay = Node("OverlayCanvas", root, false);
    overlay->AddComponent<Canvas>();
    s.completePanel = Node("CompletePanel", overlay, false);
    s.failPanel = Node("FailPanel", overlay, false);
    auto* ui = root->AddComponent<UIManager>();
    ui->canvas = hudCanvas;
    ui->UiCanvas = overlay;
    ui->ObjectiveCompletePanel = s.completePanel;
    ui->ObjectiveFailPanel = s.failPanel;
    ui->uiCamera = Node("UiCamera", root, false);
    s.ui = ui;
    auto* save = root->AddComponent<SaveManager>();
    auto* game = root->AddComponent<GameManager>();
    game->uIManager = ui;
    game->saveManager = save;
    game->MainPlayer = Node("Player", root);
    s.game = game;

    // The instruction bar (label on its first child, a slide tween) and the objective panel.
    GameObject* bar = Node("InstructionBar", hudCanvas);
    s.instruction = Node("Label", bar)->AddComponent<Text>();
    s.instruction->set_text("Mark your attendance.");
    auto* slide = bar->AddComponent<TweenAnimation>();
    TweenAnimationSettings slideSettings;
    slideSettings.endValue = {0.0f, -80.0f, 0.0f};
    slideSettings.duration = 0.5f;
    slideSettings.autoPlay = false;
    slide->set_settings(slideSettings);
    s.barSlide = slide;
    s.objectivePanel = Node("ObjectivePanel", hudCanvas, false);
    s.objectiveText = Node("ObjectiveText", s.objectivePanel.get())->AddComponent<Text>();
    auto* instructions = root->AddComponent<InstructionManager>();
    instructions->instructionBar = bar;
    instructions->ObjectivePenal = s.objectivePanel;
    instructions->objectivetext = s.objectiveText;
    s.instructions = instructions;

    // Action and verdict buttons; the verdict panel holds the access button.
    s.hand = HudButton("HandButton", hudCanvas);
    s.dogButton = HudButton("DogSearchBtn", hudCanvas);
    s.scannerButton = HudButton("ScannerBtn", hudCanvas);
    s.recordsButton = HudButton("DataPanelBtn", hudCanvas);
    // Both verdict buttons are inside this hidden panel. Press() needs the whole chain of parents
    // active, so a level must show the panel before a verdict can be given.
    s.verdictPanel = Node("VerdictPanel", hudCanvas, false);
    s.jailButton = HudButton("GoToJailBtn", s.verdictPanel.get());
    s.accessButton = HudButton("AccessBtn", s.verdictPanel.get());
    game->DataPanelBtn = s.recordsButton;
    game->DogSearchBtn = s.dogButton;
    game->ScannerBtn = s.scannerButton;

    // The barriers: the entry one's stop collider on the road at z = 0.
    GameObject* barrierObject = Node("Barriers", root);
    auto* barrier = barrierObject->AddComponent<TriggerScript>();
    // The collider covers x from 2 to 6 and z from -0.25 to 0.25, so it blocks a vehicle driving
    // along x = 4.
    GameObject* stop = Solid("EntryStop", "Pool", {4.0f, 0.75f, 0.0f}, {4.0f, 1.5f, 0.5f}, barrierObject);
    s.entryStop = stop->GetComponent<BoxCollider>();
    barrier->PollCollider = s.entryStop.get();
    s.entryBarrier = BoolAnimator(Node("EntryArm", barrierObject), {"Idle"});
    s.exitBarrier = BoolAnimator(Node("ExitArm", barrierObject), {"Idle"});
    // "Idle" true stands for a closed barrier. Bool parameters start false, so without these two
    // calls both barriers would begin open.
    s.entryBarrier->SetBool("Idle", true);
    s.exitBarrier->SetBool("Idle", true);
    barrier->pollanim = s.entryBarrier;
    barrier->pool2 = s.exitBarrier;
    barrier->poolwait = 4.0f;
    barrier->pool2wait = 6.0f;
    s.highlighter = Node("SwitchHighlighter", barrierObject);
    s.sparkle = Node("SwitchParticles", barrierObject);
    barrier->switchchangerHighlighter = s.highlighter;
    barrier->particleobj = s.sparkle;
    s.barrier = barrier;

    // The booth: lever, attendance terminal, computer, the book and its hints.
    s.lever = Solid("Lever", "handButton", {-4.0f, 1.6f, 12.0f});
    game->Switch = s.lever;
    s.attendance = Solid("Attendance", "Attandance", {-4.0f, 1.6f, 15.0f});
    s.attendance->AddComponent<EventCall>();
    s.computer = Solid("Computer", "Computer", {-4.0f, 1.6f, 9.0f});
    s.attendanceHint = Node("AttendanceHint", root, false);
    s.book = Node("DataBook", root, false);
    s.book->transform()->set_position({-4.0f, 1.0f, 6.0f});
    s.bookTarget = Node("BookTarget", root);
    s.bookTask = Node("PickBookTrigger", root, false);
    s.rain = Node("Rain", root, false);
    s.rainSystem = s.rain->AddComponent<ParticleSystem>();

    // Sound: one music track, ten effects named by index.
    GameObject* audio = Node("Sound", root);
    auto* sound = audio->AddComponent<SoundManager>();
    s.music = Node("Music", audio)->AddComponent<AudioSource>();
    s.sfx = Node("Sfx", audio)->AddComponent<AudioSource>();
    sound->mainMusic = s.music;
    sound->sfxMusic = s.sfx;
    sound->mainMusicClip = {AudioClip::Tone("music", 220.0f, 120.0f)};
    // Ten clips cover the effect indices the tests name, the highest being 8. At 5 s each, a clip
    // is still playing when a test checks it a few frames after its start.
    for (int i = 0; i < 10; ++i) sound->sfxClip.push_back(AudioClip::Tone("sfx" + std::to_string(i), 440.0f, 5.0f));
    s.sound = sound;

    // The inspector: a main camera at the booth, looking along +z.
    GameObject* eye = Node("PlayerCamera", game->MainPlayer.get());
    eye->tag = "MainCamera";
    // The player object is at the origin here, so this is also the camera's local offset. Moving
    // the player moves the eye along with it.
    eye->transform()->set_position({0.0f, 1.6f, 12.0f});
    s.camera = eye->AddComponent<Camera>();
    auto* fps = Node("Inspector", root)->AddComponent<FPS>();
    fps->HandButton = s.hand;
    fps->DogSearchBtn = s.dogButton;
    fps->ScannerBtn = s.scannerButton;
    fps->datapenalBtn = s.recordsButton;
    fps->gotojailBtn = s.jailButton;
    fps->goOnTrueWay = s.accessButton;
    fps->cantrans = eye->transform();
    fps->PCam = s.camera;
    fps->DataBook = s.book->transform();
    fps->BookTarget = s.bookTarget->transform();
    fps->Level7TriggerPickDataBook = s.bookTask->transform();
    fps->attendanceInstrcutionHand = s.attendanceHint->transform();
    fps->RainParticles = s.rain;
    fps->smoothSpeed = 5.0f;
    // Arrows 0 and 1 start shown and the rest hidden. In the dog level walkthrough, attendance
    // puts out the first; the lever puts out the second and lights arrow 2.
    for (int i = 0; i < 5; ++i) {
        s.arrows.emplace_back(Node("Arrow" + std::to_string(i), root, i < 2));
        fps->DA.Arrows.push_back(s.arrows.back());
    }
    s.fps = fps;
}

}  // namespace

Vehicle BuildVehicle(const std::string& name, std::vector<Vector3> route, float speed)
{
    Vehicle v;
    // The start point is copied before the route is moved away further down. The route must hold
    // at least one point, because front() on an empty vector is undefined.
    const Vector3 start = route.front();
    GameObject* body = Solid(name, "Car", start, {1.8f, 1.5f, 4.0f});
    // The driver sits inside the body's box. Leaving the body out of raycasts lets the look ray
    // reach him and the door, which keep their default layer.
    body->layer = GameObject::IgnoreRaycastLayer;
    v.body = body;
    v.rigidbody = body->AddComponent<Rigidbody>();
    v.rigidbody->set_useGravity(false);

    GameObject* sensor = Solid(name + "Sensor", "Untagged", start, {1.6f, 1.0f, 1.0f}, body);
    sensor->layer = GameObject::IgnoreRaycastLayer;
    sensor->GetComponent<BoxCollider>()->set_isTrigger(true);
    // With a depth of 1, the trigger spans 2.1 to 3.1 in front of the body's centre. The body ends
    // at 2.0, so the sensor meets an obstacle before the bumper does.
    sensor->transform()->set_localPosition({0.0f, 0.0f, 2.6f});

    // The door on the inspector's side, ahead of the driver's seat.
    GameObject* door = Solid(name + "Door", "CarDoor", start, {0.1f, 1.0f, 0.9f}, body);
    // The door is 0.1 thick and lies against the body's side at x = -0.9. It covers z 0.55 to
    // 1.45, clear of the driver at -0.85 to -0.35.
    door->transform()->set_localPosition({-0.95f, 0.0f, 1.0f});
    v.door = door;
    v.doorSwing = Swing(door, -80.0f, 0.5f);

    GameObject* tyre = Node(name + "Wheel", body);
    v.tyre = Swing(tyre, 360.0f, 1.0f, -1, true);
    v.wheels = body->AddComponent<CarController>();
    v.wheels->tyres = {v.tyre};

    GameObject* driver = Solid(name + "Driver", "Driver", start, {0.5f, 0.8f, 0.5f}, body);
    driver->transform()->set_localPosition({-0.4f, 0.2f, -0.6f});
    v.driver = driver;
    v.driverCollider = driver->GetComponent<BoxCollider>();
    // Until something enables this collider, the look ray cannot find the driver. The dog level
    // expects it on once the car is at the station.
    v.driverCollider->set_enabled(false);
    v.record = driver->AddComponent<CheckCriminal>();

    v.route = Route(name + "Route", std::move(route));
    v.follower = body->AddComponent<PathFollower>();
    v.follower->set_path(v.route.get());
    v.follower->set_speed(speed);
    v.follower->set_moveToPath(true);
    v.detector = body->AddComponent<CarDetector>();
    return v;
}

void CheckpointTest::Start(int level, const std::function<void()>& extra)
{
    // The level is saved before loading so that scene components can already read it when they
    // start.
    PlayerPrefs::SetInt("Level", level);
    LoadScene("Checkpoint", [this, extra] {
        // Resetting the site first drops references left from an earlier Start in the same test.
        // `extra` follows BuildSite because it uses the finished site.
        site = {};
        BuildSite(site);
        if (extra) extra();
    });
    Frames(1);
}

// Turning the camera alone changes nothing in the game; the frame afterwards lets the controllers
// cast their rays from the new direction.
void CheckpointTest::Look(Vector3 point)
{
    site.camera->transform()->LookAt(point);
    Frames(1);
}

void CheckpointTest::Look(const Ref<GameObject>& target) { Look(target->transform()->position()); }

void CheckpointTest::LookAtSky()
{
    // Negative pitch looks up. The ray then meets nothing, which differs from meeting an object of
    // no interest: the box tool keeps its button in the first case and hides it in the second.
    site.camera->transform()->set_rotation(Quaternion::Euler({-89.0f, 0.0f, 0.0f}));
    Frames(1);
}

::testing::AssertionResult CheckpointTest::Press(const Ref<GameObject>& button)
{
    if (!button) return ::testing::AssertionFailure() << "no such button";
    // Checks the parents too, so a button that is active itself but sits in a hidden panel cannot
    // be pressed.
    if (!button->activeInHierarchy()) return ::testing::AssertionFailure() << button->name << " is not shown";
    button->GetComponent<Button>()->onClick.Invoke();
    return ::testing::AssertionSuccess();
}

// Reads the object's own flag and ignores hidden parents, unlike Press(). A null reference counts
// as not shown.
bool CheckpointTest::Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

}  // namespace checkpoint_test
