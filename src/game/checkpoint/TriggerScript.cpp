/*
 * Runs two barriers as independent toggles: a move sets the barrier's animator and flips its open
 * flag. An opening move also starts a coroutine that waits, then calls the same move again, which
 * finds the flag set and closes the barrier. The entry move looks up the level's instruction
 * first, and afterwards hides the switch highlight and the particles.
 */
#include "game/checkpoint/TriggerScript.h"

#include <array>

#include "game/checkpoint/InstructionManager.h"
#include "game/checkpoint/LevelIndex.h"

using namespace engine;

namespace {
struct LevelInstruction {
    int level;
    const char* text;
};

// What each checkpoint level asks of the inspector once the barrier opens.
constexpr std::array<LevelInstruction, 7> kLevelInstructions{{
    {2, "Ask the driver for the documents; if they don't match, refuse entry."},
    {3, "Search the car with the dog's help."},
    {4, "Find out about the driver's baggage."},
    {5, "Check the driver with a handheld scanner."},
    {6, "Go ahead and ask the driver for the files."},
    {7, "Find out about the driver's baggage."},
    {8, "Proceed and request that the driver exit the vehicle."},
}};

void SetClosed(Animator* barrier, bool closed)
{
    if (barrier) barrier->SetBool("Idle", closed);
}
}  // namespace

// The base constructor has already set BarrierTrigger's own instance, so the hub and this layer
// each find the object through their own type.
TriggerScript::TriggerScript() { instance = this; }

// Stops at the first row for the current level; a level without a row, such as 1, shows nothing.
void TriggerScript::ShowLevelInstruction() const
{
    const int level = CurrentLevelIndex();
    for (const LevelInstruction& row : kLevelInstructions) {
        if (row.level != level) continue;
        InstructionManager::Show(row.text);
        return;
    }
}

// The instruction is shown before the flag is tested, so the timed close shows it again too.
void TriggerScript::PoolMove()
{
    ShowLevelInstruction();
    if (isOpen) {
        if (PollCollider) PollCollider->set_enabled(false);
        SetClosed(pollanim.get(), true);
        isOpen = false;
    } else {
        SetClosed(pollanim.get(), false);
        StartCoroutine(delayDownPool(poolwait));
        isOpen = true;
    }
    if (switchchangerHighlighter) switchchangerHighlighter->SetActive(false);
    if (particleobj) particleobj->SetActive(false);
}

void TriggerScript::PoolMove2()
{
    if (isOpen2) {
        if (PollCollider) PollCollider->set_enabled(false);
        SetClosed(pool2.get(), true);
        isOpen2 = false;
    } else {
        SetClosed(pool2.get(), false);
        StartCoroutine(delayDownPool2(pool2wait));
        isOpen2 = true;
    }
}

Routine TriggerScript::delayDownPool(float t)
{
    co_await WaitForSeconds(t);
    if (PollCollider) PollCollider->set_enabled(true);
    PoolMove();
}

Routine TriggerScript::delayDownPool2(float t)
{
    co_await WaitForSeconds(t);
    PoolMove2();
}
