#pragma once
// One HTTP GET of the HTTP client: its outcome once it is done, and a wait
// for it that routines can `co_await`.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"

namespace engine {

struct HttpResponse {
    long status = 0;    // 0 when no answer arrived
    std::string error;  // empty when the request succeeded; an HTTP error status is an error too
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case, in arrival order
    bool timedOut = false;

    bool succeeded() const { return error.empty(); }
    // The first header of that name (any case), or empty.
    std::string Header(const std::string& name) const;
};

struct HttpTransfer;

class HttpRequest {
public:
    const std::string& url() const { return url_; }
    double timeout() const { return timeout_; }
    // Set on the main thread when the completion is delivered.
    bool isDone() const { return done_; }
    const HttpResponse& response() const { return response_; }

private:
    friend class HttpClient;
    std::string url_;
    double timeout_ = 0.0;
    double deadline_ = 0.0;  // on the engine's real-time clock
    bool awaited_ = false;   // a headless frame has waited for its answer
    bool done_ = false;
    HttpResponse response_;
    std::function<void(const HttpResponse&)> onDone_;
    std::shared_ptr<HttpTransfer> transfer_;
};

// `const HttpResponse& r = co_await AwaitHttp(request);`
struct AwaitHttp : RoutineAwaiter {
    explicit AwaitHttp(std::shared_ptr<HttpRequest> r) : request(std::move(r)) {}
    bool await_ready() const noexcept { return !request || request->isDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    const HttpResponse& await_resume() const noexcept;

    std::shared_ptr<HttpRequest> request;
};

}  // namespace engine
