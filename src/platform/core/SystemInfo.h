#pragma once
// What the device reports about itself, read from the device profile.
#include <string>

namespace engine::SystemInfo {

std::string operatingSystem();
int systemMemorySize();    // MB
int graphicsMemorySize();  // MB
float batteryLevel();      // 0..1, -1 when unknown
std::string deviceModel();
std::string deviceUniqueIdentifier();

}  // namespace engine::SystemInfo
