/*
 * Keeps the eye's local pose and field of view on enable and writes them back on disable.
 */
#include "content/EyeReturn.h"

#include "platform/core/Transform.h"

namespace content {

void EyeReturn::OnEnable()
{
    if (!eye) return;
    position_ = eye->transform()->localPosition();
    rotation_ = eye->transform()->localRotation();
    fieldOfView_ = eye->fieldOfView();
    kept_ = true;
}

void EyeReturn::OnDisable()
{
    // If the eye was unset at enable, nothing was kept, and restoring would write the default pose
    // and a zero field of view.
    if (!eye || !kept_) return;
    eye->transform()->set_localPosition(position_);
    eye->transform()->set_localRotation(rotation_);
    eye->set_fieldOfView(fieldOfView_);
    kept_ = false;
}

}  // namespace content
