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
// The texts are shown as they stand, blanks included.
constexpr std::array<LevelInstruction, 7> kLevelInstructions{{
    {2, "Request the driver's documents; if they don't match, decline it."},
    {3, "Using the dog's assistance, search the car. "},
    {4, "Find Out About The Driver's Baggage. "},
    {5, "Verify the driver with a handheld scanner. "},
    {6, " Proceed And Request The Files From Dirver."},
    {7, "Find Out About The Driver's Baggage. "},
    {8, "Proceed and request that the driver exit the vehicle."},
}};

void SetClosed(Animator* barrier, bool closed)
{
    if (barrier) barrier->SetBool("Idle", closed);
}
}  // namespace

TriggerScript::TriggerScript() { instance = this; }

void TriggerScript::ShowLevelInstruction() const
{
    const int level = CurrentLevelIndex();
    for (const LevelInstruction& row : kLevelInstructions) {
        if (row.level != level) continue;
        InstructionManager::Show(row.text);
        return;
    }
}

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
    if (isOpen) {
        if (PollCollider) PollCollider->set_enabled(false);
        SetClosed(pool2.get(), true);
        isOpen = false;
    } else {
        SetClosed(pool2.get(), false);
        StartCoroutine(delayDownPool2(pool2wait));
        isOpen = true;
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
