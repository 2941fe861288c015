/*
 * Both handlers ignore colliders that Watched rejects and do nothing while SM is unset.
 */
#include "game/checkpoint/FrontTrigger.h"

using namespace engine;

void FrontTrigger::OnTriggerEnter(Collider& other)
{
    if (Watched(other) && SM) SM->Stop();
}

void FrontTrigger::OnTriggerExit(Collider& other)
{
    if (Watched(other) && SM) SM->StartMove();
}
