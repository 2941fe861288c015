#pragma once
// A cpp-httplib server on 127.0.0.1 with an ephemeral port for the tests:
// routes are added before Start(); "hanging" routes wait until Release().
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace services_test {

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { Stop(); }

    httplib::Server& server() { return server_; }

    void Start()
    {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the accept loop runs would be lost and the loop never end.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop()
    {
        Release();
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

    // A route that answers only once released (or after `limit`).
    void AddHangingRoute(const std::string& path, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        server_.Get(path, [this, limit](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, limit, [this] { return release_; });
            res.set_content("late", "text/plain");
        });
    }
    void Release()
    {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }
    // Counts the requests of a route added with CountedRoute.
    int hits() const { return hits_.load(); }
    void CountedRoute(const std::string& path, std::function<void(httplib::Response&)> answer)
    {
        server_.Get(path, [this, answer](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            answer(res);
        });
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::atomic<int> hits_{0};
};

// A loopback port nothing listens on.
int ClosedPort();

}  // namespace services_test
