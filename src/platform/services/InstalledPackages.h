#pragma once
// The phone system's list of installed apps by package name. A desktop has
// none of its own: the list is the settings' "packages.installed".
#include <string>
#include <vector>

namespace engine::InstalledPackages {

// In the settings' order.
std::vector<std::string> List();
bool IsInstalled(const std::string& packageName);

}  // namespace engine::InstalledPackages
