#include "ads/AdsCounter.h"

#include <cmath>

#include "platform/core/GameObject.h"

using namespace engine;

void AdsCounter::OnEnable() { StartCoroutine(Count()); }

Routine AdsCounter::Count()
{
    float left = seconds;
    while (left > 0.0f) {
        const float shown = std::ceil(left);
        if (counterText) counterText->set_text(caption + std::to_string(static_cast<int>(shown)));
        // The first step takes the fraction, so every later one is a whole second.
        const float step = left - (shown - 1.0f);
        co_await WaitForSecondsRealtime(step);
        left -= step;
    }
    // Switching the panel off ends this routine after the current step, so the event still fires.
    gameObject()->SetActive(false);
    onCountEnd.Invoke();
}
