/*
 * Looks up response headers by name, and lets a routine sleep until a request is done and then
 * hands it the stored response.
 */
#include "platform/services/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::string HttpResponse::Header(const std::string& name) const
{
    for (const auto& [key, value] : headers)
        if (SameNameIgnoringCase(key, name)) return value;
    return {};
}

void AwaitHttp::await_suspend(std::coroutine_handle<Routine::promise_type> h)
{
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    // The lambda holds its own shared_ptr, so the request lives as long as the wait does.
    w.ready = [r = request] { return r->isDone(); };
    Suspend(h, std::move(w));
}

const HttpResponse& AwaitHttp::await_resume() const noexcept
{
    // Static because a reference is returned; a null request yields status 0 and a "no request"
    // error.
    static const HttpResponse kNoRequest{0, "no request", {}, {}, false};
    return request ? request->response() : kNoRequest;
}

}  // namespace engine
