#pragma once
// The running application: its name and version, focus, platform, opening
// links and quitting.
#include <string>

namespace engine::Application {

std::string version();      // settings "app.version", else the build's version
std::string productName();  // settings "app.productName", else "Checkpoint"
std::string identifier();   // settings "app.identifier"
bool isFocused();
bool isMobilePlatform();
std::string platform();     // "Android", "IPhonePlayer", "LinuxPlayer", ...

// Opens an http, https or market link; anything else is refused (logged,
// false). Headless runs only record it in the trace as `url`; a window hands
// it to the desktop's opener as one argument, never through a shell.
bool OpenURL(const std::string& url);
void Quit();
std::string persistentDataPath();

}  // namespace engine::Application
