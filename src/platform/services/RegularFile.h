#pragma once
// Files that a player or another program may have replaced with something
// else: only regular files are opened, and a read is bounded, so a named
// pipe, a device or an endless file cannot hang the main thread or exhaust
// memory. Each refusal comes with one line that says why.
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class RegularFile {
public:
    // The whole file when it is a regular file of at most `maxBytes`.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxBytes, std::string* error);
    // Opened for appending (made when missing); null with `error` when the
    // path is no regular file or cannot be written.
    static std::FILE* OpenForAppend(const std::filesystem::path& path, std::string* error);
};

}  // namespace engine
