#pragma once
// HTTP GET on the build's transfers: on the desktop they run on one worker
// thread (a curl multi handle, a bounded number at once, the rest queued), in
// a page the browser makes them. Each completion reaches the caller on the
// main thread through the dispatcher. Time-outs are measured on the engine's
// real-time clock: an answer that comes after its request's deadline is
// ignored.
//
// In a window no frame waits for the network. Headless, where the clock is
// simulated, the frame after a request starts waits for its answer while
// answers keep coming (each within kHeadlessQuietSeconds of the last), so a
// run repeats its completions frame for frame; a request still unanswered
// then is given up and times out at its deadline on the simulated clock, so a
// server that never answers costs a run well under a second, not its time-outs.
// A page is never headless: no frame of it waits.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/services/HttpRequest.h"

namespace engine {

class Engine;
class HttpTransfers;
class MainThreadDispatcher;

class HttpClient : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Http;
    static constexpr std::size_t kMaxBodyBytes = 8u << 20;
    // Transfers curl runs at once; more requests wait their turn.
    static constexpr std::size_t kMaxConcurrentTransfers = 16;
    static constexpr double kHeadlessQuietSeconds = 0.25;

    explicit HttpClient(Engine& engine);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread. Only http and https addresses are fetched (redirects
    // included); anything else completes with an error. The network
    // environment routes the address (a simulated network answers its probe
    // sites on loopback); the request keeps the address as given. `onDone`
    // runs on the main thread exactly once, never inside this call.
    std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds,
                                     std::function<void(const HttpResponse&)> onDone = {});

    // Requests whose completion has not been delivered yet.
    std::size_t inFlight() const { return inFlight_.size(); }
    // Transfers queued or running on the worker (one given up is dropped).
    std::size_t transfersRunning() const;

private:
    void Pump();
    void AwaitAnswers(double now);
    void Deliver(const std::shared_ptr<HttpRequest>& request, HttpResponse response);

    Engine& engine_;
    MainThreadDispatcher& dispatcher_;
    std::unique_ptr<HttpTransfers> transfers_;
    std::vector<std::shared_ptr<HttpRequest>> inFlight_;  // in the order they were started
};

}  // namespace engine
