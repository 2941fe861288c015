/*
 * Runs a level guide as a state machine that advances at most one step per Tick. Tick checks the
 * step's time limit, then Run acts for one frame and reports Going or Done; Done clears the
 * per-step state and restarts the clock. The step helpers share phase_, clicked_ and seen_, so
 * they rely on that reset and on being called again every frame until they finish. Each leaves its
 * current obstacle in waitingFor_, which becomes the failure message when time runs out.
 */
#include "app/autoplay/LevelPlayer.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/Sight.h"
#include "content/GameplayHud.h"
#include "content/PatrolRig.h"
#include "game/checkpoint/TriggerScript.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/FirstPersonController.h"
#include "platform/camera/TouchLookPad.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Screen.h"
#include "platform/physics/Rigidbody.h"

namespace app::autoplay {

using namespace engine;
using content::GuideStep;

namespace {

// Game seconds a step may take before the player counts as stuck; a step
// that waits on the game itself (a vehicle's road, a dog's round, a clock)
// gets longer.
constexpr double kStepSeconds = 60.0;
constexpr double kWaitingStepSeconds = 150.0;
// How near the player must get to a spot, and how far the view may move in a frame.
constexpr float kArrivedDistance = 1.0f;
constexpr float kWalkingDistance = 0.7f;
constexpr float kMaxDragPixels = 150.0f;
constexpr float kNearDistance = 1.5f;
// The patrol car's cruising speed, m/s: fast enough for every clock, slow
// enough that the flight mode never lifts it off the road.
constexpr float kCruise = 13.0f;

// Degrees around the vertical axis, 0 along +z and 90 along +x, so (1, 0, 1) gives 45.
float Yaw(Vector3 v) { return std::atan2(v.x, v.z) * Mathf::Rad2Deg; }

double Limit(GuideStep::Kind kind)
{
    switch (kind) {
    case GuideStep::Kind::WaitActive:
    case GuideStep::Kind::WaitUntilNear:
    case GuideStep::Kind::WaitForEnd:
    case GuideStep::Kind::DriveThrough:
        return kWaitingStepSeconds;
    default:
        return kStepSeconds;
    }
}

}  // namespace

// The first step's clock starts here, not at the first Tick, so time between the two counts
// against its limit.
LevelPlayer::LevelPlayer(Engine& engine, Hands& hands, Sight& sight, content::LevelGuide guide, Verdict verdict)
    : engine_(engine), hands_(hands), sight_(sight), guide_(std::move(guide)), verdict_(verdict),
      stepStart_(engine.time().time)
{
}

// Searches again for as long as the reference is empty. A disabled body gives null, which makes
// WalkTo and Turn wait instead of steering a view that is not in use.
FirstPersonController* LevelPlayer::Body()
{
    if (!body_) body_ = engine_.FindObjectOfType<FirstPersonController>();
    return body_ && body_->isActiveAndEnabled() ? body_.get() : nullptr;
}

TouchLookPad* LevelPlayer::Pad()
{
    if (!pad_) pad_ = engine_.FindObjectOfType<TouchLookPad>();
    return pad_ && pad_->isActiveAndEnabled() ? pad_.get() : nullptr;
}

double LevelPlayer::Elapsed() const { return engine_.time().time - stepStart_; }

// Needs step_ to be a valid index. A filled problem_ is what makes stuck() true, so no later Tick
// acts, and the hands are released here because nothing would let go of a held key afterwards.
void LevelPlayer::Fail(const std::string& why)
{
    const GuideStep& step = guide_.steps[static_cast<size_t>(step_)];
    problem_ = "mode " + std::to_string(guide_.mode) + " level " + std::to_string(guide_.level) + " (" + guide_.title +
               "): stuck at step " + std::to_string(step_ + 1) + " of " + std::to_string(guide_.steps.size()) + " (" +
               step.note + "): " + why;
    hands_.Release();
}

void LevelPlayer::Tick()
{
    if (stuck() || step_ >= static_cast<int>(guide_.steps.size())) return;
    const GuideStep& step = guide_.steps[static_cast<size_t>(step_)];
    // Checked before the step runs, so a step that would finish in this very frame still fails
    // once it is over its limit.
    if (Elapsed() > Limit(step.kind)) {
        Fail(waitingFor_.empty() ? "no progress in " + std::to_string(static_cast<int>(Limit(step.kind))) + " s"
                                 : waitingFor_);
        return;
    }
    if (Run(step) == Progress::Done) {
        // Keys and the look drag must not leak into the next step. The finger is not lifted here:
        // Groom does that itself before it reports Done.
        hands_.Hold({});
        hands_.Drag(std::nullopt);
        ++step_;
        stepStart_ = engine_.time().time;
        phase_ = 0;
        onTarget_ = 0;
        seen_ = false;
        clicked_ = false;
        waitingFor_.clear();
    }
}

LevelPlayer::Progress LevelPlayer::Run(const GuideStep& step)
{
    using K = GuideStep::Kind;
    switch (step.kind) {
    case K::Interact:
    case K::LookAt: {
        GameObject* target = sight_.Find(step.target);
        // Phase 0 walks, phase 1 aims, phase 2 presses the hand button. The phases fall through,
        // so arriving and starting to aim can happen in the same frame, and once phase 0 is over
        // the player does not walk again in this step.
        if (phase_ == 0) {
            waitingFor_ = "never reached the spot to see '" + step.target + "' from";
            if (!WalkTo(step.standAt)) return Progress::Going;
            phase_ = 1;
        }
        // What the hand took may be gone once the press is in.
        if (clicked_) return Press(content::GameplayHud::kHandButton);
        if (!target) {
            waitingFor_ = "'" + step.target + "' never showed";
            hands_.Drag(std::nullopt);
            return Progress::Going;
        }
        if (phase_ == 1) {
            waitingFor_ = "the look ray never met '" + step.target + "'";
            if (!Aim(target)) return Progress::Going;
            if (step.kind == K::LookAt) return Progress::Done;
            phase_ = 2;
        }
        waitingFor_ = "the hand button never took a press for '" + step.target + "'";
        // The view or the target can move while the hand button is not yet pressable; going back
        // to phase 1 aims again, so the press goes in only with the ray on the target.
        if (!clicked_ && !Sight::LookingAt(target)) {
            phase_ = 1;
            return Progress::Going;
        }
        return Press(content::GameplayHud::kHandButton);
    }
    case K::Press:
        return Press(step.target);
    case K::WaitActive:
        waitingFor_ = "'" + step.target + "' never showed";
        return sight_.Shows(step.target) ? Progress::Done : Progress::Going;
    case K::WaitUntilNear: {
        GameObject* target = sight_.Find(step.target);
        waitingFor_ = "'" + step.target + "' never came near its spot";
        if (!target) return Progress::Going;
        // Here standAt is where the target should come to, not where the player stands. Height is
        // left out, so a pivot above or below the spot does not matter.
        Vector3 d = target->transform()->position() - step.standAt;
        d.y = 0;
        return d.magnitude() <= kNearDistance ? Progress::Done : Progress::Going;
    }
    case K::Wait:
        // The general 60 second limit applies to this step too, so its seconds have to stay below
        // that.
        return Elapsed() >= step.seconds ? Progress::Done : Progress::Going;
    case K::Verdict: {
        // Like a careful officer, the player lets the vehicle out only once the
        // entry barrier has closed behind it.
        TriggerScript* barriers = TriggerScript::instance.get();
        waitingFor_ = "the entry barrier never closed";
        // A level without a barrier script goes straight to the press.
        if (barriers && barriers->isOpen) return Progress::Going;
        return Press(verdict_ == Verdict::Right ? step.target : step.alternative);
    }
    case K::Groom:
        return Groom(step);
    case K::DriveThrough:
        return Drive(step);
    case K::WaitForEnd:
        // Never reports Done: the step lasts until the caller stops ticking or the 150 second
        // limit marks the player stuck.
        waitingFor_ = "the level never ended";
        return Progress::Going;
    }
    return Progress::Going;
}

// Takes several calls: one sends the click, later ones wait until the hands are free, and only
// then is it Done. A click sent at frame 100 is reported at 102, so the next step cannot start
// with the button still down. Until the click goes in, waitingFor_ holds the reason the button
// could not be pressed, replacing the caller's text.
LevelPlayer::Progress LevelPlayer::Press(const std::string& name)
{
    if (clicked_) {
        if (hands_.busy()) return Progress::Going;
        clicked_ = false;
        return Progress::Done;
    }
    hands_.Drag(std::nullopt);
    auto at = sight_.Pressable(name);
    if (!at || hands_.busy()) {
        waitingFor_ = sight_.WhyNotPressable(name);
        return Progress::Going;
    }
    hands_.Click(*at);
    clicked_ = true;
    return Progress::Going;
}

bool LevelPlayer::WalkTo(Vector3 spot)
{
    FirstPersonController* body = Body();
    if (!body) return false;
    Vector3 d = spot - body->transform()->position();
    d.y = 0;
    const float distance = d.magnitude();
    if (distance <= kArrivedDistance) {
        hands_.Hold({});
        return true;
    }
    // Face the spot, level, then walk while facing it.
    Camera* eye = Camera::main();
    const Vector3 from = eye ? eye->transform()->position() : body->transform()->position();
    // The point is at eye height, so the wanted pitch is level. Within 20 degrees the player walks
    // on without correcting; nearing a spot that lies 3 m to the side, the error is about 17
    // degrees at 10 m ahead but 21 at 8 m, where it stops and turns again.
    const bool facing = Turn(Vector3{spot.x, from.y, spot.z}, 20.0f);
    if (facing && distance > kWalkingDistance)
        hands_.Hold({KeyCode::W});
    else
        hands_.Hold({});
    return false;
}

bool LevelPlayer::Turn(Vector3 point, float degrees)
{
    Camera* eye = Camera::main();
    FirstPersonController* body = Body();
    TouchLookPad* pad = Pad();
    if (!eye || !body || !pad) return false;
    const Vector3 to = point - eye->transform()->position();
    const Vector3 forward = eye->transform()->forward();
    // DeltaAngle takes the short way round: from 350 to 10 degrees is +20, not -340.
    const float yawError = Mathf::DeltaAngle(Yaw(forward), Yaw(to));
    const float flat = std::sqrt(to.x * to.x + to.z * to.z);
    // Pitch grows downwards, hence the minus: a point above the eye needs a negative pitch. The
    // drag below flips the sign again for the same reason.
    const float wantedPitch = -std::atan2(to.y, flat) * Mathf::Rad2Deg;
    const float pitchError = wantedPitch - body->pitch();
    if (std::abs(yawError) <= degrees && std::abs(pitchError) <= degrees) {
        hands_.Drag(std::nullopt);
        return true;
    }
    // A drag of one pixel turns the view by the pad's and the body's sensitivities.
    const float degreesPerPixel = pad->sensitivity * body->lookSensitivity;
    if (degreesPerPixel <= 0.0f) return false;
    // At 0.2 degrees per pixel, an error of 10 degrees asks for 50 pixels, while 90 degrees would
    // ask for 450 and is cut to 150, leaving the rest to later frames.
    const Vector2 step{std::clamp(yawError / degreesPerPixel, -kMaxDragPixels, kMaxDragPixels),
                       std::clamp(-pitchError / degreesPerPixel, -kMaxDragPixels, kMaxDragPixels)};
    // The press only takes hold of a free point; turning starts with the move in a later frame.
    if (!hands_.dragging()) {
        if (auto start = Sight::FreeLookPoint()) hands_.Drag(*start);
        return false;
    }
    const Vector2 next = hands_.pointer() + step;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Out of room on the pad: lift the finger and start again from the middle.
    if (next.x < 0.42f * w || next.x > w - 2 || next.y < 2 || next.y > h - 2) {
        hands_.Drag(std::nullopt);
        return false;
    }
    hands_.Drag(next);
    return false;
}

// The ray decides, not the angle, so Turn's result is ignored. A miss sets the count back to zero,
// so a ray that merely sweeps across the target does not count as aimed.
bool LevelPlayer::Aim(GameObject* target)
{
    if (Sight::LookingAt(target)) {
        hands_.Drag(std::nullopt);
        return ++onTarget_ >= 2;
    }
    onTarget_ = 0;
    Turn(Sight::AimPoint(target), 0.3f);
    return false;
}

// Phase 0 presses the tool's button, phase 1 puts the finger on the tool, phase 2 strokes the
// coat. A tool that was not caught sends phase 2 back to phase 1 without pressing the button
// again.
LevelPlayer::Progress LevelPlayer::Groom(const GuideStep& step)
{
    constexpr const char* kTool = "GroomTool";
    constexpr const char* kCoat = "Tommy";
    if (phase_ == 0) {
        // Pick the stage's tool first.
        if (Press(step.target) == Progress::Going) {
            waitingFor_ = "tool button: " + waitingFor_;
            return Progress::Going;
        }
        phase_ = 1;
    }
    if (phase_ == 1) {
        // Put a finger on the tool once the view has settled on the table.
        GameObject* tool = sight_.Find(kTool);
        waitingFor_ = "the grooming tool never showed";
        // While the camera blends, the tool's screen point keeps moving and the finger would land
        // beside it.
        if (!tool || !ViewSettled()) return Progress::Going;
        auto at = Sight::OnScreen(tool->transform()->position());
        if (!at) return Progress::Going;
        hands_.Touch(*at);
        toolStart_ = tool->transform()->position();
        phase_ = 2;
        phaseStart_ = engine_.time().time;
        return Progress::Going;
    }
    // Stroke the coat until the stage is over: the tool goes away.
    GameObject* tool = sight_.Find(kTool);
    // Find also gives null for an inactive tool, so hiding it ends the stage as well as destroying
    // it.
    if (!tool) {
        hands_.Touch(std::nullopt);
        return Progress::Done;
    }
    const double t = engine_.time().time - phaseStart_;
    // A tool that does not follow the finger was not caught: lift and try again.
    if (t > 0.5 && Vector3::Distance(tool->transform()->position(), toolStart_) < 0.01f) {
        hands_.Touch(std::nullopt);
        phase_ = 1;
        return Progress::Going;
    }
    GameObject* coat = sight_.Find(kCoat);
    waitingFor_ = "the stage never finished";
    Transform* body = coat ? coat->transform()->Find("Body") : nullptr;
    auto centre = body ? Sight::OnScreen(Sight::AimPoint(body->gameObject())) : std::nullopt;
    if (!centre) return Progress::Going;
    // Sways 60 pixels to each side about every 0.7 s and 12 up and down about every 0.9 s; the
    // unequal rates keep the strokes from retracing one line. The centre is projected anew each
    // frame, so they follow the body.
    const Vector2 stroke{static_cast<float>(60.0 * std::sin(t * 9.0)), static_cast<float>(12.0 * std::cos(t * 7.0))};
    hands_.Touch(*centre + stroke);
    return Progress::Going;
}

// A camera without a brain cannot blend and counts as settled.
bool LevelPlayer::ViewSettled() const
{
    Camera* eye = Camera::main();
    auto* brain = eye ? eye->GetComponent<CameraBrain>() : nullptr;
    return !brain || !brain->IsBlending();
}

LevelPlayer::Progress LevelPlayer::Drive(const GuideStep& step)
{
    GameObject* car = sight_.Find(content::PatrolRig::kCar);
    waitingFor_ = "the patrol car never showed";
    if (!car) return Progress::Going;
    GameObject* target = sight_.Find(step.target);
    if (!target) {
        // seen_ tells a gate that has not appeared yet from one that has gone: the first keeps the
        // step waiting, the second completes it.
        waitingFor_ = "'" + step.target + "' never showed";
        // Passed already: the gate goes once it is driven through.
        return seen_ ? Progress::Done : Progress::Going;
    }
    seen_ = true;
    auto* body = car->GetComponent<Rigidbody>();
    const Vector3 velocity = body ? body->velocity() : Vector3{};
    const float speed = Vector3{velocity.x, 0, velocity.z}.magnitude();
    if (step.decisive && verdict_ == Verdict::Wrong) {
        // Let the last one go: stop and wait for the clock.
        waitingFor_ = "the clock never ran out";
        // Brakes only above 0.5 m/s, then lets every key go.
        hands_.Hold(speed > 0.5f ? std::set<KeyCode>{KeyCode::DownArrow} : std::set<KeyCode>{});
        return Progress::Going;
    }
    waitingFor_ = "never got through '" + step.target + "'";
    const Vector3 forward = car->transform()->forward();
    const Vector3 to = target->transform()->position() - car->transform()->position();
    // With the target 10 degrees to the right and the car turning right at 50 degrees per second,
    // the error is 10 - 15 = -5, so it already steers left to end the turn.
    const float yawRate = body ? body->angularVelocity().y * Mathf::Rad2Deg : 0.0f;
    // Steer on where the heading will be a moment from now, so the car does not weave.
    const float error = Mathf::DeltaAngle(Yaw(forward), Yaw(to)) - yawRate * 0.3f;
    // Within 2 degrees neither steering key is held, and between 13 and 17 m/s the car coasts, so
    // the keys do not flicker around the wanted values.
    std::set<KeyCode> keys;
    if (error > 2.0f) keys.insert(KeyCode::RightArrow);
    if (error < -2.0f) keys.insert(KeyCode::LeftArrow);
    if (speed < kCruise) keys.insert(KeyCode::UpArrow);
    if (speed > kCruise + 4.0f) keys.insert(KeyCode::DownArrow);
    hands_.Hold(keys);
    return Progress::Going;
}

}  // namespace app::autoplay
