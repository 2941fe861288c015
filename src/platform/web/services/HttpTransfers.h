#pragma once
// The browser build's HTTP transfers: the browser makes each one
// (emscripten_fetch) and calls back between frames on the one thread there
// is; addresses a loopback responder of the program serves are answered at
// once, inside the program (see InProcessResponders).
#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/HttpRequest.h"

struct emscripten_fetch_t;

namespace engine {

struct HttpTransfer {
    emscripten_fetch_t* fetch = nullptr;  // while the browser runs it
    bool done = false;
    HttpResponse result;
};

class HttpTransfers {
public:
    HttpTransfers() = default;
    // Stops every transfer still running; none calls back after.
    ~HttpTransfers();
    HttpTransfers(const HttpTransfers&) = delete;
    HttpTransfers& operator=(const HttpTransfers&) = delete;

    // `url` is http or https. The browser ends the transfer after `timeoutMs` at the latest.
    std::shared_ptr<HttpTransfer> Start(const std::string& url, long timeoutMs);
    // The transfer is stopped; it never becomes done.
    void Cancel(const std::shared_ptr<HttpTransfer>& transfer);
    // The result once the transfer is done; taken once.
    std::optional<HttpResponse> Take(HttpTransfer& transfer);
    // Still running in the browser.
    std::size_t unfinished() const;

private:
    std::list<std::shared_ptr<HttpTransfer>> running_;
};

}  // namespace engine
