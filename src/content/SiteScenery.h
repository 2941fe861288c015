#pragma once
// What stands around the checkpoint without taking part in play: the office
// and depot behind the booth, houses across the far lane, trees and the
// road signs. Models only, without colliders, so nothing here changes where
// anyone can walk or drive.
#include "platform/core/Transform.h"

namespace content {

class SiteScenery {
public:
    static void Build(engine::Transform* parent);
};

}  // namespace content
