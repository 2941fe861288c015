/*
 * Reads a whole asset file into memory after checking its path, its kind and its size, in that
 * order. A failure logs a warning and returns nothing, which callers can tell from an empty file,
 * since that gives an empty vector.
 */
#include "platform/core/AssetFiles.h"

#include <fstream>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Judges the path by its text alone: one ".." part is enough to refuse it, so "a/../b" fails
// although it would end inside the folder.
bool StaysInside(const std::filesystem::path& relative)
{
    if (relative.empty() || relative.is_absolute()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::filesystem::path AssetFiles::Root() { return CHECKPOINT_ASSET_DIR; }

std::optional<std::vector<std::uint8_t>> AssetFiles::Read(std::string_view relativePath)
{
    const std::filesystem::path relative(relativePath);
    if (!StaysInside(relative)) {
        Debug::LogWarning("Asset path outside the assets folder: " + std::string(relativePath));
        return std::nullopt;
    }
    const std::filesystem::path path = Root() / relative;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Debug::LogWarning("No asset file " + path.string());
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (ec || size > kMaxBytes) {
        Debug::LogWarning("Asset file too large or unreadable: " + path.string());
        return std::nullopt;
    }
    // One read of the size found, not a character at a time: models and sounds run to megabytes.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in.is_open() || in.bad()) {
        Debug::LogWarning("Asset file unreadable: " + path.string());
        return std::nullopt;
    }
    // A file that shrank after it was measured gives a short read, which does not set bad(); this
    // cuts off the unread tail of zeros.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace engine
