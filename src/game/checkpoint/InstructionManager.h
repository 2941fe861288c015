#pragma once
// The HUD's instruction bar, which tells the inspector the next step, and the
// objective panel. The bar slides in and out with its own tween.
#include <string>

#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class InstructionManager : public engine::Behaviour, public SingletonStorage<InstructionManager> {
public:
    // The instruction manager created last.
    using SingletonStorage<InstructionManager>::instance;

    // Its first child carries the instruction label; it carries the slide tween.
    engine::Ref<engine::GameObject> instructionBar;
    engine::Ref<engine::GameObject> ObjectivePenal;
    engine::Ref<engine::Text> objectivetext;
    // The bar's tween was last played forward.
    bool Istrue = false;

    InstructionManager();

    // Shows `instruction` exactly as given, blanks and case kept.
    void CurrentInstruction(const std::string& instruction);
    // The same on the instruction manager created last, when there is one.
    static void Show(const std::string& instruction);
    void ObjectiveCall(const std::string& tanse);
    // The bar's button: slides the bar out and back in on alternate presses.
    void InstructionToggleBtn();
};
