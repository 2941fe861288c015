#pragma once
// The checkpoint every level of the first mode shares: ground and roads, the
// entry and exit barriers (the barrier trigger with both animators, the
// entry stop collider and an arm stop on each barrier), the inspection
// station, the booth with the attendance terminal, the barrier lever, the
// computer and the document book, the guidance arrows, the box tool with its
// drop spots and weapon pointers, the rain, and the fenced yard.
#include <array>

#include "content/CheckpointVehicle.h"
#include "content/SiteLayout.h"
#include "game/checkpoint/CarManager.h"
#include "game/checkpoint/SmoothPickAndDrop.h"
#include "game/checkpoint/TriggerScript.h"
#include "game/progression/SoundManager.h"
#include "game/story/EventCall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace content {

class CheckpointSite {
public:
    // Object names the built-in player and the tests look up.
    static constexpr const char* kTerminal = "AttendanceTerminal";
    static constexpr const char* kLever = "BarrierLever";
    static constexpr const char* kComputer = "Computer";
    static constexpr const char* kStation = "InspectionStation";
    // The station's tag, for the vehicles to notice they have arrived.
    static constexpr const char* kStationTag = "Station";
    static constexpr int kArrows = 5;

    static const char* DropSpotName(int i);

    // The whole checkpoint: a patrol far down the highway switches it off.
    engine::Ref<engine::GameObject> root;
    engine::Ref<TriggerScript> barriers;
    engine::Ref<CarManager> station;
    engine::Ref<EventCall> terminal;
    engine::Ref<engine::GameObject> lever;
    engine::Ref<engine::GameObject> book;
    engine::Ref<engine::GameObject> bookTask;
    engine::Ref<engine::GameObject> attendanceHint;
    std::array<engine::Ref<engine::GameObject>, kArrows> arrows;
    engine::Ref<SmoothPickAndDrop> boxTool;
    engine::Ref<engine::GameObject> rain;
    // The vehicles waiting behind an inspected one, switched on by the inspection levels.
    engine::Ref<engine::GameObject> queue;

    // `sound` plays the box tool's effect; the box tool's button is `pickButton`.
    static CheckpointSite Build(engine::Transform* parent, engine::GameObject* pickButton, SoundManager* sound);
};

}  // namespace content
