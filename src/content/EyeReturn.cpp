#include "content/EyeReturn.h"

#include "platform/core/Transform.h"

namespace content {

void EyeReturn::OnEnable()
{
    if (!eye) return;
    position_ = eye->transform()->localPosition();
    rotation_ = eye->transform()->localRotation();
    kept_ = true;
}

void EyeReturn::OnDisable()
{
    if (!eye || !kept_) return;
    eye->transform()->set_localPosition(position_);
    eye->transform()->set_localRotation(rotation_);
    kept_ = false;
}

}  // namespace content
