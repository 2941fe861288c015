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

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& dataDir, std::string* error)
{
    std::filesystem::path path = dataDir / kFileName;
    std::string why;
    std::FILE* file = engine::RegularFile::OpenForAppend(path, &why);
    if (!file) {
        *error = "log file: " + why;
        return nullptr;
    }
    return std::unique_ptr<LogFile>(new LogFile(file, std::move(path)));
}

LogFile::~LogFile() { std::fclose(file_); }

void LogFile::Write(engine::LogType type, const std::string& text, double gameTime)
{
    std::fprintf(file_, "%s t=%.3f %s: %s\n", WallClock().c_str(), gameTime, engine::LogTypeName(type),
                 OneLine(text).c_str());
    std::fflush(file_);
}

}  // namespace app
