/*
 * Switches the scanner's display as colliders tagged Box enter and leave. Entry swaps the lamps,
 * opens the panels, outlines the item, plays a sound and posts a message, while exit undoes just
 * part of that.
 */
#include "game/checkpoint/CheckWithScannerTrigger.h"

#include "game/checkpoint/InstructionManager.h"
#include "game/progression/SoundManager.h"
#include "platform/anim/Outline.h"
#include "platform/physics/Collider.h"

using namespace engine;

namespace {
constexpr int kScannerHitSound = 8;
constexpr float kMusicBreakSeconds = 3.0f;

void SetShown(const Ref<GameObject>& object, bool on)
{
    // Unassigned objects are skipped, which lets the optional panel stay empty.
    if (object) object->SetActive(on);
}
}  // namespace

void CheckWithScannerTrigger::OnTriggerEnter(Collider& other)
{
    if (!other.CompareTag("Box")) return;
    SetShown(WeaponDectedPenal, true);
    if (auto* highlight = other.gameObject()->GetComponent<Outline>()) highlight->set_enabled(true);
    SetShown(redobj, true);
    SetShown(greenobj, false);
    SetShown(grantedPenal, true);
    if (SM) {
        SM->PlaySpecificSfx(kScannerHitSound);
        SM->MusicPlayStop(kMusicBreakSeconds);
    }
    InstructionManager::Show("You found an illegal weapon.");
    SetShown(instructionHandScanner, false);
}

void CheckWithScannerTrigger::OnTriggerExit(Collider& other)
{
    if (!other.CompareTag("Box")) return;
    // Only the lamps and the sound are put back; the panels, the outline and the hidden
    // instruction stay as entry left them.
    SetShown(redobj, false);
    SetShown(greenobj, true);
    if (SM) SM->StopSfx();
}
