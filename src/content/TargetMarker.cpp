/*
 * Keeps one HUD marker on the first active target in a list. After the frame's other updates it
 * projects a point above that target into pixels, lets Place hold it inside the screen, and
 * converts the result to canvas units.
 */
#include "content/TargetMarker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Screen.h"

namespace content {

using namespace engine;

Vector2 TargetMarker::Place(Vector3 onScreen, Vector2 screen, float margin)
{
    Vector2 centre{screen.x * 0.5f, screen.y * 0.5f};
    Vector2 p{onScreen.x, onScreen.y};
    // Behind the camera the projection mirrors through the centre: turn it back, and put it at the bottom.
    if (onScreen.z < 0.0f) {
        // On a 1280 x 720 screen with a margin of 70, a point behind at (900, 500) turns to (380,
        // 220) and then drops to (380, 70).
        p = {2.0f * centre.x - p.x, 2.0f * centre.y - p.y};
        p.y = std::min(p.y, margin);
    }
    const Vector2 lo{margin, margin}, hi{screen.x - margin, screen.y - margin};
    if (p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y) return p;
    // Along the line from the centre, to where it meets the inset edge.
    Vector2 d{p.x - centre.x, p.y - centre.y};
    // The smaller ratio wins, so the edge met first stops the marker. With the same screen, (2000,
    // 360) lies 1360 right of the centre and 570 are allowed: the scale is about 0.42 and the
    // marker lands at (1210, 360). The 1e-3 tests avoid dividing by zero on an axis with no
    // offset.
    float scale = 1.0f;
    if (std::fabs(d.x) > 1e-3f) scale = std::min(scale, (hi.x - centre.x) / std::fabs(d.x));
    if (std::fabs(d.y) > 1e-3f) scale = std::min(scale, (hi.y - centre.y) / std::fabs(d.y));
    return {centre.x + d.x * scale, centre.y + d.y * scale};
}

void TargetMarker::LateUpdate()
{
    if (!marker) return;
    GameObject* target = nullptr;
    for (const auto& t : targets)
        if (t && t->activeInHierarchy()) {
            target = t.get();
            break;
        }
    Camera* camera = Camera::main();
    const bool shown = target && camera;
    if (marker->gameObject()->activeSelf() != shown) marker->gameObject()->SetActive(shown);
    if (!shown) return;
    const Vector3 at = target->transform()->position() + Vector3{0, lift, 0};
    const Canvas* canvas = marker->GetComponentInParent<Canvas>();
    const float scale = canvas ? std::max(1e-3f, canvas->rootCanvas()->scaleFactor()) : 1.0f;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const Vector2 p = Place(camera->WorldToScreenPoint(at), screen, kMargin * scale);
    // Place works in pixels, so the margin was scaled up before and the result is scaled down
    // here. It counts from the lower left corner, where the marker's anchor has to be.
    marker->set_anchoredPosition({p.x / scale, p.y / scale});
    if (distance) {
        const float metres = Vector3::Distance(camera->transform()->position(), at);
        distance->set_text(std::to_string(static_cast<int>(std::lround(metres))) + " m");
    }
}

}  // namespace content
