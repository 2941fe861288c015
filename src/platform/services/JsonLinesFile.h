#pragma once
// An append-only file of JSON lines, opened on the first write. Writing is
// best effort: a file that cannot be opened is reported once and skipped.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/JsonValue.h"

namespace engine {

class JsonLinesFile {
public:
    // An empty path writes nothing.
    explicit JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    void Append(const JsonValue& line);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace engine
