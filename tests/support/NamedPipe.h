#pragma once
// A named pipe in place of a file, for the tests of code that must refuse one.
// Should that code block on the pipe anyway, a peer opens the other end after
// a second and writes `text`, so the test fails on its checks instead of hanging.
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace testing_support {

class NamedPipe {
public:
    NamedPipe(std::filesystem::path path, std::string text);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::atomic<bool> stop_{false};
    std::thread peer_;
};

}  // namespace testing_support
