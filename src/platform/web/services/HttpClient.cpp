/*
 * Runs HTTP GETs for the engine and delivers each outcome through the main-thread dispatcher. Get
 * starts a request and puts it in inFlight_; browser callbacks only fill in the HttpTransfer, and
 * Pump, which the constructor registers with the dispatcher, later finds it done or past its
 * deadline and calls Deliver. transfers_ keeps each transfer alive for the raw pointer in userData
 * until it is done.
 */
#include "platform/services/HttpClient.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NetworkEnvironment.h"
#include "platform/web/services/InProcessResponders.h"

// The browser build's HTTP client: the browser makes the transfer
// (emscripten_fetch) and calls back between frames on the one thread there is.
// Addresses the simulated network answers itself never leave the program.
namespace engine {

struct HttpTransfer {
    emscripten_fetch_t* fetch = nullptr;
    bool done = false;
    HttpResponse result;
};

namespace {

bool IsHttpUrl(const std::string& url)
{
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

std::vector<std::pair<std::string, std::string>> Headers(emscripten_fetch_t* fetch)
{
    std::vector<std::pair<std::string, std::string>> out;
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0) return out;
    // One byte more than the reported length leaves room for the terminating zero.
    std::string text(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, text.data(), text.size());
    char** pairs = emscripten_fetch_unpack_response_headers(text.c_str());
    for (char** p = pairs; p && p[0] && p[1]; p += 2) {
        std::string name = p[0];
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = p[1];
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
        out.emplace_back(std::move(name), std::move(value));
    }
    emscripten_fetch_free_unpacked_response_headers(pairs);
    return out;
}

// Copies the outcome into the transfer and closes the fetch, for both callbacks. It does nothing
// when userData was cleared, as on timeout or destruction, or when the result is already in.
void Finish(emscripten_fetch_t* fetch, bool transferred)
{
    auto* t = static_cast<HttpTransfer*>(fetch->userData);
    if (!t || t->done) return;
    HttpResponse& out = t->result;
    // 65535 is -1 in this unsigned short field and becomes 0, so the test below can tell a failed
    // connection from an HTTP error such as 404, whose body is kept.
    out.status = fetch->status == static_cast<unsigned short>(-1) ? 0 : fetch->status;
    out.headers = Headers(fetch);
    if (fetch->numBytes > HttpClient::kMaxBodyBytes) {
        out.error = "the answer is larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes";
    } else if (transferred || out.status != 0) {
        out.body.assign(fetch->data ? fetch->data : "", static_cast<std::size_t>(fetch->numBytes));
        if (out.status >= 400)
            out.error = fetch->statusText[0] ? std::to_string(out.status) + " " + fetch->statusText
                                             : "HTTP error " + std::to_string(out.status);
    } else {
        out.error = fetch->statusText[0] ? fetch->statusText : "the browser could not fetch the address";
    }
    // Must come before the close, which can call back into Finish.
    t->done = true;
    t->fetch = nullptr;
    emscripten_fetch_close(fetch);
}

void OnSuccess(emscripten_fetch_t* fetch) { Finish(fetch, true); }
void OnError(emscripten_fetch_t* fetch) { Finish(fetch, false); }

}  // namespace

HttpClient::HttpClient(Engine& engine) : engine_(engine), dispatcher_(engine.GetSystem<MainThreadDispatcher>())
{
    dispatcher_.AddPump([this] { Pump(); });
}

HttpClient::~HttpClient()
{
    for (auto& t : transfers_) {
        if (!t->fetch) continue;
        // Cleared first because closing an unfinished fetch can call onerror, which must not touch
        // a transfer that is going away.
        t->fetch->userData = nullptr;
        emscripten_fetch_close(t->fetch);
        t->fetch = nullptr;
    }
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, double timeoutSeconds,
                                             std::function<void(const HttpResponse&)> onDone)
{
    auto request = std::make_shared<HttpRequest>();
    request->url_ = url;
    request->timeout_ = std::max(0.0, timeoutSeconds);
    request->deadline_ = engine_.clock().Now() + request->timeout_;
    request->onDone_ = std::move(onDone);
    if (!IsHttpUrl(url)) {
        // A refused address takes the same way out as an answer, through Deliver, so the caller
        // still gets a request back; it enters neither inFlight_ nor transfers_.
        HttpResponse refused;
        refused.error = "only http and https addresses can be fetched: '" + url + "'";
        Deliver(request, std::move(refused));
        return request;
    }
    auto transfer = std::make_shared<HttpTransfer>();
    request->transfer_ = transfer;
    // The routed address is the one tried and fetched; url_ keeps the one the caller gave.
    const std::string target = engine_.GetSystem<NetworkEnvironment>().Route(url);
    LoopbackResponder::Reply reply;
    if (InProcessResponders::Answer(target, &reply)) {
        transfer->result.status = reply.status;
        transfer->result.body = std::move(reply.body);
        if (reply.status >= 400) transfer->result.error = "HTTP error " + std::to_string(reply.status);
        // An in-process answer is complete here, yet it waits in inFlight_ for the next Pump like
        // one from the browser.
        transfer->done = true;
    } else {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        // In milliseconds and at least 1, since 0 would mean no limit: 2.5 seconds gives 2500, a
        // zero timeout gives 1.
        attr.timeoutMSecs = static_cast<unsigned>(std::max(1.0, request->timeout_ * 1000.0));
        attr.onsuccess = OnSuccess;
        attr.onerror = OnError;
        attr.userData = transfer.get();
        emscripten_fetch_t* fetch = emscripten_fetch(&attr, target.c_str());
        // A transfer the browser refuses at once has finished (and been closed) already.
        if (!transfer->done) transfer->fetch = fetch;
    }
    transfers_.push_back(transfer);
    inFlight_.push_back(request);
    return request;
}

std::size_t HttpClient::transfersRunning() const
{
    return static_cast<std::size_t>(
        std::count_if(transfers_.begin(), transfers_.end(), [](const auto& t) { return !t->done; }));
}

void HttpClient::Deliver(const std::shared_ptr<HttpRequest>& request, HttpResponse response)
{
    // The closure holds the request, so it lives until delivery even if the caller let go of it.
    dispatcher_.Enqueue([request, response = std::move(response)]() mutable {
        request->response_ = std::move(response);
        request->done_ = true;
        // Moving the callback into a local frees its captures after the call, so a callback that
        // holds its own request leaves no reference cycle; an empty one is skipped.
        if (auto onDone = std::move(request->onDone_)) onDone(request->response_);
    });
}

void HttpClient::Pump()
{
    const double now = engine_.clock().Now();
    std::vector<std::shared_ptr<HttpRequest>> still;
    for (auto& request : inFlight_) {
        HttpTransfer& t = *request->transfer_;
        // Tested before the deadline, so an answer that has arrived is delivered even when Pump
        // runs late.
        if (t.done) {
            Deliver(request, std::move(t.result));
        } else if (now >= request->deadline_) {
            // The answer is given up: the browser stops the transfer, and it calls back no more.
            t.fetch->userData = nullptr;
            emscripten_fetch_close(t.fetch);
            t.fetch = nullptr;
            // Lets ReapFinishedTransfers drop the transfer below and keeps transfersRunning from
            // counting it.
            t.done = true;
            HttpResponse timedOut;
            timedOut.timedOut = true;
            timedOut.error = "Request timeout";
            Deliver(request, std::move(timedOut));
        } else {
            still.push_back(request);
        }
    }
    inFlight_ = std::move(still);
    ReapFinishedTransfers();
}

void HttpClient::ReapFinishedTransfers()
{
    std::erase_if(transfers_, [](const auto& t) { return t->done; });
}

}  // namespace engine
