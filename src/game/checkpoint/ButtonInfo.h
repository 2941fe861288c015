#pragma once
// A field button of the records panel: the text it shows and how its last
// comparison came out. Child 0 is the match mark, child 1 the mismatch mark.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class ButtonInfo : public engine::Behaviour {
public:
    // The two texts of the field were equal when last compared.
    bool True = false;
    engine::Ref<engine::Text> Value;

    // Shows the mark of the last comparison; the field cannot be pressed again.
    void SetColor();
};
