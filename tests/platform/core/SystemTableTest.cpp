/*
 * Checks the table that fixes the order in which the engine's systems run, and the slot constants
 * that tie module types to it. One test walks the rows and compares neighbours, the other gathers
 * the slots of a list of types and looks for duplicates. A new module has to be added to that list
 * by hand to be covered by the second test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AudioSystem.h"
#include "platform/anim/ParticleSimulationSystem.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineSystem.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/anim/VideoSystem.h"
#include "platform/camera/CameraSystem.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/RenderSettings.h"
#include "platform/core/SystemTable.h"
#include "platform/input/InputSystem.h"
#include "platform/motion/TweenSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/ConsentService.h"
#include "platform/services/EngineAnalytics.h"
#include "platform/services/HttpClient.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/MemoryControl.h"
#include "platform/services/NetworkEnvironment.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SystemPrompts.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GUISystem.h"

using namespace engine;

namespace {

// Every row's place in the frame follows from its phase and priority: rows
// are listed in slot order, and each comes strictly after the one before.
// Two modules of one phase at one priority would run in an order nothing defines.
TEST(SystemTable, EveryTwoModulesOfOnePhaseHaveADefinedOrder)
{
    for (std::size_t i = 0; i < kSystemTable.size(); ++i) {
        const SystemRow& row = kSystemTable[i];
        // A row's position must equal its slot's index, so that a slot can serve directly as an
        // index into the table.
        EXPECT_EQ(SlotIndex(row.slot), i) << "row " << i << " is not in slot order";
        if (i == 0) continue;
        const SystemRow& before = kSystemTable[i - 1];
        // Pairs compare by phase first and by priority only within the same phase, so a later
        // phase may start again at a low priority. The comparison is strict, so two equal rows
        // fail. Comparing neighbours is enough, as the order carries over to rows further apart.
        EXPECT_LT(std::pair(before.phase, before.priority), std::pair(row.phase, row.priority))
            << "rows " << i - 1 << " and " << i << " have no defined order";
    }
}

// Each platform module type names a row of its own.
TEST(SystemTable, EachPlatformModuleHasARowOfItsOwn)
{
    using Modules = std::tuple<DeviceSystem, InputSystem, EventSystem, MainThreadDispatcher, MemoryControl, PhysicsWorld,
                               TweenSystem, AnimationSystem, ParticleSimulationSystem, AudioSystem, TimelineSystem,
                               CameraSystem, VideoSystem, GUISystem, RenderSettingsSystem, PrefsStore, HttpClient,
                               NetworkEnvironment, ConsentService, AdNetwork, RemoteConfig, AnalyticsService,
                               EngineAnalytics, SystemPrompts>;
    // The null pointer serves to carry the type list into the lambda, where M is deduced from it;
    // it is never dereferenced, so no module is constructed.
    const std::set<SystemSlot> slots = []<class... M>(std::tuple<M...>*) {
        return std::set<SystemSlot>{M::kSystemSlot...};
    }(static_cast<Modules*>(nullptr));
    // A set drops duplicates, so two types that share a slot would make it smaller than the list.
    EXPECT_EQ(slots.size(), std::tuple_size_v<Modules>);
    // A single module with the Custom slot would still pass the size check, so it is ruled out
    // separately.
    EXPECT_FALSE(slots.contains(SystemSlot::Custom));
}

}  // namespace
