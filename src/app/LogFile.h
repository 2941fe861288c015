#pragma once
// The log a player can find: <data dir>/checkpoint.log, appended to by every
// run, one line per message with its level. Once it reaches kRotateBytes it
// becomes checkpoint.log.1 (replacing the one before) and a new log starts,
// so the two never take much more than twice that.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace app {

class LogFile {
public:
    static constexpr const char* kFileName = "checkpoint.log";
    static constexpr const char* kOldFileName = "checkpoint.log.1";
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

    // Null with `error` when the file cannot be opened for appending.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& dataDir, std::string* error,
                                         std::uintmax_t rotateBytes = kRotateBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // "2026-01-31 12:00:00 t=1.500 warning: text"; line breaks in the text are
    // escaped so a message stays on its line. Flushed at once, so a killed run
    // keeps what it logged.
    void Write(engine::LogType type, const std::string& text, double gameTime);
    const std::filesystem::path& path() const { return path_; }

private:
    LogFile(std::FILE* file, std::filesystem::path path, std::uintmax_t size, std::uintmax_t rotateBytes)
        : file_(file), path_(std::move(path)), size_(size), rotateBytes_(rotateBytes)
    {
    }
    // Moves a full log aside and starts a new one; on failure the old one goes on.
    void Rotate();

    std::FILE* file_;
    std::filesystem::path path_;
    std::uintmax_t size_;
    std::uintmax_t rotateBytes_;
};

}  // namespace app
