#pragma once
// The loading screens of the menus and the gameplay HUD: child 1 of the
// screen carries its slider, child 2 its label.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class LoadingCount {
public:
    // Seconds of game time before each value of the count.
    static constexpr float kStepSeconds = 0.1f;

    static engine::Slider* SliderOf(const engine::GameObject* screen);
    static engine::Text* LabelOf(const engine::GameObject* screen);

    // Counts i from 0 to 100, waiting one step before each value, then shows
    // i + "%" on the label, i on the slider and keeps i in `percounter`; so
    // every value shows, however fast the scene would load. Once `percounter`
    // is at least 100 it loads `sceneName` asynchronously in place of the
    // loaded scenes and, when the load is done, switches the screen off.
    static engine::Routine CountThenLoad(engine::Ref<engine::GameObject> screen, int& percounter, std::string sceneName);
};
