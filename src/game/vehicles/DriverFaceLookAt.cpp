/*
 * Looks the player up by tag once at start, then faces it every frame.
 */
#include "game/vehicles/DriverFaceLookAt.h"

#include "platform/core/Transform.h"

using namespace engine;

void DriverFaceLookAt::Start() { player = GameObject::FindWithTag("Player"); }

void DriverFaceLookAt::Update()
{
    if (player) transform()->LookAt(player->transform()->position());
}
