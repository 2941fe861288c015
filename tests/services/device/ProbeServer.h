/*
 * Runs an HTTP server on its own thread so that tests can choose the answers a probe gets. The
 * constructor registers the handlers, binds a free loopback port, starts listening and waits until
 * the server runs, so its URLs work as soon as the object exists. The handlers share the hit
 * counts and the release flag with the test thread under one mutex.
 */
#pragma once
// A local HTTP server standing in for the probe sites: "/status/<code>"
// answers with that status, "/hang" answers only once released (or when the
// server stops), and every request is counted per path.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace device_test {

class ProbeServer {
public:
    ProbeServer()
    {
        server_.Get(R"(/status/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req.path);
            res.status = std::stoi(req.matches[1]);
            res.set_content("probe", "text/plain");
        });
        server_.Get("/hang", [this](const httplib::Request& req, httplib::Response& res) {
            // Counted before the wait, so a test can see the request while its answer is held
            // back. Count takes the mutex itself and must be done before the lock below, as
            // std::mutex is not recursive.
            Count(req.path);
            std::unique_lock lock(mutex_);
            // The predicate also covers a release that came before the request, which then does
            // not wait at all. Without a release the answer goes out after 30 seconds.
            released_.wait_for(lock, std::chrono::seconds(30), [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ProbeServer()
    {
        // Wakes held requests first; otherwise the join could last as long as their wait.
        Release();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::string Status(int code) const { return Url("/status/" + std::to_string(code)); }

    int hits(const std::string& path) const
    {
        std::lock_guard lock(mutex_);
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }
    int totalHits() const
    {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& [path, count] : hits_) n += count;
        return n;
    }
    void Release()
    {
        {
            // Changing the flag under the mutex keeps a handler from missing the notification
            // between testing the flag and falling asleep.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }

private:
    void Count(const std::string& path)
    {
        std::lock_guard lock(mutex_);
        ++hits_[path];
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::map<std::string, int> hits_;
};

// A loopback address where nothing listens: the connection is refused.
inline std::string RefusedUrl() { return "http://127.0.0.1:1/"; }

}  // namespace device_test
