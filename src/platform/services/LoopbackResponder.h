#pragma once
// A tiny HTTP responder on 127.0.0.1 (an ephemeral port) that answers GET
// requests on its own thread. The simulated network uses it to answer the
// connectivity probes, so nothing leaves the machine.
#include <functional>
#include <string>
#include <thread>

namespace engine {

class LoopbackResponder {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    // Called on the responder's thread with the request's path.
    using Handler = std::function<Reply(const std::string& path)>;

    explicit LoopbackResponder(Handler handler);
    ~LoopbackResponder();
    LoopbackResponder(const LoopbackResponder&) = delete;
    LoopbackResponder& operator=(const LoopbackResponder&) = delete;

    bool ok() const { return port_ != 0; }
    const std::string& error() const { return error_; }
    int port() const { return port_; }

private:
    void Serve();
    void Answer(int client);

    Handler handler_;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    std::string error_;
    std::thread thread_;
};

}  // namespace engine
