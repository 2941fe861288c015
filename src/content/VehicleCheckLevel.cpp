/*
 * Assembles a level in which one vehicle arrives, its driver talks and the officer gives a
 * verdict, and writes the matching guide of steps. Build reads the driver's record, creates the
 * vehicle, then wires the detector, the conversation, the terminal and the HUD to it through
 * listeners that run later, during play. The guide functions read the same record and derive the
 * same object names from the level number, which keeps the steps in line with what Build made.
 */
#include "content/VehicleCheckLevel.h"

#include <memory>

#include "content/CharacterAnimations.h"
#include "content/EyeReturn.h"
#include "content/FaceTheOfficer.h"
#include "content/GameAssets.h"
#include "content/GameplayContext.h"
#include "content/HeldFind.h"
#include "content/LevelStart.h"
#include "content/LoadView.h"
#include "content/ModelKit.h"
#include "content/Portraits.h"
#include "content/ShapeKit.h"
#include "content/SpeakerGestures.h"
#include "content/TalkCamera.h"
#include "content/UiKit.h"
#include "game/checkpoint/Objective.h"
#include "game/checkpoint/OnTriggerEnters.h"
#include "game/checkpoint/TaskManager.h"
#include "game/story/DialogAction.h"
#include "game/story/HumanBehaviour.h"
#include "platform/camera/VirtualCamera.h"

namespace content {

using namespace engine;

namespace {

// Outside the driver's window, ahead of the seat: the face, not the back of
// the head, towards the officer's side of the road.
const Vector3 kDriverCameraFromHead{-1.3f, 0.05f, 1.3f};

// Returns the first driver listed for the level; an entry without a level counts as -1 and so
// matches no real one. When none matches, the result is a static empty value, so the reference
// stays valid and callers read fields from it without a test.
const JsonValue& DriverEntry(int level)
{
    static const JsonValue kNone;
    for (const JsonValue& driver : GameAssets::current().records().Get("drivers").AsArray())
        if (driver.Get("level").AsInt(-1) == level) return driver;
    return kNone;
}

// Gathers the lines of all exchanges with this level, in file order. Unlike DriverEntry it does
// not stop at the first match, so a conversation may be split over several entries. No match gives
// an empty list.
std::vector<Dialoague> Exchange(int level)
{
    std::vector<Dialoague> lines;
    for (const JsonValue& entry : GameAssets::current().dialogue().Get("exchanges").AsArray()) {
        if (entry.Get("level").AsInt(-1) != level) continue;
        for (const JsonValue& line : entry.Get("lines").AsArray()) lines.push_back(Dialoague{line.AsString(), {}, {}});
    }
    return lines;
}

// The view of the opened box and the truck's load, live for a moment once a box is opened.
void AddLoadView(const CheckpointVehicle& truck, Camera* eye)
{
    Transform* t = truck.root->transform();
    GameObject* view = ShapeKit::Point("LoadView", t);
    GameObject* aim = ShapeKit::Point("LoadViewAim", t);
    auto* camera = view->AddComponent<VirtualCamera>();
    // Above cameras of lower priority, so this view takes the picture while it is active.
    camera->set_Priority(20);
    camera->set_LookAt(aim->transform());
    view->AddComponent<EyeReturn>()->eye = eye;
    // Stays off until the LoadView component, which gets it below, switches it on.
    view->SetActive(false);
    auto* watch = truck.root->AddComponent<LoadView>();
    // One entry for each box in the same order, so an index means the same box in both lists.
    for (const auto& box : truck.boxes) watch->lids.push_back(box->GetComponent<OpenLid>());
    watch->loadDoor = t->Find("LoadDoor");
    watch->view = view;
    watch->aim = aim->transform();
}

}  // namespace

// The key that ties Build to the guide: level 4 gives "Level4Vehicle", and the names of the door,
// the driver and the boxes are derived from it.
std::string VehicleCheckLevel::VehicleName(int level) { return "Level" + std::to_string(level) + "Vehicle"; }

// The context must be filled in beforehand: the site, the HUD and the player's camera are used
// here without a test. The order inside matters too, since the later parts attach to the vehicle
// and to the driver object that the vehicle brings along.
VehicleCheckParts VehicleCheckLevel::Build(GameplayContext& c, GameObject* level, const VehicleCheckSetup& setup)
{
    VehicleCheckParts parts;
    const JsonValue& data = DriverEntry(setup.level);
    // The record number and the guilt come from the data, not from the setup, so that Guide can
    // reach the same verdict from the level number alone.
    parts.record = static_cast<int>(data.Get("record").AsInt());
    parts.criminal = data.Get("criminal").AsBool();
    const std::string driverName = data.Get("name").AsString();
    Transform* l = level->transform();

    level->AddComponent<TaskManager>()->StartPoint = ShapeKit::Point("StartPoint", l, SiteLayout::kPlayerStart)->transform();

    VehicleSetup vehicle;
    vehicle.name = VehicleName(setup.level);
    vehicle.truck = setup.truck;
    vehicle.paint = setup.paint;
    vehicle.inspected = true;
    vehicle.record = parts.record;
    vehicle.criminal = parts.criminal;
    vehicle.weaponSpot = static_cast<int>(data.Get("weaponSpot").AsInt());
    vehicle.weaponInLoad = setup.weaponInLoad;
    parts.vehicle = CheckpointVehicle::Build(l, vehicle);
    // The box tool hides the load's highlights while a box is carried.
    for (const auto& box : parts.vehicle.boxes)
        if (Transform* highlight = box->transform()->Find("Highlight")) c.site.boxTool->boxhighlighter.push_back(highlight->gameObject());

    if (setup.truck) AddLoadView(parts.vehicle, c.playerCamera.get());
    if (setup.truck && setup.weaponInLoad) {
        std::vector<GameObject*> finds;
        // Boxes without a lid, or with nothing inside, are passed over, so the list holds just the
        // objects that can be taken out.
        for (const auto& box : parts.vehicle.boxes)
            if (auto* lid = box->GetComponent<OpenLid>(); lid && lid->inside) finds.push_back(lid->inside->gameObject());
        HeldFind::Add(parts.vehicle.root.get(), finds, c.playerCamera.get());
    }

    // The outcome at the end of the vehicle's road is the level's.
    auto* objective = level->AddComponent<Objective>();
    // The listeners outlive this call, so they hold Ref handles and test them before use instead
    // of keeping plain pointers.
    Ref<Objective> goal = objective;
    parts.vehicle.detector->IscriminalEvent.AddListener([goal] {
        if (goal) goal->ObjectiveComplete();
    });
    Ref<LevelResult> result = c.result;
    // The driver's guilt is fixed for the level, so just one wrong verdict is possible and its
    // text can be chosen now.
    const std::string reason = parts.criminal ? "Wrong verdict: you let a criminal through."
                                              : "Wrong verdict: you jailed an innocent driver.";
    parts.vehicle.detector->IsNotcriminalEvent.AddListener([goal, result, reason] {
        // Stored before the objective fails, so that whatever reacts to the failure already finds
        // the reason.
        if (result) result->SetFailureReason(reason);
        if (goal) goal->ObjectiveFailed();
    });

    // The driver speaks a few lines as the vehicle pulls up at the station.
    GameObject* driver = parts.vehicle.driverObject.get();
    SpeakerGestures::Animate(driver, CharacterAnimations::Seated());
    // A model without this joint simply gets no turning of the head; the rest of the driver is set
    // up all the same.
    if (Transform* head = ModelKit::Joint(driver, "Head")) {
        auto* face = driver->AddComponent<FaceTheOfficer>();
        face->head = head;
        face->officer = c.playerCamera->transform();
    }
    auto* speaker = driver->AddComponent<HumanBehaviour>();
    speaker->playerName = driverName;
    // The portrait is built from the driver's name and the vehicle's paint, so a change to either
    // in the data or the setup may change the face.
    speaker->playerImage = Portraits::Face(Portraits::Civilian(Portraits::Seed(driverName), setup.paint),
                                           Portraits::kPixels, driverName);
    auto* talk = driver->AddComponent<DialogAction>();
    talk->Dialogues = Exchange(setup.level);
    talk->behaviour = speaker;
    talk->UsePicture = true;
    // Has to follow the assignment of Dialogues above, because the gestures are attached to the
    // lines already there.
    SpeakerGestures::Bind(driver, *talk);
    TalkCamera::Add(*talk, ModelKit::SpeakingHead(driver, "Drive"), kDriverCameraFromHead, c.playerCamera.get());
    // Sits on the vehicle's root, so it is the vehicle's own arrival in the station's trigger that
    // starts the talk.
    auto* arrival = parts.vehicle.root->AddComponent<OnTriggerEnters>();
    arrival->tags = {CheckpointSite::kStationTag};
    Ref<DialogAction> conversation = talk;
    // Shared, because a bool captured by value could not be changed in the listener, and copies of
    // the listener would each have their own.
    auto spoken = std::make_shared<bool>(false);
    arrival->Triggerenter.AddListener([conversation, spoken] {
        // Entering the trigger again must not restart the conversation. The flag is set before the
        // dialogue runs, so even an entry during that call is turned away.
        if (*spoken || !conversation) return;
        *spoken = true;
        conversation->RunDialog();
    });

    // The level's start: the terminal first, the rest of the HUD as this level needs it.
    Ref<GameObject> self = level;
    const GameplayHud& hud = c.hud;
    const CheckpointSite& site = c.site;
    const bool alone = setup.verdictButtonsAlone;
    const bool truck = setup.truck;
    // The HUD and the site are captured as copies although they are named by reference above, so
    // the callback does not depend on the context still being there when the level starts.
    LevelStart::Bind(c, level, setup.level, 0, "Mark your attendance at the terminal.", [hud, site, alone, truck] {
        if (site.queue) site.queue->SetActive(true);
        if (truck && site.boxTool) site.boxTool->gameObject()->SetActive(true);
        // Either the panel or the two separate buttons are shown, never both. All three are set
        // each time, which also clears what an earlier level left behind.
        hud.verdictPanel->SetActive(alone);
        hud.jailButton->gameObject()->SetActive(!alone);
        hud.accessButton->gameObject()->SetActive(!alone);
    });
    Ref<InstructionManager> bar = c.instructions;
    // The second of the site's arrows belongs to the lever, so the list needs at least two
    // entries.
    Ref<GameObject> leverArrow = site.arrows[1];
    // Only the first attendance leads on to the lever: the terminal stays in
    // reach, and a later press would ask for a lever already pulled.
    auto marked = std::make_shared<bool>(false);
    site.terminal->eventcall.AddListener([self, bar, leverArrow, marked] {
        // The terminal belongs to the site, and each level built adds its own listener to it. The
        // test for an active level keeps the others from answering the press.
        if (*marked || !self || !self->activeInHierarchy()) return;
        *marked = true;
        if (bar) bar->CurrentInstruction("Pull the barrier lever.");
        if (leverArrow) leverArrow->SetActive(true);
    });
    return parts;
}

// The opening shared by the inspection guides, in the order the level asks for: attendance first,
// then the lever, and only then the wait for the vehicle. A truck stops at a different place from
// a car, hence the flag.
std::vector<GuideStep> VehicleCheckLevel::Arrival(int level, bool truck)
{
    const std::string vehicle = VehicleName(level);
    using K = GuideStep::Kind;
    return {
        {K::Interact, CheckpointSite::kTerminal, "", SiteLayout::kAtTerminal, 0, false, "mark attendance at the terminal"},
        {K::Interact, CheckpointSite::kLever, "", SiteLayout::kAtLever, 0, false, "pull the barrier lever"},
        {K::WaitUntilNear, vehicle, "", {0, 0, CheckpointVehicle::StopZ(truck)}, 0, false,
         "wait for the vehicle at the station"},
        {K::Interact, CheckpointVehicle::DoorName(vehicle), "", SiteLayout::kAtDriver, 0, false, "open the driver's door"},
    };
}

// Differs from AddressDriver only in the kind of step: the target and the place to stand are the
// same, but here the driver is looked at and not interacted with.
GuideStep VehicleCheckLevel::LookAtDriver(int level, const std::string& note)
{
    return {GuideStep::Kind::LookAt, CheckpointVehicle::DriverName(VehicleName(level)), "", SiteLayout::kAtDriver, 0, false,
            note};
}

GuideStep VehicleCheckLevel::AddressDriver(int level, const std::string& note)
{
    return {GuideStep::Kind::Interact, CheckpointVehicle::DriverName(VehicleName(level)), "", SiteLayout::kAtDriver, 0,
            false, note};
}

// One button both picks up and puts down, so each press is preceded by a look at the box or the
// drop spot it is meant for. The closing wait of 1.5 gives the box time to open before a later
// step reaches into it.
std::vector<GuideStep> VehicleCheckLevel::SearchLoad(const std::string& truck, int spot)
{
    using K = GuideStep::Kind;
    return {
        {K::LookAt, CheckpointVehicle::BoxName(truck, 0), "", SiteLayout::kAtCarRear, 0, false, "look at a box on the truck"},
        {K::Press, GameplayHud::kPickButton, "", {}, 0, false, "pick the box up"},
        {K::LookAt, CheckpointSite::DropSpotName(spot), "", SiteLayout::kAtDropSpots, 0, false, "look at a drop spot"},
        {K::Press, GameplayHud::kPickButton, "", {}, 0, false, "put the box down"},
        {K::Wait, "", "", {}, 1.5f, false, "let the box settle and open"},
    };
}

// The same field that Build passes to the vehicle, so the guide goes to the spot the level was
// built with.
int VehicleCheckLevel::WeaponSpot(int level) { return static_cast<int>(DriverEntry(level).Get("weaponSpot").AsInt()); }

// Names the right button first and the wrong one second: for a criminal that is jail, then access;
// for an innocent driver the two change places.
GuideStep VehicleCheckLevel::Verdict(bool criminal)
{
    const char* jail = GameplayHud::kJailButton;
    const char* access = GameplayHud::kAccessButton;
    return {GuideStep::Kind::Verdict, criminal ? jail : access, criminal ? access : jail, {}, 0, true, "give the verdict"};
}

// Closes a list of steps with the verdict and the wait for the road's end, so callers pass only
// what comes before and must not add a verdict of their own. The right answer is read from the
// driver's record, as in Build.
LevelGuide VehicleCheckLevel::Guide(int level, std::vector<GuideStep> steps)
{
    LevelGuide guide;
    guide.mode = 0;
    guide.level = level;
    guide.hasVerdict = true;
    guide.criminal = DriverEntry(level).Get("criminal").AsBool();
    guide.steps = std::move(steps);
    guide.steps.push_back(Verdict(guide.criminal));
    guide.steps.push_back({GuideStep::Kind::WaitForEnd, "", "", {}, 0, false, "the vehicle reaches the end of its road"});
    return guide;
}

}  // namespace content
