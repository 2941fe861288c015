#pragma once
// Sits on a truck: once a load box put down to be opened swings its lid, a
// view from behind the box shows it open in front of the truck's dropped
// load door and the rest of the load, for a moment; then the player's eye
// is given back (the view's EyeReturn), before the hand is wanted in the
// open box.
#include <vector>

#include "content/OpenLid.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace content {

class LoadView final : public engine::Behaviour {
public:
    // How long the view stays up, in game seconds.
    static constexpr float kSeconds = 1.0f;
    // The view stands behind the opened box, seen from the load door: this
    // far back, this far to the side (so the marker over the box stays off
    // the truck) and this high; it looks at this fraction of the way from
    // the box to the door.
    static constexpr float kBack = 2.6f;
    static constexpr float kSide = 1.0f;
    static constexpr float kHeight = 2.4f;
    static constexpr float kAimTowardsDoor = 0.45f;

    std::vector<engine::Ref<OpenLid>> lids;
    engine::Ref<engine::Transform> loadDoor;
    // The view (a virtual camera with an EyeReturn) and the point it looks at.
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::Transform> aim;

    void Update() override;

private:
    engine::Ref<engine::Transform> box_;
    double shownAt_ = -1.0;
    bool done_ = false;
};

}  // namespace content
