/*
 * Appends each JSON value as one line to a file opened on the first write, and gives up for good
 * once an open fails.
 */
#include "platform/services/JsonLinesFile.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/services/RegularFile.h"

namespace engine {

JsonLinesFile::~JsonLinesFile()
{
    if (file_) std::fclose(file_);
}

void JsonLinesFile::Append(const JsonValue& line)
{
    if (path_.empty() || failed_) return;
    if (!file_) {
        std::error_code ec;
        // The error code is not checked: if the directory is still missing, the open below fails
        // and reports it.
        std::filesystem::create_directories(path_.parent_path(), ec);
        std::string error;
        file_ = RegularFile::OpenForAppend(path_, &error);
        if (!file_) {
            failed_ = true;
            Debug::LogWarning(error);
            return;
        }
    }
    std::string text = line.Dump();
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), file_);
    // Flushed per line: a killed run keeps every event it reported.
    std::fflush(file_);
}

}  // namespace engine
