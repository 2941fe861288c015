/*
 * Relays activation and trigger contacts to scene events. The time scale changes before the event
 * is raised, so listeners to a UI panel's opening already run with game time stopped.
 */
#include "game/story/MyEvents.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

using namespace engine;

void MyEvents::OnEnable()
{
    if (IsUi) Time::set_timeScale(0.0f);
    Onenable.Invoke();
}

void MyEvents::OnDisable()
{
    if (IsUi) Time::set_timeScale(1.0f);
    onDisable.Invoke();
}

void MyEvents::OnTriggerEnter(Collider& other)
{
    if (other.gameObject()->tag == tag) Ontriggerenter.Invoke();
}

void MyEvents::OnTriggerExit(Collider& other)
{
    if (other.gameObject()->tag == tag) ontriggerexit.Invoke();
}
