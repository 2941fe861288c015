/*
 * Deactivates the player object, but only makes the HUD group transparent and unresponsive, so the
 * group's object stays active.
 */
#include "game/story/ForTimeline.h"

void ForTimeline::OnEnable() { ShowPlayer(false); }

void ForTimeline::OnDisable() { ShowPlayer(true); }

void ForTimeline::ShowPlayer(bool show)
{
    if (Player) Player->SetActive(show);
    if (PlayerCanvas) {
        PlayerCanvas->set_interactable(show);
        PlayerCanvas->set_alpha(show ? 1.0f : 0.0f);
    }
}
