#pragma once
// The inspector's interaction controller. Every frame it looks along the
// main camera, recognises the looked-at thing by its tag and offers the
// matching on-screen buttons (a near miss of a usable thing counts, see
// LookRay); the hand button then acts on that thing, and
// what addressing the driver starts depends on the level. It also carries
// out the verdict on the current vehicle, moves the guidance arrows on and
// carries the document book of the licence level.
//
// The hub is read when the controller is enabled, so the scene wakes the
// GameManager before it.
#include <string>
#include <vector>

#include "core/SingletonStorage.h"
#include "game/checkpoint/LookRay.h"
#include "game/progression/OfficerGuidance.h"
#include "platform/anim/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/motion/WaypointPath.h"

class GameManager;
class LevelManager;
class TimelineManager;

class FPS : public OfficerGuidance, public SingletonStorage<FPS> {
public:
    // The controller created last.
    using SingletonStorage<FPS>::instance;

    // Guidance arrows by role.
    static constexpr int kAttendanceArrow = 0;
    static constexpr int kSwitchArrow = 1;
    static constexpr int kDriverArrow = 2;
    static constexpr int kLoadArrow = 3;
    static constexpr int kComputerArrow = 4;

    engine::Ref<GameManager> GM;
    float maxDistance = 1000.0f;
    // Buttons of the HUD; the verdict panel is the parent of goOnTrueWay.
    engine::Ref<engine::GameObject> HandButton;
    engine::Ref<engine::GameObject> DogSearchBtn;
    engine::Ref<engine::GameObject> ScannerBtn;
    engine::Ref<engine::GameObject> datapenalBtn;
    engine::Ref<engine::GameObject> gotojailBtn;
    engine::Ref<engine::GameObject> goOnTrueWay;
    // The player camera; its pose at creation is where setpositionandrotationCamera returns it.
    engine::Ref<engine::Transform> cantrans;
    engine::Ref<engine::Camera> PCam;
    engine::Ref<engine::Transform> DataBook;
    engine::Ref<engine::Transform> BookTarget;
    engine::Ref<engine::Transform> Level7TriggerPickDataBook;
    engine::Ref<engine::Transform> attendanceInstrcutionHand;
    float smoothSpeed = 0.0f;
    float stoppingDistance = 0.01f;
    // The book stops being carried once this reaches 0.9.
    float t = 0.0f;
    engine::SceneEvent<> DataBookCheckEvent;
    engine::Ref<engine::GameObject> RainParticles;
    // Carried for the scene.
    engine::Ref<LevelManager> LM;
    engine::Ref<engine::WaypointPath> pathpoints;
    engine::Ref<TimelineManager> TMDriver;
    engine::Ref<engine::AudioSource> PFootStepAudio;

    std::string currentTag;
    // What the hand button would act on now; empty while the button is hidden.
    engine::Ref<engine::GameObject> lookTarget;
    engine::Ref<engine::GameObject> currentobj;
    engine::Ref<engine::GameObject> cardoor;
    engine::Ref<engine::GameObject> driver;
    engine::Ref<engine::GameObject> illegalObj;
    // The last looked-at driver's criminal flag and paths.
    bool ischeckDriver = false;
    engine::Ref<engine::WaypointPath> gotojailpath;
    engine::Ref<engine::WaypointPath> path;
    // The level's check is done: the verdict buttons may show.
    bool DogIsCheck = false;
    // The dog has been sent.
    bool Clicked = false;
    bool ispickbook = false;
    // One open flag for every door.
    bool isOpen = false;
    // The truck clean-up may be started.
    bool isLaguage = true;
    // The jail verdict was chosen.
    bool ispathpoints = false;
    // The driver the last verdict was given on: his vehicle gets no second one.
    engine::Ref<engine::GameObject> judgedDriver;

    FPS();

    // Whether the hand can act on a thing of this tag (the look ray's assist reaches for these).
    static bool Usable(const std::string& tag);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The look ray and the book carry.
    void Update() override;

    void handButton();
    void Action(const std::string& tag);
    void opencurrentdoor(engine::GameObject* Door);
    void CallAtandance(const engine::SceneEvent<>& callevent);
    // True sends the vehicle to jail; false lets it pass on its own path.
    void GoToJail(bool ischeck);
    void GoToJailAfterScanner();
    void SetGranted(bool istrue);
    // True once the looked-at driver has had his verdict: the verdict
    // buttons are not offered again and a second verdict does nothing.
    bool VerdictGiven() const;
    void SetDriverPathFollowerBool();
    void DestroytTheSpline();
    void SetPlayerCamPosition();
    void setpositionandrotationCamera();
    // The truck clean-up: 2 s after the item is taken the load goes.
    engine::Routine DisableBoxesTruck();

private:
    struct ActionRow;
    struct DriverLookRow;
    enum class Shown;

    static const std::vector<ActionRow>& ActionTable();
    static const std::vector<DriverLookRow>& DriverLookTable();
    static bool OffersVerdict(Shown what);

    void LookAt(engine::GameObject* target);
    void LookAtDriver(engine::GameObject* target);
    void CarryBook();
    engine::GameObject* Resolve(Shown what) const;
    void SetShown(engine::GameObject* target, bool on) const;

    // Action steps, one per row of the action table.
    void MarkAttendance();
    void OperateSwitch();
    void RequestDocuments();
    void ShowTruckLoad();
    void StartHandScan();
    void StartBookTask();
    void StartBodyScan();
    void PlayCriminalCutScene();
    void TakeItemFoundByDog();
    void TakeItemFromBox();
    void HideWeaponPointers();
    void CheckBookOnComputer();
    void HideComputerArrow();
    void StartDriverScan();

    engine::Vector3 startPosition_;
    engine::Quaternion startRotation_;
    engine::DelegateToken handListener_;
    LookRay look_;
};
