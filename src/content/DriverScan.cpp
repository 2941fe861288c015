/*
 * Builds a driver's scan as a timeline and leaves it with a timeline manager on the driver. One
 * scene root ties the parts together: the activation track keeps it up for the whole seven
 * seconds, its camera view lives under it, and its disable event brings up the verdict. Other
 * tracks walk the driver, sweep the hand scanner and cue the body's animation. The driver's keys
 * are in the vehicle's space and the scanner's in the level's, so both must describe the same
 * standing spot.
 */
#include "content/DriverScan.h"

#include "content/EyeReturn.h"
#include "content/GameplayContext.h"
#include "content/ModelKit.h"
#include "content/ShapeKit.h"
#include "game/checkpoint/CheckWithScannerTrigger.h"
#include "game/story/TimelineEvents.h"
#include "platform/anim/ActivationTrack.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Outline.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SignalTrack.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/anim/TransformKeysClip.h"
#include "platform/anim/TransformTrack.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/Rigidbody.h"

namespace content {

using namespace engine;

namespace {

constexpr double kSceneSeconds = 7.0;
constexpr float kPoseBlend = 0.2f;
// Where the driver stands beside the vehicle, in its own space.
const Vector3 kOutside{-2.2f, 0.0f, 0.3f};

// Both lamps sit at the same spot, green on and red off, so swapping which is active looks like
// one lamp changing colour. They go back through the reference parameters for the scan check to
// hold.
void Lamp(GameObject*& green, GameObject*& red, Transform* scanner, Vector3 at)
{
    green = ShapeKit::Shape("GreenLamp", scanner, Shape::Sphere, {0.14f, 0.14f, 0.14f}, Color::green(), at);
    green->GetComponent<ShapeRenderer>()->sharedMaterial->emission = Color::green();
    red = ShapeKit::Shape("RedLamp", scanner, Shape::Sphere, {0.14f, 0.14f, 0.14f}, Color::red(), at);
    red->GetComponent<ShapeRenderer>()->sharedMaterial->emission = Color::red();
    red->SetActive(false);
}

}  // namespace

// The driver must exist and already be seated: the local position read here becomes the first key
// of the walk.
void DriverScan::Build(GameplayContext& c, GameObject* level, int levelIndex, const CheckpointVehicle& vehicle,
                       Scanner kind, bool hidden)
{
    GameObject* driver = vehicle.driverObject.get();
    const Vector3 seat = driver->transform()->localPosition();
    const float stop = vehicle.stopZ;
    Transform* l = level->transform();

    // As a child of the driver the weapon is carried to the scanner by the walk itself. Its
    // outline starts disabled.
    if (hidden) {
        GameObject* weapon = ModelKit::Model("HiddenWeapon", driver->transform(), "contents.glb", "Weapon", {0.1f, 0.5f, 0.2f});
        weapon->tag = "Box";
        ShapeKit::TriggerBox(weapon, {0.4f, 0.3f, 0.3f});
        weapon->AddComponent<Outline>()->set_enabled(false);
    }

    // The scanner: a hand-held wand that sweeps the driver, or a walk-through frame.
    GameObject* scanner = nullptr;
    // The same spot as kOutside, in level space: a stopZ of 10 gives (-2.2, 0, 10.3). The
    // vehicle's x is taken as 0.
    const Vector3 standing{kOutside.x, 0.0f, stop + kOutside.z};
    if (kind == Scanner::Hand) {
        scanner = ModelKit::Model("HandScanner", l, "hand_scanner.glb", "HandScanner", standing + Vector3{-0.6f, 2.0f, 0});
        ShapeKit::TriggerBox(scanner, {0.5f, 0.6f, 0.5f});
    } else {
        scanner = ShapeKit::Point("BodyScanner", l, standing + Vector3{0, 0, -2.0f});
        ModelKit::Attach(scanner, "body_scanner.glb", "BodyScanner");
        ShapeKit::TriggerBox(scanner, {1.2f, 2.0f, 0.4f}, {0, 1.0f, 0});
    }
    // Kinematic, so gravity and forces leave the scanner where the build or the timeline puts it.
    scanner->AddComponent<Rigidbody>()->set_isKinematic(true);
    auto* check = scanner->AddComponent<CheckWithScannerTrigger>();
    GameObject* green = nullptr;
    GameObject* red = nullptr;
    Lamp(green, red, scanner->transform(), kind == Scanner::Hand ? Vector3{0, 0.22f, 0} : Vector3{0, 2.5f, 0});
    check->greenobj = green;
    check->redobj = red;
    GameObject* alarm = ShapeKit::Shape("ScanAlarm", scanner->transform(), Shape::Box, {0.5f, 0.25f, 0.05f}, Color::red(),
                                        kind == Scanner::Hand ? Vector3{0, 0.5f, 0} : Vector3{0, 2.8f, 0});
    alarm->SetActive(false);
    check->grantedPenal = alarm;
    // A child of the level, not of the scanner, so it stays above the standing spot while the wand
    // sweeps.
    GameObject* hint = ShapeKit::Shape("ScanHint", l, Shape::Sphere, {0.2f, 0.2f, 0.2f}, Color(0.2f, 0.9f, 0.3f, 1),
                                       standing + Vector3{0, 2.4f, 0});
    check->instructionHandScanner = hint;
    check->SM = c.sound;

    // The cut-scene's root: while it is up the HUD is locked; when it ends, the verdict.
    GameObject* scene = ShapeKit::Point(SceneName(levelIndex), l);
    auto* events = scene->AddComponent<TimelineEvents>();
    Ref<GameObject> verdict = c.hud.verdictPanel;
    Ref<InstructionManager> bar = c.instructions;
    // The references are captured by value because this runs long after Build has returned; each
    // is tested in case its object is gone by then.
    events->DisableEvent.AddListener([verdict, bar] {
        if (verdict) verdict->SetActive(true);
        if (bar) bar->CurrentInstruction("Decide: send the driver to jail or grant access.");
    });
    // While the scan runs, a view from in front of the driver shows the scanner at work; the player's own view comes back after.
    const bool hand = kind == Scanner::Hand;
    GameObject* view = ShapeKit::Point("ScanView", scene->transform(),
                                       standing + (hand ? Vector3{-3.4f, 1.7f, 1.4f} : Vector3{-2.0f, 1.8f, -6.0f}));
    GameObject* aim = ShapeKit::Point("ScanAim", scene->transform(), standing + (hand ? Vector3{0, 1.1f, 0} : Vector3{0, 1.2f, -2.0f}));
    auto* camera = view->AddComponent<VirtualCamera>();
    camera->set_Priority(20);
    camera->set_LookAt(aim->transform());
    view->AddComponent<EyeReturn>()->eye = c.playerCamera.get();
    scene->SetActive(false);

    auto timeline = TimelineAsset::Create("DriverScan");
    auto activation = timeline->CreateTrack<ActivationTrack>();
    activation->CreateActivationClip(0.0, kSceneSeconds);
    auto walk = timeline->CreateTrack<TransformTrack>();
    auto steps = walk->CreateKeysClip(0.0, kSceneSeconds);
    const Quaternion facingOut = Quaternion::Euler(0, -90, 0);
    steps->AddKey(0.0, seat, Quaternion::identity());
    // Out of the seat in 1.5 seconds, then turned to -x, away from the vehicle.
    steps->AddKey(1.5, kOutside, facingOut);
    if (kind == Scanner::Hand) {
        // An equal key at the end holds the driver still through the sweep.
        steps->AddKey(kSceneSeconds, kOutside, facingOut);
        auto sweep = timeline->CreateTrack<TransformTrack>();
        auto keys = sweep->CreateKeysClip(0.0, kSceneSeconds);
        // Must match the place where the hand scanner was built, or it jumps when the timeline
        // starts.
        const Vector3 over = standing + Vector3{-0.6f, 2.0f, 0};
        keys->AddKey(0.0, over, Quaternion::identity());
        // Holds the wand up until half a second after the driver arrives; it then drops from 2.0
        // to 0.3 by second 5 and is back up at the end.
        keys->AddKey(2.0, over, Quaternion::identity());
        keys->AddKey(5.0, standing + Vector3{-0.6f, 0.3f, 0}, Quaternion::identity());
        keys->AddKey(kSceneSeconds, over, Quaternion::identity());
    } else {
        // Through the frame and back to the door.
        steps->AddKey(4.0, kOutside + Vector3{0, 0, -3.5f}, Quaternion::Euler(0, 180, 0));
        steps->AddKey(kSceneSeconds, kOutside, facingOut);
    }

    auto* director = driver->AddComponent<PlayableDirector>();
    director->SetGenericBinding(activation.get(), scene);
    director->SetGenericBinding(walk.get(), driver->transform());
    // The sweep track's variable ended with its branch, so it is fetched by creation order:
    // activation 0, walk 1, sweep 2. A track created ahead of it would shift the index.
    if (kind == Scanner::Hand) director->SetGenericBinding(timeline->GetOutputTracks()[2].get(), scanner->transform());
    // The driver's body through the scene: out of the seat, hands up while
    // scanned, and back at ease once it is done.
    auto poses = timeline->CreateTrack<SignalTrack>();
    Ref<Animator> body = driver->GetComponent<Animator>();
    // The track is captured by reference, which is fine as the lambda is called only within Build.
    // The listener outlives Build, so it holds its own animator reference and a pointer to a
    // string literal.
    auto pose = [&poses, body](double at, const char* state) {
        poses->CreateSignal(at).signal.AddListener([body, state] {
            if (body) body->CrossFade(state, kPoseBlend);
        });
    };
    pose(0.0, "Walk");
    if (kind == Scanner::Hand) {
        pose(1.5, "HandsUp");
    } else {
        // The frame stands 2 of the 3.5 metres along the leg from 1.5 to 4.0 seconds; at an even
        // pace the driver passes it at about 2.9, with hands up.
        pose(2.5, "HandsUp");
        pose(3.3, "Walk");
    }
    // Early enough for the 0.2 second blend to finish at 6.9, before the timeline ends.
    pose(kSceneSeconds - 0.3, "Stand");
    auto* cutScenes = driver->AddComponent<TimelineManager>();
    cutScenes->playableDirector = director;
    cutScenes->timelineAssets = {timeline};
}

}  // namespace content
