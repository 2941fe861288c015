#include "content/CheckpointSite.h"

#include <string>

#include "content/GameAssets.h"
#include "content/Lamps.h"
#include "content/ModelKit.h"
#include "content/ShapeKit.h"
#include "content/SiteScenery.h"
#include "game/story/ActiveInActiveEvent.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Precipitation.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/physics/Rigidbody.h"

namespace content {

using namespace engine;
using namespace SiteLayout;

const char* CheckpointSite::DropSpotName(int i)
{
    static const char* const kNames[kDropSpots] = {"DropSpot0", "DropSpot1", "DropSpot2"};
    return i >= 0 && i < kDropSpots ? kNames[i] : "";
}

namespace {

constexpr Color kGrass{0.33f, 0.52f, 0.3f, 1.0f};
constexpr Color kAsphalt{0.23f, 0.23f, 0.25f, 1.0f};
constexpr Color kArrow{1.0f, 0.8f, 0.1f, 1.0f};

// Degrees the barrier arm swings up when it opens, and how long that takes.
constexpr float kArmOpenDegrees = 80.0f;
constexpr float kArmSwingSeconds = 1.0f;
constexpr float kArmLength = 8.4f;
// How long each barrier stays open: long enough for one vehicle to pass, too
// short for the next one to follow it through.
constexpr float kEntryOpenSeconds = 4.0f;
constexpr float kExitOpenSeconds = 5.0f;

void Ground(Transform* parent)
{
    GameObject* ground = ShapeKit::SolidBox("Ground", parent, {1600, 1, 1600}, kGrass, {0, -0.5f, 0});
    ground->GetComponent<ShapeRenderer>()->sharedMaterial->checker = 160;
    ground->GetComponent<ShapeRenderer>()->sharedMaterial->checkerColor = {0.3f, 0.49f, 0.27f, 1.0f};
    // The checkpoint road and the far lane in ten-metre pieces, just above the grass.
    for (int i = 0; i < 26; ++i) ModelKit::Paving("Road", parent, "road.glb", "Road", {0, 0.01f, -105.0f + 10.0f * i});
    for (int i = 0; i < 32; ++i) ModelKit::Paving("FarLane", parent, "road.glb", "Lane", {kFarLaneX, 0.01f, -135.0f + 10.0f * i});
    // The fork into the yard.
    GameObject* spur = ShapeKit::Shape("YardRoad", parent, Shape::Box, {6, 0.02f, 26}, kAsphalt, {-9, 0.012f, 35});
    spur->transform()->set_rotation(Quaternion::Euler(0, -50, 0));
    ModelKit::Paving("StationMark", parent, "markers.glb", "StationMark", {0, 0.02f, kStationZ - 4});
}

// The barrier's arm swings about its post: "Idle" true rests closed, false opens.
std::shared_ptr<RuntimeAnimatorController> BarrierAnimations()
{
    auto controller = RuntimeAnimatorController::Create("Barrier");
    controller->AddBool("Idle", true);
    auto closed = AnimationClip::Create("Closed", kArmSwingSeconds);
    closed->SetLocalEulerKeys("", {{0.0f, {0, 0, kArmOpenDegrees}}, {kArmSwingSeconds, {0, 0, 0}}});
    auto open = AnimationClip::Create("Open", kArmSwingSeconds);
    open->SetLocalEulerKeys("", {{0.0f, {0, 0, 0}}, {kArmSwingSeconds, {0, 0, kArmOpenDegrees}}});
    controller->AddState("Closed", closed);
    controller->AddState("Open", open);
    controller->AddTransition("Closed", "Open", {{AnimatorConditionMode::IfNot, "Idle"}});
    controller->AddTransition("Open", "Closed", {{AnimatorConditionMode::If, "Idle"}});
    // A barrier that starts closed is already down.
    controller->set_defaultState("Closed");
    return controller;
}

// A barrier: post, arm on a pivot (the animated object) and, on the arm, a
// stop volume tagged "Pool" that holds a vehicle while the arm is down.
Animator* Barrier(const std::string& name, Transform* parent, float z)
{
    ModelKit::Model(name + "Post", parent, "barrier.glb", "Post", {kBarrierPostX, 0.6f, z});
    GameObject* pivot = ShapeKit::Point(name + "Arm", parent, {kBarrierPostX, 1.05f, z});
    ModelKit::Attach(pivot, "barrier.glb", "Arm");
    GameObject* stop = ShapeKit::Point(name + "ArmStop", pivot->transform(), {kArmLength / 2 + 0.4f, -0.2f, 0});
    stop->tag = "Pool";
    stop->layer = GameObject::IgnoreRaycastLayer;
    ShapeKit::TriggerBox(stop, {kArmLength - 1.0f, 0.8f, 0.4f});
    auto* animator = pivot->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(BarrierAnimations());
    return animator;
}

GameObject* Arrow(const std::string& name, Transform* parent, Vector3 position, bool on)
{
    GameObject* arrow = ModelKit::Model(name, parent, "markers.glb", "GuideArrow", position);
    arrow->GetComponent<ModelRenderer>()->glow = 0.6f;
    arrow->SetActive(on);
    return arrow;
}

void Booth(CheckpointSite& site, Transform* parent)
{
    GameObject* booth = ModelKit::Model("Booth", parent, "booth.glb", "Booth", kBoothCenter);
    Lamps::CeilingLamp(booth->transform(), "BoothLamp", {0, 2.95f, -1.0f}, 9.0f);

    // The attendance terminal: its event is the level's to bind.
    GameObject* terminal = ShapeKit::Point(CheckpointSite::kTerminal, parent, kTerminalPos);
    terminal->AddComponent<BoxCollider>()->set_size({0.25f, 0.5f, 0.45f});
    ModelKit::Attach(terminal, "terminal.glb", "Terminal");
    terminal->tag = "Attandance";
    site.terminal = terminal->AddComponent<EventCall>();

    // The lever turns about its post: the hub's switch.
    ModelKit::Model("LeverPost", parent, "lever.glb", "LeverPost", kLeverPos - Vector3{0, 0.6f, 0});
    GameObject* lever = ShapeKit::Point(CheckpointSite::kLever, parent, kLeverPos);
    lever->AddComponent<BoxCollider>()->set_size({0.12f, 0.5f, 0.5f});
    ModelKit::Attach(lever, "lever.glb", "Lever");
    lever->tag = "handButton";
    lever->transform()->set_localEulerAngles({0, 120, 0});
    site.lever = lever;

    GameObject* computer = ShapeKit::Point(CheckpointSite::kComputer, parent, kComputerPos);
    computer->AddComponent<BoxCollider>()->set_size({0.12f, 0.45f, 0.7f});
    ModelKit::Attach(computer, "computer.glb", "Computer");
    computer->tag = "Computer";

    site.book = ModelKit::Model("DocumentBook", parent, "book.glb", "Book", kBookPos);
    // Where the licence check goes on: a lamp over the computer that lights
    // up when the book task starts.
    GameObject* task = ShapeKit::Shape("ComputerLamp", parent, Shape::Sphere, {0.3f, 0.3f, 0.3f}, kArrow,
                                       kComputerPos + Vector3{0, 0.7f, 0});
    task->GetComponent<ShapeRenderer>()->sharedMaterial->emission = kArrow;
    task->SetActive(false);
    site.bookTask = task;
    // With the task the computer calls up the driver's licence in place of the records page.
    Ref<GameObject> records = ModelKit::Model("RecordsScreen", computer->transform(), "computer.glb", "RecordsScreen", {});
    Ref<GameObject> licence = ModelKit::Model("LicenceScreen", computer->transform(), "computer.glb", "LicenceScreen", {});
    licence->SetActive(false);
    task->AddComponent<ActiveInActiveEvent>()->enable.AddListener([records, licence] {
        if (records) records->SetActive(false);
        if (licence) licence->SetActive(true);
    });
    GameObject* hint = ShapeKit::Shape("LeverHint", parent, Shape::Sphere, {0.25f, 0.25f, 0.25f}, Color(0.2f, 0.9f, 0.3f, 1.0f),
                                       kLeverPos + Vector3{0, 0.6f, 0});
    hint->SetActive(false);
    site.attendanceHint = hint;
}

// The yard the jail road ends in, fenced on three sides and open to the road.
void Yard(Transform* parent)
{
    ModelKit::Paving("YardGround", parent, "markers.glb", "YardGround", {-18, 0.015f, 43});
    // Four-metre fence panels: two long sides and the far end.
    for (float x : {-24.0f, -12.0f})
        for (float z : {36.0f, 40.0f, 44.0f, 48.0f, 50.0f}) ModelKit::Model("YardFence", parent, "fence.glb", "Fence", {x, 0, z});
    for (float x : {-22.0f, -18.0f, -14.0f}) ModelKit::Model("YardFence", parent, "fence.glb", "Fence", {x, 0, 52}, 90.0f);
    ModelKit::Model("YardSign", parent, "signs.glb", "SignYard", {-11.0f, 0, 33.0f}, -140.0f);
}

void BoxTool(CheckpointSite& site, Transform* parent, GameObject* pickButton, SoundManager* sound)
{
    GameObject* go = ShapeKit::Point("BoxTool", parent);
    auto* tool = go->AddComponent<SmoothPickAndDrop>();
    tool->HandButton = pickButton;
    tool->distanceray = 6.0f;
    tool->SM = sound;
    for (int i = 0; i < kDropSpots; ++i) {
        GameObject* spot = ModelKit::Paving(CheckpointSite::DropSpotName(i), parent, "markers.glb", "DropSpot", DropSpot(i));
        spot->tag = "DropPos";
        ShapeKit::TriggerBox(spot, {1.2f, 0.3f, 1.2f});
        spot->SetActive(false);
        tool->droptrigger.push_back(spot);
        GameObject* pointer = Arrow("WeaponPointer" + std::to_string(i), parent, DropSpot(i) + Vector3{0, 1.6f, 0}, false);
        tool->ArrowSignOnWeapon.push_back(pointer);
    }
    // Looking for boxes only where there is a load: the truck levels switch it on.
    go->SetActive(false);
    site.boxTool = tool;
}

// Lamps along both sides of the road, one over the inspection station.
void StreetLights(Transform* parent)
{
    const Vector3 driverSide[] = {{-5.6f, 0, -26}, {-5.6f, 0, 15}, {-5.6f, 0, 48}};
    const Vector3 farSide[] = {{12.5f, 0, -6}, {12.5f, 0, 30}};
    int n = 0;
    for (Vector3 at : driverSide) Lamps::StreetLight(parent, "StreetLight" + std::to_string(n++), at, {2.4f, 0, 0});
    for (Vector3 at : farSide) Lamps::StreetLight(parent, "StreetLight" + std::to_string(n++), at, {-2.4f, 0, 0});
}

// The rain: the game starts its drops; the weather over the view comes with the object.
GameObject* Rain(Transform* parent)
{
    GameObject* rain = ShapeKit::Point("Rain", parent, {0, 14, 12});
    rain->AddComponent<Precipitation>();
    auto* particles = rain->AddComponent<ParticleSystem>();
    particles->set_shapeBoxSize({30, 0, 40});
    particles->set_loop(true);
    particles->set_emissionRate(220.0f);
    particles->set_startLifetime(1.4f);
    particles->set_startSpeed(-9.0f);
    particles->set_startSize(0.05f);
    particles->set_startColor(Color(0.7f, 0.75f, 0.9f, 0.7f));
    rain->SetActive(false);
    return rain;
}

// The vehicles behind the inspected one, from the data file's queue.
GameObject* Queue(Transform* parent)
{
    GameObject* queue = ShapeKit::Point("Queue", parent);
    const auto& list = GameAssets::current().records().Get("queue").AsArray();
    const Color paints[] = {Color(0.55f, 0.55f, 0.6f, 1), Color(0.95f, 0.8f, 0.15f, 1), Color(0.4f, 0.25f, 0.15f, 1)};
    for (size_t i = 0; i < list.size() && i < 2; ++i) {
        VehicleSetup setup;
        setup.name = "QueueVehicle" + std::to_string(i);
        setup.queueSlot = static_cast<int>(i) + 1;
        setup.paint = paints[i % std::size(paints)];
        setup.record = static_cast<int>(list[i].Get("record").AsInt());
        CheckpointVehicle::Build(queue->transform(), setup);
    }
    queue->SetActive(false);
    return queue;
}

}  // namespace

CheckpointSite CheckpointSite::Build(Transform* parent, GameObject* pickButton, SoundManager* sound)
{
    CheckpointSite site;
    // The ground stays for the highway when the checkpoint goes.
    Ground(ShapeKit::Point("Land", parent)->transform());
    GameObject* root = ShapeKit::Point("Checkpoint", parent);
    Transform* r = root->transform();
    Yard(r);
    SiteScenery::Build(r);

    GameObject* barriers = ShapeKit::Point("Barriers", r);
    auto* trigger = barriers->AddComponent<TriggerScript>();
    trigger->pollanim = Barrier("EntryBarrier", r, kEntryBarrierZ);
    trigger->pool2 = Barrier("ExitBarrier", r, kExitBarrierZ);
    trigger->poolwait = kEntryOpenSeconds;
    trigger->pool2wait = kExitOpenSeconds;
    // The stop line before the entry barrier, where the queue holds its first vehicle.
    GameObject* stop = ShapeKit::Point("EntryStop", r, {0, 1.0f, kEntryBarrierZ - 1.0f});
    stop->tag = "Pool";
    stop->layer = GameObject::IgnoreRaycastLayer;
    trigger->PollCollider = ShapeKit::TriggerBox(stop, {6, 2, 1});
    site.barriers = trigger;

    GameObject* station = ShapeKit::Point(kStation, r, {0, 1.2f, kStationZ});
    station->tag = kStationTag;
    station->layer = GameObject::IgnoreRaycastLayer;
    ShapeKit::TriggerBox(station, {6, 2.4f, 8});
    site.station = station->AddComponent<CarManager>();

    Booth(site, r);
    StreetLights(r);
    // Highlight and sparks around the lever, gone once the barrier opens.
    GameObject* ring = ModelKit::Paving("LeverHighlight", r, "markers.glb", "LeverRing", kLeverPos - Vector3{0, 1.05f, 0});
    trigger->switchchangerHighlighter = ring;
    GameObject* sparks = ShapeKit::Point("LeverSparks", r, kLeverPos + Vector3{0, 0.4f, 0});
    auto* burst = sparks->AddComponent<ParticleSystem>();
    burst->set_loop(true);
    burst->set_emissionRate(12.0f);
    burst->set_startColor(Color(1, 0.9f, 0.3f, 1));
    burst->set_startSize(0.06f);
    trigger->particleobj = sparks;

    const Vector3 arrowAt[kArrows] = {kTerminalPos + Vector3{0, 1.0f, 0}, kLeverPos + Vector3{0, 1.1f, 0},
                                      Vector3{-0.5f, 3.0f, 17.0f}, Vector3{0, 4.2f, 11.5f},
                                      kComputerPos + Vector3{0, 1.1f, 0}};
    for (int i = 0; i < kArrows; ++i) site.arrows[static_cast<size_t>(i)] = Arrow("GuideArrow" + std::to_string(i), r, arrowAt[i], false);

    BoxTool(site, r, pickButton, sound);
    site.rain = Rain(parent);
    site.root = root;
    site.queue = Queue(r);
    return site;
}

}  // namespace content
