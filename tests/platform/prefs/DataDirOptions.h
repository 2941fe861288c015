#pragma once
// Options for an engine of its own that keeps its data in `dir`.
#include <filesystem>

#include "platform/core/Engine.h"

namespace prefs_test {

inline engine::EngineOptions DataDirOptions(const std::filesystem::path& dir)
{
    engine::EngineOptions options;
    options.dataDir = dir;
    return options;
}

}  // namespace prefs_test
