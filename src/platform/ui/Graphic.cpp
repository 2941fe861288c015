/*
 * Gives a graphic its rectangle and canvas, both looked up afresh on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRevision.h"

namespace engine {

RectTransform* Graphic::rectTransform()
{
    if (auto* rt = GetComponent<RectTransform>()) return rt;
    return gameObject()->AddComponent<RectTransform>();
}

void Graphic::set_raycastTarget(bool v)
{
    // Goes through UIRevision because EventSystem reuses its last hit while the revision stands
    // still.
    UIRevision::Set(raycastTarget_, v);
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace engine
