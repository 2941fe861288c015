/*
 * Works out each side's flashes from the clock alone, keeping no state between frames, and applies
 * them to glass and lamp.
 */
#include "content/LightBar.h"

#include <cmath>

#include "platform/core/Time.h"

namespace content {

using namespace engine;

namespace {

// Within its half of the round, a side flashes twice: on, off, on, off.
bool Flashing(float phase) { return phase < 0.5f && std::fmod(phase, 0.25f) < 0.15f; }

void Show(const MaterialRef& glass, const Ref<Light>& light, bool on, Color colour)
{
    if (glass) {
        glass->emission = on ? colour : colour * 0.12f;
        // Sets alpha to 1 whatever the dimming did to it.
        glass->emission.a = 1.0f;
    }
    if (light) light->intensity = on ? 4.0f : 0.0f;
}

}  // namespace

bool LightBar::RedOn(float time) { return Flashing(std::fmod(time, kRoundSeconds) / kRoundSeconds); }

// Runs half a round ahead: at 0.45 seconds red's phase is 0.5625, off, and blue's 0.0625, on.
bool LightBar::BlueOn(float time) { return Flashing(std::fmod(time + kRoundSeconds / 2, kRoundSeconds) / kRoundSeconds); }

void LightBar::Update()
{
    const float t = Time::time();
    Show(red, redLight, RedOn(t), Color(1.0f, 0.1f, 0.1f, 1.0f));
    Show(blue, blueLight, BlueOn(t), Color(0.15f, 0.3f, 1.0f, 1.0f));
}

}  // namespace content
