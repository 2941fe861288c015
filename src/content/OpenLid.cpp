/*
 * Plays the lid's swing once, when the inside collider becomes enabled.
 */
#include "content/OpenLid.h"

namespace content {

void OpenLid::Update()
{
    if (open_ || !inside || !swing || !inside->enabled()) return;
    open_ = true;
    swing->PlayForward();
}

}  // namespace content
