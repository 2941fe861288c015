/*
 * Gives each GET request a deadline on the engine's clock and delivers its outcome through the
 * dispatcher. Get starts a transfer and files the request; Pump later collects the answer, or
 * cancels the transfer and reports a time-out. In headless mode Pump first waits for open
 * transfers, so an answer counts on the first pump after the request or not at all.
 */
#include "platform/services/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/services/HttpTransfers.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NetworkEnvironment.h"

namespace engine {

namespace {

bool IsHttpUrl(const std::string& url)
{
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

HttpResponse TimedOut()
{
    HttpResponse r;
    r.timedOut = true;
    r.error = "Request timeout";
    return r;
}

}  // namespace

HttpClient::HttpClient(Engine& engine)
    : engine_(engine), dispatcher_(engine.GetSystem<MainThreadDispatcher>()), transfers_(HttpTransfers::Make())
{
    dispatcher_.AddPump([this] { Pump(); });
}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, double timeoutSeconds,
                                             std::function<void(const HttpResponse&)> onDone)
{
    auto request = std::make_shared<HttpRequest>();
    request->url_ = url;
    // A negative time-out counts as 0, which puts the deadline at the current time, so the next
    // pump ends the request.
    request->timeout_ = std::max(0.0, timeoutSeconds);
    request->deadline_ = engine_.clock().Now() + request->timeout_;
    request->onDone_ = std::move(onDone);
    if (!IsHttpUrl(url)) {
        // A refused address starts no transfer and is not filed as in flight; its error takes the
        // same route as an answer, so the caller has the request before the callback.
        HttpResponse refused;
        refused.error = "only http and https addresses can be fetched: '" + url + "'";
        Deliver(request, std::move(refused));
        return request;
    }
    // The transfers count 0 as "no time-out"; the engine's deadline still ends the request.
    const long timeoutMs = std::max(1L, static_cast<long>(request->timeout_ * 1000.0));
    // A simulated network answers its probe sites itself.
    request->transfer_ = transfers_->Start(engine_.GetSystem<NetworkEnvironment>().Route(url), timeoutMs);
    inFlight_.push_back(request);
    return request;
}

std::size_t HttpClient::transfersRunning() const { return transfers_->unfinished(); }

void HttpClient::Deliver(const std::shared_ptr<HttpRequest>& request, HttpResponse response)
{
    // The captured pointer keeps the request alive until the task runs, even if the caller has
    // dropped it.
    dispatcher_.Enqueue([request, response = std::move(response)]() mutable {
        request->response_ = std::move(response);
        request->done_ = true;
        // The response and the done flag are set first, so the callback sees a finished request.
        // Moving the callback out also releases what it captured once it has run.
        if (auto onDone = std::move(request->onDone_)) onDone(request->response_);
    });
}

void HttpClient::AwaitAnswers(double now)
{
    std::vector<std::shared_ptr<HttpTransfer>> waiting;
    double longest = 0.0;
    for (const auto& request : inFlight_) {
        // Requests already given up or past their deadline have nothing left to wait for.
        if (request->awaited_ || now >= request->deadline_) continue;
        waiting.push_back(request->transfer_);
        // The longest time-out caps the whole wait, which runs in real time while deadlines follow
        // the engine's clock.
        longest = std::max(longest, request->timeout_);
    }
    if (waiting.empty()) return;
    transfers_->AwaitAll(waiting, std::chrono::duration<double>(kHeadlessQuietSeconds),
                         std::chrono::duration<double>(longest));
}

void HttpClient::Pump()
{
    const double now = engine_.clock().Now();
    const bool headless = engine_.headless();
    if (headless) AwaitAnswers(now);
    std::vector<std::shared_ptr<HttpRequest>> still;
    still.reserve(inFlight_.size());
    for (auto& request : inFlight_) {
        const bool late = now >= request->deadline_;
        // A request given up headless only waits for its deadline.
        const bool asks = !late && !(headless && request->awaited_);
        // Past the deadline even an arrived answer is ignored and the request times out.
        std::optional<HttpResponse> answer = asks ? transfers_->Take(*request->transfer_) : std::nullopt;
        // The transfers' own time-out is no answer: the engine's deadline decides.
        if (answer && !answer->timedOut) {
            Deliver(request, std::move(*answer));
        } else if (late) {
            // Has no effect if the transfer is already finished or cancelled.
            transfers_->Cancel(request->transfer_);
            Deliver(request, TimedOut());
        } else {
            // With a time-out of 5 from clock time 10, a request unanswered here is cancelled now
            // but reported as timed out only once the clock reaches 15.
            if (headless && !request->awaited_) {
                // An answer its frame did not wait for never counts: the
                // request times out at its deadline, as it would on every run.
                transfers_->Cancel(request->transfer_);
                request->awaited_ = true;
            }
            still.push_back(request);
        }
    }
    inFlight_ = std::move(still);
}

}  // namespace engine
