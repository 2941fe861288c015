/*
 * Runs a timed conversation when a tagged pedestrian enters the trigger. The entry stores the
 * pedestrian and its animator in fields and starts the officer's gestures; the coroutine then
 * stops, places and finally releases the walker, reading those fields again after each wait.
 */
#include "game/checkpoint/PoliceTalkWithPedestrain.h"

#include "platform/motion/PathFollower.h"
#include "platform/physics/Collider.h"

using namespace engine;

namespace {
// The pedestrian walks on this long before stopping at the meeting spot.
constexpr float kWalkOnSeconds = 4.0f;

void Set(const Ref<Animator>& animator, const char* parameter, bool on)
{
    if (animator) animator->SetBool(parameter, on);
}

PathFollower* Walker(const Ref<GameObject>& pedestrian)
{
    return pedestrian ? pedestrian->GetComponent<PathFollower>() : nullptr;
}
}  // namespace

void PoliceTalkWithPedestrain::OnTriggerEnter(Collider& other)
{
    GameObject* pedestrian = other.gameObject();
    if (!pedestrian->CompareTag("PedestrainTalker")) return;
    currentPedestrain = pedestrian;
    pedestAnim = pedestrian->GetComponentInChildren<Animator>();
    Set(policeAnim, "Sign", true);
    Set(policeAnim, "Talk", true);
    StartCoroutine(DelayForReset());
}

Routine PoliceTalkWithPedestrain::DelayForReset()
{
    co_await WaitForSeconds(kWalkOnSeconds);
    // Stopped before being placed, so that the path does not carry the pedestrian off the spot.
    if (PathFollower* walker = Walker(currentPedestrain)) walker->Pause(0.0f);
    if (currentPedestrain && pedestrainPosition) {
        currentPedestrain->transform()->set_position(pedestrainPosition->position());
        currentPedestrain->transform()->set_rotation(pedestrainPosition->rotation());
    }
    Set(pedestAnim, "Talk", true);
    // The officer has been talking since the entry, so with an `endCumnicationTime` of 6 the
    // officer talks for 10 seconds and the pedestrian for 6.
    co_await WaitForSeconds(endCumnicationTime);
    Set(pedestAnim, "Talk", false);
    Set(policeAnim, "Talk", false);
    Set(policeAnim, "Sign", false);
    if (PathFollower* walker = Walker(currentPedestrain)) walker->Resume();
}
