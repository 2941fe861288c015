#pragma once
// The level-complete and level-failed panels of the gameplay overlay. Each
// names the level and shows what it earned: stars (complete only), cash and
// experience, and on a failure why it was lost. The complete panel's main
// button is next, beside it the offer to double the cash with an ad; the
// failed panel's main button is retry, beside it the retry bought with an ad
// that keeps the level's stars, with skip and home below.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

class ResultPanel;

namespace content {

class ResultScreens {
public:
    struct Screen {
        engine::Ref<engine::GameObject> panel;
        engine::Ref<ResultPanel> view;
        engine::Ref<engine::Button> next, restart, home;
        // Double cash on the complete panel, retry keeping the stars on the failed one.
        engine::Ref<engine::Button> offer;
        // The reward burst flies from `spawn` to `target`.
        engine::Ref<engine::Transform> spawn, target;
    };

    static constexpr const char* kDoubleCashButton = "DoubleCashButton";
    static constexpr const char* kSecondChanceButton = "SecondChanceButton";
    static constexpr int kStars = 3;

    // The panels are named `name`; their buttons as GameplayHud names them.
    static Screen Complete(engine::Transform* overlay, const std::string& name);
    static Screen Failed(engine::Transform* overlay, const std::string& name);
};

}  // namespace content
