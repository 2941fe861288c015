#pragma once
// The page's persistent storage: the data directory is a folder of the
// browser's IndexedDB (mounted and read back by web/pre.js before the program
// starts). Once a frame has written the saved preferences, its files are
// written through to IndexedDB, so closing the tab loses nothing the game was
// told is saved; hiding the page writes everything through once more.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class WebStorage {
public:
    explicit WebStorage(std::filesystem::path dataDir);

    // After each frame: writes through when a watched file changed in it.
    void AfterFrame();
    // Writes every changed file of the data directory through now.
    static void Persist();

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::int64_t modified = 0;
        bool exists = false;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp Read(const std::filesystem::path& file);

    std::vector<std::filesystem::path> watched_;
    std::vector<Stamp> stamps_;
};

}  // namespace engine
