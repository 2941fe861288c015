/*
 * Turns what the camera looks at into buttons, and button presses into level steps. Each Update
 * casts the look ray; LookAt notes the tag and the object, and for a driver LookAtDriver sets the
 * buttons from a level table and copies his paths. handButton later acts on those notes: Action
 * runs the matching table rows, while doors go to opencurrentdoor. DogIsCheck, which DogManager
 * also sets, picks which set of driver buttons applies, and judgedDriver blocks a second verdict
 * on the same driver.
 */
#include "game/checkpoint/FPS.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/checkpoint/CarDetector.h"
#include "game/checkpoint/CarManager.h"
#include "game/checkpoint/CheckCriminal.h"
#include "game/checkpoint/DataPanelManager.h"
#include "game/checkpoint/DogManager.h"
#include "game/checkpoint/FlipTween.h"
#include "game/checkpoint/InstructionManager.h"
#include "game/checkpoint/LookRay.h"
#include "game/checkpoint/LevelIndex.h"
#include "game/checkpoint/SmoothPickAndDrop.h"
#include "game/progression/GameManager.h"
#include "game/story/EventCall.h"
#include "game/story/TimelineManager.h"
#include "platform/anim/FullBodyIK.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/motion/PathFollower.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"

using namespace engine;

namespace {
constexpr float kTruckCleanUpSeconds = 2.0f;
constexpr int kCriminalCutScene = 2;
constexpr int kDriverScanCutScene = 0;
const Vector3 kScanCameraPosition{0.0f, 1.2f, 0.0f};

// An empty list matches no level here. Action tests for emptiness itself to make it mean every
// level; a DriverLookRow with an empty list would never apply.
bool Contains(const std::vector<int>& levels, int level)
{
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Views, not C strings: a tag of another length is told apart without a scan.
bool OneOf(std::string_view tag, std::initializer_list<std::string_view> tags)
{
    for (std::string_view t : tags)
        if (tag == t) return true;
    return false;
}

template <class T>
T* OnDriverOrParents(const Ref<GameObject>& driver)
{
    return driver ? driver->GetComponentInParent<T>() : nullptr;
}
}  // namespace

// What a press of the hand button does for a tag, by level; an empty level
// list means every level. Every matching row runs, in table order.
struct FPS::ActionRow {
    const char* tag;
    std::vector<int> levels;
    const char* instruction;  // null: the row writes none
    void (FPS::*steps)();
};

enum class FPS::Shown { HandButton, RecordsButton, DogButtonUntilSent, JailButton, AccessButton, VerdictPanel, DataBook };

bool FPS::OffersVerdict(Shown what)
{
    return what == Shown::JailButton || what == Shown::AccessButton || what == Shown::VerdictPanel;
}

// What looking at the driver offers, by level, before and after the check.
struct FPS::DriverLookRow {
    struct Toggle {
        Shown what;
        bool on;
    };
    std::vector<int> levels;
    std::vector<Toggle> whenChecked;
    std::vector<Toggle> otherwise;
};

// Built once, on the first call. Row order sets the sequence where two rows match: a Box press on
// level 4 runs TakeItemFromBox and then HideWeaponPointers, and a Computer press on level 6 runs
// CheckBookOnComputer before HideComputerArrow.
const std::vector<FPS::ActionRow>& FPS::ActionTable()
{
    static const std::vector<ActionRow> rows = {
        {"Attandance", {}, nullptr, &FPS::MarkAttendance},
        {"handButton", {}, nullptr, &FPS::OperateSwitch},
        {"Driver", {2}, nullptr, &FPS::RequestDocuments},
        {"Driver", {4}, "Examine the load at the back of the truck.", &FPS::ShowTruckLoad},
        {"Driver", {5}, "Use a hand scanner to examine the driver.", &FPS::StartHandScan},
        {"Driver", {6}, "Enter the room and look up the document on the computer.", &FPS::StartBookTask},
        {"Driver", {7}, "Check the load at the back of the truck.", &FPS::ShowTruckLoad},
        {"Driver", {8}, "Check the driver with the body scanner.", &FPS::StartBodyScan},
        {"Criminal", {}, nullptr, &FPS::PlayCriminalCutScene},
        {"Box", {3}, "Take any unlawful item you find and refuse the car.", &FPS::TakeItemFoundByDog},
        {"Box", {4, 7}, "Take any unlawful goods you find and refuse the truck.", &FPS::TakeItemFromBox},
        {"Box", {}, nullptr, &FPS::HideWeaponPointers},
        {"Computer", {6}, nullptr, &FPS::CheckBookOnComputer},
        {"Computer", {}, nullptr, &FPS::HideComputerArrow},
    };
    return rows;
}

// A row changes just the objects it names; the rest keep their state. On level 3 an unfinished
// check offers the dog button, a finished one the jail and access buttons. A level in no row, such
// as 1, toggles nothing, though LookAtDriver still records the driver.
const std::vector<FPS::DriverLookRow>& FPS::DriverLookTable()
{
    using enum Shown;
    static const std::vector<DriverLookRow> rows = {
        {{2}, {{RecordsButton, false}, {VerdictPanel, true}}, {{RecordsButton, true}}},
        {{3}, {{JailButton, true}, {AccessButton, true}}, {{DogButtonUntilSent, true}}},
        {{4, 6, 7}, {{JailButton, true}, {AccessButton, true}, {VerdictPanel, true}, {DataBook, false}}, {{HandButton, true}}},
        {{5, 8}, {{HandButton, true}}, {{HandButton, true}}},
    };
    return rows;
}

FPS::FPS() { instance = this; }

void FPS::Awake()
{
    if (!cantrans) return;
    startPosition_ = cantrans->position();
    startRotation_ = cantrans->rotation();
}

void FPS::OnEnable()
{
    GM = GameManager::instance;
    if (HandButton) {
        // The token is kept so that OnDisable can remove this very listener. Left in place, it
        // would be joined by a second one at the next enable, and one press would then run its
        // steps twice.
        if (auto* button = HandButton->GetComponent<Button>()) handListener_ = button->onClick.AddListener([this] { handButton(); });
    }
    const int level = CurrentLevelIndex();
    if ((level == 3 || level == 4 || level == 7 || level == 8) && RainParticles) {
        RainParticles->SetActive(true);
        if (auto* rain = RainParticles->GetComponent<ParticleSystem>()) rain->Play();
    }
}

void FPS::OnDisable()
{
    if (HandButton) {
        if (auto* button = HandButton->GetComponent<Button>()) button->onClick.RemoveListener(handListener_);
    }
    handListener_ = {};
}

// A new usable tag needs a branch in LookAt and a place in handButton as well, plus a row in
// ActionTable unless it is handled apart like CarDoor.
bool FPS::Usable(const std::string& tag)
{
    return OneOf(tag, {"handButton", "Attandance", "Criminal", "Computer", "Driver", "CarDoor", "Box"});
}

void FPS::Update()
{
    Camera* eye = Camera::main();
    GameObject* seen =
        eye ? look_.Cast(*eye->transform(), maxDistance, [](const GameObject& go) { return Usable(go.tag); }) : nullptr;
    if (seen)
        LookAt(seen);
    else
        SetShown(HandButton.get(), false);
    // Read after LookAt, which may have just shown or hidden the hand button.
    lookTarget = seen && HandButton && HandButton->activeSelf() ? seen : nullptr;
    CarryBook();
}

void FPS::LookAt(GameObject* target)
{
    const std::string& tag = target->tag;
    if (OneOf(tag, {"handButton", "Attandance", "Criminal", "Computer"})) {
        SetShown(HandButton.get(), true);
        currentTag = tag;
        currentobj = target;
    } else if (tag == "Driver") {
        LookAtDriver(target);
    } else if (tag == "CarDoor") {
        SetShown(HandButton.get(), true);
        currentTag = tag;
        cardoor = target;
    } else if (tag == "Box") {
        currentTag = tag;
        illegalObj = target;
        SetShown(HandButton.get(), true);
    } else {
        SetShown(HandButton.get(), false);
        SetShown(DogSearchBtn.get(), false);
        SetShown(ScannerBtn.get(), false);
        SetShown(datapenalBtn.get(), false);
        const int level = CurrentLevelIndex();
        if (level == 3 || level == 4 || level == 7) {
            SetShown(gotojailBtn.get(), false);
            SetShown(goOnTrueWay.get(), false);
        }
    }
}

// Runs on each frame the look ray returns the driver, so the buttons follow DogIsCheck when it
// changes. It also stores the jail path that GoToJail and GoToJailAfterScanner use, so the driver
// has to be looked at before his verdict.
void FPS::LookAtDriver(GameObject* target)
{
    driver = target;
    currentTag = "Driver";
    const int level = CurrentLevelIndex();
    for (const DriverLookRow& row : DriverLookTable()) {
        if (!Contains(row.levels, level)) continue;
        for (const DriverLookRow::Toggle& toggle : DogIsCheck ? row.whenChecked : row.otherwise) {
            // Switching on is what gets skipped; switching off still runs. On level 4, after a
            // verdict that let the driver pass, the jail, access and panel toggles are passed over
            // but the book is still hidden.
            if (toggle.on && VerdictGiven() && OffersVerdict(toggle.what)) continue;
            SetShown(Resolve(toggle.what), toggle.on);
        }
    }
    if (auto* data = target->GetComponent<CheckCriminal>()) {
        ischeckDriver = data->IsCriminal;
        gotojailpath = data->gotogailpath;
        path = data->gototruepath;
        if (DataPanelManager* records = DataPanelManager::instance.get()) records->ChangeValues(data->DriverDataNumber);
    }
}

// Null makes SetShown leave things as they are. That covers an unset reference, and the dog button
// once Clicked is true.
GameObject* FPS::Resolve(Shown what) const
{
    switch (what) {
    case Shown::HandButton: return HandButton.get();
    case Shown::RecordsButton: return datapenalBtn.get();
    case Shown::DogButtonUntilSent: return Clicked ? nullptr : DogSearchBtn.get();
    case Shown::JailButton: return gotojailBtn.get();
    case Shown::AccessButton: return goOnTrueWay.get();
    case Shown::VerdictPanel: {
        Transform* panel = goOnTrueWay ? goOnTrueWay->transform()->parent() : nullptr;
        return panel ? panel->gameObject() : nullptr;
    }
    case Shown::DataBook: return DataBook ? DataBook->gameObject() : nullptr;
    }
    return nullptr;
}

void FPS::SetShown(GameObject* target, bool on) const
{
    if (target) target->SetActive(on);
}

void FPS::CarryBook()
{
    // The flags first: the level index is read from the saved preferences.
    if (!ispickbook || !DataBook || !BookTarget || CurrentLevelIndex() != 6) return;
    if (!DogIsCheck) DataBook->gameObject()->SetActive(true);
    DataBook->SetParent(BookTarget.get());
    const Vector3 p = DataBook->position();
    const Vector3 q = BookTarget->position();
    // Covers a fraction of the remaining gap per frame: a smoothSpeed of 5 at 0.02 s gives a
    // tenth. The clamp stops a long frame from overshooting: 5 at 0.3 s would give 1.5 and is held
    // to 1.
    const float f = Mathf::Clamp01(smoothSpeed * Time::deltaTime());
    DataBook->set_position(p + (q - p) * f);
    if (t >= 0.9f) ispickbook = false;
    // Fractional steps shrink as the gap does, so the last bit is closed by a jump.
    if (Vector3::Distance(DataBook->position(), q) <= stoppingDistance) DataBook->set_position(q);
}

void FPS::handButton()
{
    if (OneOf(currentTag, {"handButton", "Attandance", "Driver", "Criminal", "Box", "Computer"}))
        Action(currentTag);
    else if (currentTag == "CarDoor")
        opencurrentdoor(cardoor.get());
}

// The level is read once, so all rows are matched against the same one. When handButton calls
// this, tag refers to currentTag itself, so a step that changed currentTag would affect the later
// matches.
void FPS::Action(const std::string& tag)
{
    const int level = CurrentLevelIndex();
    for (const ActionRow& row : ActionTable()) {
        if (tag != row.tag || (!row.levels.empty() && !Contains(row.levels, level))) continue;
        if (row.instruction) InstructionManager::Show(row.instruction);
        (this->*row.steps)();
    }
}

void FPS::MarkAttendance()
{
    if (currentobj) {
        if (auto* terminal = currentobj->GetComponent<EventCall>()) terminal->eventcall.Invoke();
    }
    if (attendanceInstrcutionHand) attendanceInstrcutionHand->gameObject()->SetActive(true);
    DA.Show(kAttendanceArrow, false);
}

void FPS::OperateSwitch()
{
    if (GM) GM->SwitchChanger();
}

void FPS::RequestDocuments()
{
    if (GM) GM->ShowButton();
}

// First half of the truck check: the arrow moves from the driver to the load, and TakeItemFromBox
// moves it back.
void FPS::ShowTruckLoad()
{
    if (auto* vehicle = OnDriverOrParents<CarDetector>(driver)) vehicle->EnableFruit();
    DA.Show(kDriverArrow, false);
    DA.Show(kLoadArrow, true);
}

void FPS::StartHandScan() { StartDriverScan(); }

void FPS::StartBookTask()
{
    if (Level7TriggerPickDataBook) Level7TriggerPickDataBook->gameObject()->SetActive(true);
    ispickbook = true;
    DA.Show(kDriverArrow, false);
    DA.Show(kComputerArrow, true);
}

void FPS::StartBodyScan()
{
    StartDriverScan();
    DA.Show(kSwitchArrow, false);
}

void FPS::StartDriverScan()
{
    if (!driver) return;
    if (auto* cutScenes = driver->GetComponent<TimelineManager>()) cutScenes->PlayCutScene(kDriverScanCutScene);
    if (auto* collider = driver->GetComponent<BoxCollider>()) collider->set_enabled(false);
    if (auto* data = driver->GetComponent<CheckCriminal>()) {
        if (data->BIK) data->BIK->set_enabled(false);
    }
}

void FPS::PlayCriminalCutScene()
{
    GameManager* game = GameManager::instance.get();
    if (game && game->timelineManger) game->timelineManger->PlayCutScene(kCriminalCutScene);
}

void FPS::TakeItemFoundByDog()
{
    if (DogManager* dog = DogManager::instance.get()) dog->checkillegalBox();
    if (illegalObj) illegalObj->SetActive(false);
}

void FPS::TakeItemFromBox()
{
    SmoothPickAndDrop* boxTool = SmoothPickAndDrop::instance.get();
    if (boxTool) boxTool->checkillegalBox();
    if (illegalObj) illegalObj->SetActive(false);
    // isLaguage keeps clean-ups from overlapping: it is false from this press until
    // DisableBoxesTruck ends. With items taken at 0 s and 1 s, the second starts no new clean-up;
    // one taken after the 2 s wait can.
    if (isLaguage) {
        StartCoroutine(DisableBoxesTruck());
        isLaguage = false;
    }
    DA.Show(kDriverArrow, true);
    DA.Show(kLoadArrow, false);
    if (boxTool) boxTool->state = true;
}

void FPS::HideWeaponPointers()
{
    if (SmoothPickAndDrop* boxTool = SmoothPickAndDrop::instance.get()) {
        for (const auto& pointer : boxTool->ArrowSignOnWeapon)
            if (pointer) pointer->SetActive(false);
    }
}

void FPS::CheckBookOnComputer() { DataBookCheckEvent.Invoke(); }

void FPS::HideComputerArrow() { DA.Show(kComputerArrow, false); }

void FPS::opencurrentdoor(GameObject* Door)
{
    FlipTween(Door ? Door->GetComponent<TweenAnimation>() : nullptr, isOpen);
}

void FPS::CallAtandance(const SceneEvent<>& callevent) { callevent.Invoke(); }

// Without the first test, two empty references would compare equal and block the verdict before a
// driver was seen. Looking at another driver replaces the driver field, which makes a verdict
// possible again.
bool FPS::VerdictGiven() const { return driver && judgedDriver == driver; }

// The verdict is recorded before it is carried out, so a second press returns at once. For jail
// the vehicle is put on the jail path and DogIsCheck is cleared, so the next driver needs a check
// of his own; letting a vehicle pass leaves both as they were. Closing the doors and, on level 4,
// removing the load happen either way.
void FPS::GoToJail(bool ischeck)
{
    if (VerdictGiven()) return;
    judgedDriver = driver;
    ispathpoints = ischeck;
    if (CarManager* station = CarManager::instance.get()) station->CloseAllDoors();
    if (GM && GM->TS) GM->TS->PoolMove2();
    if (ischeck) {
        if (auto* follower = OnDriverOrParents<PathFollower>(driver)) follower->SetPath(gotojailpath.get());
        DogIsCheck = false;
        if (SmoothPickAndDrop* boxTool = SmoothPickAndDrop::instance.get()) {
            if (boxTool->currentlyHeldObject) boxTool->currentlyHeldObject->gameObject()->SetActive(false);
            for (const auto& highlight : boxTool->boxhighlighter)
                if (highlight) highlight->SetActive(true);
        }
        if (DataBook) DataBook->gameObject()->SetActive(false);
    }
    if (CurrentLevelIndex() == 4) {
        if (auto* vehicle = OnDriverOrParents<CarDetector>(driver)) vehicle->DisableFruit();
    }
}

// Takes its decision from ispathpoints, so SetGranted has to run first; once judgedDriver is set
// here, SetGranted no longer changes it. With ispathpoints false the doors still close and the
// driver still counts as judged, but his path stays.
void FPS::GoToJailAfterScanner()
{
    if (VerdictGiven()) return;
    judgedDriver = driver;
    if (CarManager* station = CarManager::instance.get()) station->CloseAllDoors();
    if (GM && GM->TS) GM->TS->PoolMove2();
    if (!ispathpoints || !driver) return;
    // Unlike GoToJail, which redirects a single follower, this climbs to the root and redirects
    // each follower on the way.
    for (Transform* node = driver->transform(); node; node = node->parent())
        for (PathFollower* follower : node->gameObject()->GetComponents<PathFollower>())
            follower->SetPath(gotojailpath.get());
}

// True here means jail, not passage: GoToJailAfterScanner sends the vehicle to jail when
// ispathpoints is set. Ignored after the verdict, so the recorded choice stands.
void FPS::SetGranted(bool istrue)
{
    if (!VerdictGiven()) ispathpoints = istrue;
}

void FPS::SetDriverPathFollowerBool()
{
    if (auto* follower = OnDriverOrParents<PathFollower>(driver)) follower->set_moveToPath(false);
}

// Nothing is destroyed: the follower is set to run forward and disabled, and could be enabled
// again.
void FPS::DestroytTheSpline()
{
    if (auto* follower = OnDriverOrParents<PathFollower>(driver)) {
        follower->set_reverse(false);
        follower->set_enabled(false);
    }
}

// The position is set in world space but the rotation relative to the parent, so the camera ends
// up facing the way its parent does.
void FPS::SetPlayerCamPosition()
{
    if (!PCam) return;
    PCam->transform()->set_position(kScanCameraPosition);
    PCam->transform()->set_localRotation(Quaternion::identity());
}

void FPS::setpositionandrotationCamera()
{
    if (!cantrans) return;
    cantrans->set_position(startPosition_);
    cantrans->set_rotation(startRotation_);
}

Routine FPS::DisableBoxesTruck()
{
    co_await WaitForSeconds(kTruckCleanUpSeconds);
    if (auto* vehicle = OnDriverOrParents<CarDetector>(driver)) vehicle->DisableFruit();
    // Set even when no vehicle was found; otherwise TakeItemFromBox could not start another
    // clean-up.
    isLaguage = true;
}

