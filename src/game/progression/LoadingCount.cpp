/*
 * Finds the slider and label of a loading screen by child position, and runs a timed count before
 * it loads a scene. The count follows game time, not the progress of the load.
 */
#include "game/progression/LoadingCount.h"

#include "platform/core/AsyncOperation.h"
#include "platform/core/SceneSystem.h"
#include "platform/core/Transform.h"

using namespace engine;

namespace {
template <class T>
T* ChildComponent(const GameObject* screen, int index)
{
    // A null screen or one with too few children gives null, which callers have to test for.
    if (!screen || screen->transform()->childCount() <= index) return nullptr;
    return screen->transform()->GetChild(index)->gameObject()->GetComponent<T>();
}
}  // namespace

Slider* LoadingCount::SliderOf(const GameObject* screen) { return ChildComponent<Slider>(screen, 1); }

Text* LoadingCount::LabelOf(const GameObject* screen) { return ChildComponent<Text>(screen, 2); }

Routine LoadingCount::CountThenLoad(Ref<GameObject> screen, int& percounter, std::string sceneName)
{
    // There are 101 values with a wait of 0.1 seconds before each, so the load starts after about
    // 10.1 seconds of game time.
    for (int i = 0; i <= 100; ++i) {
        co_await WaitForSeconds(kStepSeconds);
        if (Text* label = LabelOf(screen.get())) label->set_text(std::to_string(i) + "%");
        if (Slider* slider = SliderOf(screen.get())) slider->set_value(static_cast<float>(i));
        percounter = i;
    }
    co_await WaitUntil([&percounter] { return percounter >= 100; });
    auto load = SceneManager::LoadSceneAsync(sceneName);
    if (!load) co_return;
    co_await AwaitLoad(*load);
    // The load replaces the loaded scenes, so the screen is tested again before use.
    if (screen) screen->SetActive(false);
}
