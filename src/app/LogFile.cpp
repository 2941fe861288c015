/*
 * Appends log messages to one file and moves it aside when it reaches the size limit. Open first
 * renames a file that earlier runs left full, then hands the stream to a LogFile, which closes it
 * in its destructor. Write checks the tracked size and calls Rotate when it is due. The size grows
 * by what fprintf reports, so the disk need not be asked at each message.
 */
#include "app/LogFile.h"

#include <ctime>

#include "platform/services/RegularFile.h"

namespace app {

namespace {

std::string OneLine(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string WallClock()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return buffer;
}

}  // namespace

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& dataDir, std::string* error,
                                       std::uintmax_t rotateBytes)
{
    std::filesystem::path path = dataDir / kFileName;
    std::error_code ec;
    const std::uintmax_t existing = std::filesystem::file_size(path, ec);
    // A missing file sets ec, so a first run skips the rename.
    if (!ec && existing >= rotateBytes) std::filesystem::rename(path, dataDir / kOldFileName, ec);
    std::string why;
    std::FILE* file = engine::RegularFile::OpenForAppend(path, &why);
    if (!file) {
        *error = "log file: " + why;
        return nullptr;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return std::unique_ptr<LogFile>(new LogFile(file, std::move(path), ec ? 0 : size, rotateBytes));
}

LogFile::~LogFile() { std::fclose(file_); }

void LogFile::Write(engine::LogType type, const std::string& text, double gameTime)
{
    // Tested before writing, so a file can pass the limit by its last line.
    if (size_ >= rotateBytes_) Rotate();
    const int written = std::fprintf(file_, "%s t=%.3f %s: %s\n", WallClock().c_str(), gameTime,
                                     engine::LogTypeName(type), OneLine(text).c_str());
    if (written > 0) size_ += static_cast<std::uintmax_t>(written);
    std::fflush(file_);
}

void LogFile::Rotate()
{
    std::error_code ec;
    std::filesystem::rename(path_, path_.parent_path() / kOldFileName, ec);
    // In both failure cases below, zeroing the count puts off the next try until another
    // rotateBytes_ bytes are written.
    if (ec) {
        // Kept as it is: a log that goes on growing beats one that stops.
        size_ = 0;
        return;
    }
    std::string why;
    std::FILE* fresh = engine::RegularFile::OpenForAppend(path_, &why);
    if (!fresh) {
        // The renamed file is still open: the run logs on into it.
        size_ = 0;
        return;
    }
    // The old stream is closed only after the new one is open, so file_ stays usable throughout.
    std::fclose(file_);
    file_ = fresh;
    size_ = 0;
}

}  // namespace app
