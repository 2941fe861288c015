#pragma once
// The binary files the game ships beside the program (models, sounds, the
// news video), read from the assets folder at run time. Small text data is
// compiled in instead (see cmake/EmbedAssets.cmake).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetFiles {
public:
    // Larger files are refused: no asset of ours comes near it.
    static constexpr std::uintmax_t kMaxBytes = 64u << 20;

    // The folder the files are read from: the build's assets folder.
    static std::filesystem::path Root();
    // The file's bytes, or nothing (with a logged warning) when the path
    // leaves the folder, names no regular file, or the file is too large.
    static std::optional<std::vector<std::uint8_t>> Read(std::string_view relativePath);
};

}  // namespace engine
