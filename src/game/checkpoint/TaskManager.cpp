/*
 * Copies just the start point's position to the hub's player, and does nothing when the hub,
 * player or point is missing.
 */
#include "game/checkpoint/TaskManager.h"

#include "game/progression/GameManager.h"

using namespace engine;

void TaskManager::OnEnable()
{
    GameManager* game = GameManager::instance.get();
    if (!game || !game->MainPlayer || !StartPoint) return;
    game->MainPlayer->transform()->set_position(StartPoint->position());
}
