#pragma once
// A thread that runs one call at a time for a caller that waits for it. The
// ad network delivers its callbacks on it, off the main thread as a real SDK
// does, while the frame that settles them stays reproducible.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class CallbackThread {
public:
    CallbackThread();
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    // Runs `fn` on the thread and returns once it has finished. An exception
    // it throws comes back as its message; empty when it ran cleanly.
    std::string Run(std::function<void()> fn);
    std::thread::id id() const { return thread_.get_id(); }

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;
    std::string failure_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
