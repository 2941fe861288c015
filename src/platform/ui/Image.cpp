/*
 * Limits the fill amount of an image to 0..1.
 */
#include "platform/ui/Image.h"

#include "platform/core/Mathf.h"

namespace engine {

void Image::set_fillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

}  // namespace engine
