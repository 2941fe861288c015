/*
 * Creates a FIFO and pairs it with a peer thread that polls stop_ every 10 ms for up to a second
 * before opening both ends; the destructor ends that thread, then removes the path.
 */
#include "support/NamedPipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

NamedPipe::NamedPipe(std::filesystem::path path, std::string text) : path_(std::move(path))
{
    if (::mkfifo(path_.c_str(), 0644) != 0) throw std::runtime_error("cannot make the pipe " + path_.string());
    peer_ = std::thread([this, text = std::move(text)] {
        const auto rescueAt = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!stop_ && std::chrono::steady_clock::now() < rescueAt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (stop_) return;
        // Both ends, without blocking: one of them releases whoever waits on the other.
        int readEnd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        // The read end opened above lets this non-blocking open succeed even when no one else is
        // reading.
        int writeEnd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (writeEnd >= 0) {
            [[maybe_unused]] ssize_t n = ::write(writeEnd, text.data(), text.size());
            ::close(writeEnd);
        }
        while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (readEnd >= 0) ::close(readEnd);
    });
}

NamedPipe::~NamedPipe()
{
    // Set before the join: the peer's last loop ends only on this flag.
    stop_ = true;
    peer_.join();
    std::error_code ec;
    std::filesystem::remove(path_, ec);
}

}  // namespace testing_support
