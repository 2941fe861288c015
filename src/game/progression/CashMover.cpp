/*
 * Schedules the icon's removal when enabled, then covers part of the remaining distance each
 * frame.
 */
#include "game/progression/CashMover.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

using namespace engine;

void CashMover::OnEnable() { Object::Destroy(gameObject(), kLifetimeSeconds); }

void CashMover::Update()
{
    if (!pos2) return;
    // At speedFactor 5 and a 0.02 s frame, k is 0.1; the clamp keeps a long frame from
    // overshooting.
    float k = Mathf::Clamp01(speedFactor * Time::unscaledDeltaTime());
    Vector3 position = transform()->position();
    transform()->set_position(position + (pos2->position() - position) * k);
}
