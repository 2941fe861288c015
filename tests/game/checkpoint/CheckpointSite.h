#pragma once
// A small checkpoint for the inspection tests: the hub with its HUD panels,
// the instruction bar, the action and verdict buttons, the guidance arrows,
// the two barriers, the lever, the attendance terminal, the computer, sound,
// rain, and the inspector controller on a real main camera. Vehicles with a
// driver, a door, wheels and a queue sensor are built on demand.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/checkpoint/CarController.h"
#include "game/checkpoint/CarDetector.h"
#include "game/checkpoint/CheckCriminal.h"
#include "game/checkpoint/FPS.h"
#include "game/checkpoint/InstructionManager.h"
#include "game/checkpoint/TriggerScript.h"
#include "game/progression/GameManager.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SoundManager.h"
#include "game/progression/UIManager.h"
#include "game/story/EventCall.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/motion/PathFollower.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/motion/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace checkpoint_test {

engine::GameObject* Node(const std::string& name, engine::GameObject* parent = nullptr, bool active = true);
// A static box collider with a tag, at a world position.
engine::GameObject* Solid(const std::string& name, const std::string& tag, engine::Vector3 position,
                          engine::Vector3 size = engine::Vector3::one(), engine::GameObject* parent = nullptr);
// An animator whose controller has these bool parameters (default false) and one idle state.
engine::Animator* BoolAnimator(engine::GameObject* go, std::initializer_list<const char*> parameters);
// A tween that turns its object about y; unless it plays on its own, only the game plays it.
engine::TweenAnimation* Swing(engine::GameObject* go, float degrees, float seconds, int loops = 1,
                              bool autoPlay = false);
// A path through fixed world points.
engine::WaypointPath* Route(const std::string& name, std::vector<engine::Vector3> points);

// Effect indices the game plays.
inline constexpr int kBarkSfx = 2;
inline constexpr int kBoxSfx = 7;
inline constexpr int kScannerSfx = 8;

struct Site {
    engine::Ref<GameManager> game;
    engine::Ref<UIManager> ui;
    engine::Ref<engine::GameObject> completePanel, failPanel;

    engine::Ref<InstructionManager> instructions;
    engine::Ref<engine::Text> instruction;
    engine::Ref<engine::TweenAnimation> barSlide;
    engine::Ref<engine::GameObject> objectivePanel;
    engine::Ref<engine::Text> objectiveText;

    engine::Ref<engine::GameObject> hand, dogButton, scannerButton, recordsButton, jailButton, accessButton,
        verdictPanel;
    std::vector<engine::Ref<engine::GameObject>> arrows;

    engine::Ref<TriggerScript> barrier;
    engine::Ref<engine::Animator> entryBarrier, exitBarrier;
    engine::Ref<engine::BoxCollider> entryStop;
    engine::Ref<engine::GameObject> highlighter, sparkle;

    engine::Ref<engine::GameObject> lever, attendance, computer;
    engine::Ref<engine::GameObject> attendanceHint, book, bookTarget, bookTask;
    engine::Ref<engine::GameObject> rain;
    engine::Ref<engine::ParticleSystem> rainSystem;

    engine::Ref<SoundManager> sound;
    engine::Ref<engine::AudioSource> music, sfx;

    engine::Ref<engine::Camera> camera;
    engine::Ref<FPS> fps;

    // Whether the named effect clip is the one sounding now.
    bool Sounding(int sfxIndex) const;
};

// A vehicle on a path: body (tagged "Car", out of the look ray's way), a
// queue sensor in front, a door, a wheel and a driver whose collider waits
// for the station. The wheel spins from the start.
struct Vehicle {
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::WaypointPath> route;
    engine::Ref<engine::PathFollower> follower;
    engine::Ref<CarDetector> detector;
    engine::Ref<CarController> wheels;
    engine::Ref<engine::TweenAnimation> tyre;
    engine::Ref<engine::GameObject> door;
    engine::Ref<engine::TweenAnimation> doorSwing;
    engine::Ref<engine::GameObject> driver;
    engine::Ref<CheckCriminal> record;
    engine::Ref<engine::BoxCollider> driverCollider;

    float z() const { return body->transform()->position().z; }
};

// Drives from the route's first point along +z at `speed`.
Vehicle BuildVehicle(const std::string& name, std::vector<engine::Vector3> route, float speed = 5.0f);

class CheckpointTest : public testing_support::EngineTest {
protected:
    // Saves the level index, builds the site and then `extra`, and runs the first frame.
    void Start(int level, const std::function<void()>& extra = {});
    // Turns the player camera towards a point and runs a frame so the look ray sees it.
    void Look(engine::Vector3 point);
    void Look(const engine::Ref<engine::GameObject>& target);
    void LookAtSky();
    // A person presses a HUD button: only a shown one can be pressed.
    ::testing::AssertionResult Press(const engine::Ref<engine::GameObject>& button);

    static bool Shown(const engine::Ref<engine::GameObject>& object);

    Site site;
};

}  // namespace checkpoint_test
