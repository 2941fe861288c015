#include "game/checkpoint/FrontTrigger.h"

#include "platform/physics/Collider.h"

using namespace engine;

bool FrontTrigger::Watched(const Collider& other) const { return other.tag() == Tag || other.tag() == Tag2; }

void FrontTrigger::OnTriggerEnter(Collider& other)
{
    if (Watched(other) && SM) SM->Stop();
}

void FrontTrigger::OnTriggerExit(Collider& other)
{
    if (Watched(other) && SM) SM->StartMove();
}
