#pragma once
// The browser build's loopback: a page has no sockets to listen on, so each
// loopback responder registers its handler here under a port of its own, and
// the HTTP client answers requests for http://127.0.0.1:<port>/ from it inside
// the program. Like the machine's port table, the registry is one per program.
#include <string>

#include "platform/services/LoopbackResponder.h"

namespace engine {

class InProcessResponders {
public:
    // Registers `handler`; returns its port (never 0).
    static int Add(LoopbackResponder::Handler handler);
    static void Remove(int port);
    // When `url` is an http address on 127.0.0.1 at a registered port: its answer, true.
    static bool Answer(const std::string& url, LoopbackResponder::Reply* reply);
};

}  // namespace engine
