/*
 * Each query asks the current engine's DeviceSystem for its profile and returns one field of it,
 * so nothing is cached here and the answer follows whichever engine is current at the call.
 */
#include "platform/core/SystemInfo.h"

#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"

namespace engine::SystemInfo {

namespace {
const DeviceProfile& profile() { return Engine::current().GetSystem<DeviceSystem>().profile(); }
}  // namespace

std::string operatingSystem() { return profile().operatingSystem; }
int systemMemorySize() { return profile().systemMemoryMB; }
int graphicsMemorySize() { return profile().graphicsMemoryMB; }
float batteryLevel() { return profile().batteryLevel; }
std::string deviceModel() { return profile().deviceModel; }
std::string deviceUniqueIdentifier() { return profile().deviceUniqueIdentifier; }

}  // namespace engine::SystemInfo
