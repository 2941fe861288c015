/*
 * Waits for the first opened lid, holds the view on that box for kSeconds, then finishes for good
 * through done_.
 */
#include "content/LoadView.h"

#include "platform/core/Time.h"

namespace content {

using namespace engine;

void LoadView::Update()
{
    if (done_ || !view || !aim || !loadDoor) return;
    // A negative time means not shown yet; the first opened lid in list order wins.
    if (shownAt_ < 0.0) {
        for (const auto& lid : lids)
            if (lid && lid->opened()) {
                box_ = lid->transform();
                shownAt_ = Time::timeAsDouble();
                view->SetActive(true);
                break;
            }
        if (!box_) return;
    }
    if (Time::timeAsDouble() - shownAt_ >= kSeconds) {
        view->SetActive(false);
        done_ = true;
        return;
    }
    // The box may still be settling on its spot: the view keeps with it.
    const Vector3 box = box_->position();
    // Flattened so that a height difference between box and door does not tilt the offsets.
    Vector3 away = box - loadDoor->position();
    away.y = 0.0f;
    away = away.normalized();
    const Vector3 side = Vector3::Cross(Vector3::up(), away);
    view->transform()->set_position(box + away * kBack + side * kSide + Vector3{0, kHeight, 0});
    aim->set_position(Vector3::Lerp(box, loadDoor->position(), kAimTowardsDoor));
}

}  // namespace content
