#pragma once
// The browser build's HTTP transfers: the browser makes each one
// (emscripten_fetch) and calls back between frames on the one thread there
// is; addresses a loopback responder of the program serves are answered at
// once, inside the program (see InProcessResponders).
#include <list>

#include "platform/services/HttpTransfers.h"

struct emscripten_fetch_t;

namespace engine {

struct HttpTransfer {
    emscripten_fetch_t* fetch = nullptr;  // while the browser runs it
    bool done = false;
    HttpResponse result;
};

class FetchTransfers final : public HttpTransfers {
public:
    FetchTransfers() = default;
    // Stops every transfer still running; none calls back after.
    ~FetchTransfers() override;

    std::shared_ptr<HttpTransfer> Start(const std::string& url, long timeoutMs) override;
    void Cancel(const std::shared_ptr<HttpTransfer>& transfer) override;
    std::optional<HttpResponse> Take(HttpTransfer& transfer) override;
    // Returns at once: the browser calls back between frames only, so no
    // transfer can finish while the page's one thread waits here.
    void AwaitAll(const std::vector<std::shared_ptr<HttpTransfer>>& transfers, std::chrono::duration<double> quiet,
                  std::chrono::duration<double> limit) override;
    // Still running in the browser.
    std::size_t unfinished() const override;

private:
    std::list<std::shared_ptr<HttpTransfer>> running_;
};

}  // namespace engine
