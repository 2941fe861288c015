#pragma once
// Where the checkpoint's pieces stand, in world units (metres). The road runs
// along +z on x = 0; the queue waits before the entry barrier at z = 0, the
// inspection station is at z = 13, the exit barrier at z = 20, and after it
// the road forks: on to the north, or left into the fenced yard. The
// officer's booth stands on the driver's side (-x) of the station; ambient
// traffic uses the far lane (+x).
#include "platform/core/Vector3.h"

namespace content::SiteLayout {

inline constexpr float kEntryBarrierZ = 0.0f;
inline constexpr float kStationZ = 13.0f;
inline constexpr float kExitBarrierZ = 20.0f;
inline constexpr float kBarrierPostX = -4.2f;
inline constexpr float kFarLaneX = 9.0f;

// Vehicles queue nose to tail from here back.
inline constexpr float kQueueFrontZ = -5.0f;
inline constexpr float kQueueSpacing = 8.0f;
// The onward road's end and the yard's back corner.
inline constexpr engine::Vector3 kOnwardEnd{0.0f, 0.0f, 130.0f};
inline constexpr engine::Vector3 kYardEnd{-20.0f, 0.0f, 44.0f};

// The booth and its fittings.
inline constexpr engine::Vector3 kBoothCenter{-8.0f, 0.0f, 10.0f};
inline constexpr engine::Vector3 kPlayerStart{-7.5f, 0.0f, 8.5f};
inline constexpr engine::Vector3 kTerminalPos{-9.7f, 1.25f, 7.0f};
inline constexpr engine::Vector3 kLeverPos{-5.6f, 1.1f, 4.0f};
inline constexpr engine::Vector3 kComputerPos{-9.7f, 1.25f, 13.0f};
inline constexpr engine::Vector3 kBookPos{-9.3f, 0.86f, 14.4f};

// Where the inspector stands for each thing.
inline constexpr engine::Vector3 kAtTerminal{-8.4f, 0.0f, 7.0f};
inline constexpr engine::Vector3 kAtLever{-6.8f, 0.0f, 4.0f};
inline constexpr engine::Vector3 kAtComputer{-8.4f, 0.0f, 13.0f};
inline constexpr engine::Vector3 kAtDriver{-3.4f, 0.0f, 17.0f};
inline constexpr engine::Vector3 kAtCarRear{-2.6f, 0.0f, 12.0f};
inline constexpr engine::Vector3 kAtDropSpots{-2.6f, 0.0f, 6.5f};

// The box drop spots beside the road, south of the station.
inline constexpr int kDropSpots = 3;
inline engine::Vector3 DropSpot(int i) { return {-5.0f, 0.03f, 5.0f + 2.0f * static_cast<float>(i)}; }

}  // namespace content::SiteLayout
