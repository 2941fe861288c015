/*
 * Relays engine callbacks straight to the event lists set up on the object, letting trigger
 * contacts through only for the chosen tag. Start also launches the timers, which wait side by
 * side; the disabling one exists only if DisableOrNot is set by then.
 */
#include "ads/AdsEvents.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

using namespace engine;

void AdsEvents::Awake() { AwakeEvent.Invoke(); }

void AdsEvents::OnEnable() { OnEnableEvent.Invoke(); }

void AdsEvents::Start()
{
    // Start runs once per lifetime, so the timers do too, however often the object is re-enabled.
    OnStartEvent.Invoke();
    StartCoroutine(FireAfterDelay());
    if (DisableOrNot) StartCoroutine(DisableAfterDelay());
}

void AdsEvents::OnDisable() { OnDisableEvent.Invoke(); }

void AdsEvents::OnDestroy() { OnDestroyEvent.Invoke(); }

void AdsEvents::OnTriggerEnter(Collider& other)
{
    if (other.CompareTag(TriggerTagToDetect)) OnTriggerEnterEvent.Invoke();
}

void AdsEvents::OnTriggerExit(Collider& other)
{
    if (other.CompareTag(TriggerTagToDetect)) OntriggerExitEvent.Invoke();
}

void AdsEvents::AnimationEndEvent() { onAnimationEndEvent.Invoke(); }

Routine AdsEvents::FireAfterDelay()
{
    // Waits in game time, unlike the ad counters, which use real time.
    co_await WaitForSeconds(DelayEventTime);
    EventAfterTime.Invoke();
}

Routine AdsEvents::DisableAfterDelay()
{
    co_await WaitForSeconds(TimeToDisable);
    gameObject()->SetActive(false);
}
