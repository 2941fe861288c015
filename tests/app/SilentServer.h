#pragma once
// A loopback port that takes connections and never answers them: a server
// that has stopped responding.
#include <string>

namespace app_test {

class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    // 0 when no port could be opened.
    int port() const { return port_; }
    // "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path) const;

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace app_test
