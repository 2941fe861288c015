/*
 * Holds the game paused while a short unscaled timer swaps the loading text for the OK text.
 */
#include "services/promotion/IOSRateMenuSupportManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {
void SetActive(const Ref<Text>& label, bool active)
{
    if (label) label->gameObject()->SetActive(active);
}
}  // namespace

void IOSRateMenuSupportManager::Start()
{
    Time::set_timeScale(0.0f);
    SetActive(txt_Loading, true);
    SetActive(txt_Ok, false);
}

void IOSRateMenuSupportManager::Update()
{
    // Repeated every frame, so a resume from elsewhere does not last.
    Time::set_timeScale(0.0f);
    // From 1.0 at rate 1.2, this takes about 0.83 real seconds.
    if (timer >= 0.0f) timer -= kTimerRate * Time::unscaledDeltaTime();
    if (timer < 0.0f) {
        SetActive(txt_Loading, false);
        SetActive(txt_Ok, true);
    }
}

void IOSRateMenuSupportManager::okButtonCLicked()
{
    Time::set_timeScale(1.0f);
    Object::Destroy(gameObject());
}
