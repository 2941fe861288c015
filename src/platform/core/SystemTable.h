#pragma once
// The engine's modules and their order: one row per module, in the order the
// frame calls them at every moment. A module type names its row with
// `static constexpr SystemSlot kSystemSlot`; where it runs is its row's place,
// never the order in which the modules were first asked for.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// The moment of the frame a module does its main work in; rows of one phase
// are ordered by priority.
enum class SystemPhase : std::uint8_t {
    FrameBegin,       // before anything else of the frame
    FixedStep,        // each fixed step, after the behaviours' FixedUpdate
    AfterUpdate,      // after Update, invokes and routines
    AfterLateUpdate,  // after LateUpdate
    Render,           // drawing and the immediate-mode pass
    FrameEnd,         // after pending destroys, before a pending scene load
    OnCall,           // no moment of its own: it works when called
};

enum class SystemSlot : std::uint8_t {
    Custom,  // one module of the program's own around the engine (a tool, a test)
    Device,
    MainThread,
    Memory,
    Input,
    UiEvents,
    Physics,
    Tweens,
    Animation,
    Particles,
    Audio,
    Timeline,
    Camera,
    Video,
    Gui,
    Player,  // a scripted player of the game, acting at the end of the frame
    RenderSettings,
    Models,  // the model files read so far
    Prefs,
    Http,
    NetworkEnvironment,
    Consent,
    AdNetwork,
    RemoteConfig,
    Analytics,
    EngineAnalytics,
    Prompts,
    GameData,  // the game's own registry of built-in assets
    Count,
};

struct SystemRow {
    SystemSlot slot;
    SystemPhase phase;
    int priority;
};

inline constexpr std::size_t kSystemSlots = static_cast<std::size_t>(SystemSlot::Count);

// Rows of the table are in slot order; that order must be the one of
// (phase, priority), with no two rows of one phase at the same priority.
inline constexpr std::array<SystemRow, kSystemSlots> kSystemTable{{
    {SystemSlot::Custom, SystemPhase::FrameBegin, 0},
    {SystemSlot::Device, SystemPhase::FrameBegin, 10},
    // Work posted from other threads and the memory warnings come first; what
    // the frame's clicks start posts for the next frame.
    {SystemSlot::MainThread, SystemPhase::FrameBegin, 20},
    {SystemSlot::Memory, SystemPhase::FrameBegin, 30},
    // Input is sampled before the pointer is routed to the UI.
    {SystemSlot::Input, SystemPhase::FrameBegin, 40},
    {SystemSlot::UiEvents, SystemPhase::FrameBegin, 50},
    {SystemSlot::Physics, SystemPhase::FixedStep, 0},
    {SystemSlot::Tweens, SystemPhase::AfterUpdate, 0},
    {SystemSlot::Animation, SystemPhase::AfterUpdate, 10},
    {SystemSlot::Particles, SystemPhase::AfterUpdate, 20},
    // Sounds started by tweens, animations and particles this frame play from it.
    {SystemSlot::Audio, SystemPhase::AfterUpdate, 30},
    // Timelines set the cameras' priorities before the brains blend them.
    {SystemSlot::Timeline, SystemPhase::AfterLateUpdate, 0},
    {SystemSlot::Camera, SystemPhase::AfterLateUpdate, 10},
    {SystemSlot::Video, SystemPhase::AfterLateUpdate, 20},
    {SystemSlot::Gui, SystemPhase::Render, 0},
    {SystemSlot::Player, SystemPhase::FrameEnd, 0},
    {SystemSlot::RenderSettings, SystemPhase::OnCall, 0},
    {SystemSlot::Models, SystemPhase::OnCall, 5},
    {SystemSlot::Prefs, SystemPhase::OnCall, 10},
    {SystemSlot::Http, SystemPhase::OnCall, 20},
    {SystemSlot::NetworkEnvironment, SystemPhase::OnCall, 30},
    {SystemSlot::Consent, SystemPhase::OnCall, 40},
    {SystemSlot::AdNetwork, SystemPhase::OnCall, 50},
    {SystemSlot::RemoteConfig, SystemPhase::OnCall, 60},
    {SystemSlot::Analytics, SystemPhase::OnCall, 70},
    {SystemSlot::EngineAnalytics, SystemPhase::OnCall, 80},
    {SystemSlot::Prompts, SystemPhase::OnCall, 90},
    {SystemSlot::GameData, SystemPhase::OnCall, 100},
}};

constexpr std::size_t SlotIndex(SystemSlot slot) { return static_cast<std::size_t>(slot); }

}  // namespace engine
