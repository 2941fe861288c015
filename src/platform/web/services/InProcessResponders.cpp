/*
 * Maps port numbers to handlers so that requests to loopback addresses are answered by a direct
 * call, with no socket. Add hands out ports in rising order, and Remove does not free a number for
 * reuse.
 */
#include "platform/web/services/InProcessResponders.h"

#include <map>

namespace engine {

namespace {

constexpr const char* kPrefix = "http://127.0.0.1:";

struct Registry {
    std::map<int, LoopbackResponder::Handler> handlers;
    int nextPort = 49152;  // the range an operating system hands out
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

}  // namespace

int InProcessResponders::Add(LoopbackResponder::Handler handler)
{
    Registry& r = TheRegistry();
    const int port = r.nextPort++;
    r.handlers.emplace(port, std::move(handler));
    return port;
}

void InProcessResponders::Remove(int port) { TheRegistry().handlers.erase(port); }

bool InProcessResponders::Answer(const std::string& url, LoopbackResponder::Reply* reply)
{
    const std::string prefix = kPrefix;
    if (url.compare(0, prefix.size(), prefix) != 0) return false;
    std::size_t end = prefix.size();
    // Reading stops once the value reaches 65536, so a long run of digits cannot overflow the int.
    int port = 0;
    while (end < url.size() && url[end] >= '0' && url[end] <= '9' && port < 65536) port = port * 10 + (url[end++] - '0');
    if (end == prefix.size() || (end < url.size() && url[end] != '/')) return false;
    // Port 49152 followed by "/a?b=1" calls that port's handler with "/a?b=1"; with nothing after
    // the port it gets "/".
    auto it = TheRegistry().handlers.find(port);
    if (it == TheRegistry().handlers.end()) return false;
    *reply = it->second(end < url.size() ? url.substr(end) : "/");
    return true;
}

}  // namespace engine
