/*
 * Adds each frame's forward travel to one angle shared by the wheels, so sideways movement does
 * not turn them.
 */
#include "content/RollingWheels.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace content {

using namespace engine;

void RollingWheels::OnEnable() { last_ = transform()->position(); }

void RollingWheels::LateUpdate()
{
    const Vector3 now = transform()->position();
    // Backwards along the body rolls the wheels back.
    const float rolled = Vector3::Dot(now - last_, transform()->forward());
    last_ = now;
    if (radius <= 0.0f || rolled == 0.0f) return;
    // Arc over radius gives radians: 0.19 rolled on 0.38 adds about 28.6 degrees.
    degrees_ = Mathf::Repeat(degrees_ + rolled / radius * Mathf::Rad2Deg, 360.0f);
    for (const auto& wheel : wheels)
        if (wheel) wheel->set_localRotation(Quaternion::Euler(degrees_, 0, 0));
}

}  // namespace content
