/*
 * Reads the package list from the settings afresh on each call and answers membership by a linear
 * search of it.
 */
#include "platform/services/InstalledPackages.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine::InstalledPackages {

std::vector<std::string> List()
{
    std::vector<std::string> out;
    // Entries that are not strings are skipped.
    for (const auto& name : Engine::current().settings().Get("packages.installed").AsArray())
        if (name.isString()) out.push_back(name.AsString());
    return out;
}

bool IsInstalled(const std::string& packageName)
{
    const auto all = List();
    return !packageName.empty() && std::find(all.begin(), all.end(), packageName) != all.end();
}

}  // namespace engine::InstalledPackages
