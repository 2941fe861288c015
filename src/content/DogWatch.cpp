#include "content/DogWatch.h"

namespace content {

void DogWatch::Update()
{
    if (!dog || !view) return;
    // Between stops the dog is not moving: once sent, it is on its round until past the last watched stop.
    sent_ = sent_ || dog->isMoving;
    const bool watching = sent_ && dog->currentWaypointIndex <= lastStop;
    if (view->activeSelf() != watching) view->SetActive(watching);
}

}  // namespace content
