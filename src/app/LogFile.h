#pragma once
// The log a player can find: <data dir>/checkpoint.log, appended to by every
// run, one line per message with its level.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace app {

class LogFile {
public:
    static constexpr const char* kFileName = "checkpoint.log";

    // Null with `error` when the file cannot be opened for appending.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& dataDir, std::string* error);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // "2026-01-31 12:00:00 t=1.500 warning: text"; line breaks in the text are
    // escaped so a message stays on its line. Flushed at once, so a killed run
    // keeps what it logged.
    void Write(engine::LogType type, const std::string& text, double gameTime);
    const std::filesystem::path& path() const { return path_; }

private:
    LogFile(std::FILE* file, std::filesystem::path path) : file_(file), path_(std::move(path)) {}

    std::FILE* file_;
    std::filesystem::path path_;
};

}  // namespace app
