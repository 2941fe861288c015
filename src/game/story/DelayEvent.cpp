/*
 * Runs one coroutine per request, so two overlapping calls raise the event twice.
 */
#include "game/story/DelayEvent.h"

using namespace engine;

void DelayEvent::CallDelay(float f) { StartCoroutine(Delay(f)); }

Routine DelayEvent::Delay(float f)
{
    co_await WaitForSeconds(f);
    CallEvent.Invoke();
}
