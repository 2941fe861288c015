/*
 * Writes the texts of the instruction bar and the objective panel and toggles the bar's slide.
 * Other code can go through the static Show, which drops the text when no manager exists.
 */
#include "game/checkpoint/InstructionManager.h"

#include "game/checkpoint/FlipTween.h"
#include "platform/motion/TweenAnimation.h"

using namespace engine;

InstructionManager::InstructionManager() { instance = this; }

void InstructionManager::CurrentInstruction(const std::string& instruction)
{
    // GetChild(0) needs a child to be there, so a bar without one is left alone.
    if (!instructionBar || instructionBar->transform()->childCount() == 0) return;
    if (auto* label = instructionBar->transform()->GetChild(0)->gameObject()->GetComponent<Text>())
        label->set_text(instruction);
}

void InstructionManager::Show(const std::string& instruction)
{
    if (InstructionManager* bar = instance.get()) bar->CurrentInstruction(instruction);
}

void InstructionManager::ObjectiveCall(const std::string& tanse)
{
    if (ObjectivePenal) ObjectivePenal->SetActive(true);
    if (objectivetext) objectivetext->set_text(tanse);
}

void InstructionManager::InstructionToggleBtn()
{
    // `Istrue` goes by reference, so the direction FlipTween flips is remembered here between
    // presses.
    FlipTween(instructionBar ? instructionBar->GetComponent<TweenAnimation>() : nullptr, Istrue);
}
