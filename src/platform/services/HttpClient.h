#pragma once
// HTTP GET on libcurl. Each transfer runs on its own worker thread; its
// completion reaches the caller on the main thread through the dispatcher.
// Time-outs are measured on the engine's real-time clock: an answer that
// comes after its request's deadline is ignored. Headless, a frame waits for
// transfers still in flight until they finish or their deadline has passed,
// so a run repeats its completions frame for frame.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/services/HttpRequest.h"

namespace engine {

class Engine;
class MainThreadDispatcher;

class HttpClient : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Http;
    static constexpr std::size_t kMaxBodyBytes = 8u << 20;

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
    // Worker threads still running (a transfer past its deadline is being stopped).
    std::size_t transfersRunning() const;

private:
    void Pump();
    void Deliver(const std::shared_ptr<HttpRequest>& request, HttpResponse response);
    void ReapFinishedTransfers();

    Engine& engine_;
    MainThreadDispatcher& dispatcher_;
    std::vector<std::shared_ptr<HttpRequest>> inFlight_;  // in the order they were started
    std::vector<std::shared_ptr<HttpTransfer>> transfers_;
};

}  // namespace engine
