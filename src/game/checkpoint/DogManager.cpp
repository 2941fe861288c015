/*
 * Drives the sniffer dog's round as a routine that walks the waypoints and pauses at them. GoTommy
 * starts it; when the dog reaches the fourth stop and the driver is a criminal, Bark sets iscrime,
 * which holds the index at that stop until checkillegalBox clears it. Both endings set DogIsCheck
 * on the FPS controller: checkillegalBox after a find, the routine itself after an empty round.
 */
#include "game/checkpoint/DogManager.h"

#include "game/checkpoint/CheckCriminal.h"
#include "game/checkpoint/FPS.h"
#include "game/checkpoint/InstructionManager.h"
#include "game/progression/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/motion/Tweens.h"

using namespace engine;

namespace {
constexpr int kBarkWaypoint = 3;
constexpr float kTurnSeconds = 0.3f;
constexpr int kBarkSound = 2;
constexpr float kBarkMusicBreakSeconds = 10.0f;
const char* const kNothingFound = "The dog found nothing. Decide on the driver.";

// Judges the driver FPS holds when the dog reaches the stop, not when it was sent; a missing
// inspector, driver or CheckCriminal counts as not criminal.
bool DriverIsCriminal()
{
    FPS* inspector = FPS::instance.get();
    if (!inspector || !inspector->driver) return false;
    const auto* data = inspector->driver->GetComponent<CheckCriminal>();
    return data && data->IsCriminal;
}
}  // namespace

DogManager::DogManager() { instance = this; }

void DogManager::Start() { agent = GetComponent<NavigationAgent>(); }

void DogManager::Set(const char* parameter, bool on) const
{
    if (DogAnim) DogAnim->SetBool(parameter, on);
}

void DogManager::GoTommy()
{
    StartCoroutine(MoveToNextWaypoint());
    Set("Walk", true);
    // From here on FPS::Resolve yields null for the dog button, so looking at the driver no longer
    // shows it.
    if (FPS* inspector = FPS::instance.get()) inspector->Clicked = true;
}

void DogManager::checkillegalBox()
{
    iscrime = false;
    if (SM) SM->StopSfx();
    Set("Bark", false);
    if (FPS* inspector = FPS::instance.get()) inspector->DogIsCheck = true;
}

void DogManager::Bark()
{
    Set("Bark", true);
    InstructionManager::Show("The dog found an illegal item. Go and check it.");
    if (DogBarkingRotationTrans && agent) {
        const Vector3 pose = DogBarkingRotationTrans->transform()->localEulerAngles();
        // Wraps each angle into the range from 0 to 360, so -90 becomes 270.
        const Vector3 facing{Mathf::Repeat(pose.x, 360.0f), Mathf::Repeat(pose.y, 360.0f), Mathf::Repeat(pose.z, 360.0f)};
        Tweens::Rotate(agent->transform(), facing, kTurnSeconds, RotateMode::Shortest)->SetEase(Ease::Linear);
    }
    iscrime = true;
    if (SM) {
        SM->PlaySpecificSfx(kBarkSound);
        SM->MusicPlayStop(kBarkMusicBreakSeconds);
    }
    if (weapon) weapon->SetActive(true);
}

Routine DogManager::MoveToNextWaypoint()
{
    // The dog may be sent before its first frame.
    if (!agent) agent = GetComponent<NavigationAgent>();
    const auto count = [this] { return static_cast<int>(waypoints.size()); };
    bool found = false;
    while (currentWaypointIndex < count()) {
        // The agent may be removed during a pause: the route ends with it.
        if (!agent) co_return;
        if (!isMoving) {
            if (const auto& target = waypoints[static_cast<size_t>(currentWaypointIndex)])
                agent->SetDestination(target->position());
            Set("Idle", false);
            Set("Sniff", false);
            Set("Walk", true);
            isMoving = true;
            if (currentWaypointIndex == count() - 1) Set("Walk", false);
        }
        while (isMoving) {
            if (!agent) co_return;
            // The path is tested first, so a dog that has no path yet does not count as arrived.
            if (agent->hasPath() && agent->remainingDistance() <= agent->stoppingDistance()) {
                isMoving = false;
                if (currentWaypointIndex <= kBarkWaypoint) {
                    Set("Walk", false);
                    Set("Sniff", true);
                    if (currentWaypointIndex == kBarkWaypoint && DriverIsCriminal()) {
                        Bark();
                        found = true;
                    }
                }
                const size_t index = static_cast<size_t>(currentWaypointIndex);
                // A stop without an entry in pauseTimes waits 0 seconds.
                co_await WaitForSeconds(index < pauseTimes.size() ? pauseTimes[index] : 0.0f);
                // While iscrime is set the index stays at 3, so the outer loop sends the dog to
                // the same stop again; once it is cleared, the end of a pause moves the index to
                // 4.
                if (!iscrime) ++currentWaypointIndex;
            }
            co_await NextFrame();
        }
    }
    // A round that found nothing is a finished check as well: the driver can be judged.
    if (found) co_return;
    InstructionManager::Show(kNothingFound);
    if (FPS* inspector = FPS::instance.get()) inspector->DogIsCheck = true;
}
