#pragma once
// The desktop's HTTP transfers: one worker thread runs every transfer of the
// client, all on one curl multi handle: at most `maxRunning` at once, the rest
// queued in the order they came. The main thread starts, cancels and collects
// transfers and may wait, bounded, for them to finish.
#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/HttpTransfers.h"

namespace engine {

// One transfer as both threads see it; its flags belong to CurlTransfers' mutex.
struct HttpTransfer {
    std::string url;
    long timeoutMs = 0;
    bool done = false;
    bool cancelled = false;
    HttpResponse result;
};

class CurlTransfers final : public HttpTransfers {
public:
    explicit CurlTransfers(std::size_t maxRunning);
    // Ends every transfer still running or queued.
    ~CurlTransfers() override;

    std::shared_ptr<HttpTransfer> Start(const std::string& url, long timeoutMs) override;
    void Cancel(const std::shared_ptr<HttpTransfer>& transfer) override;
    std::optional<HttpResponse> Take(HttpTransfer& transfer) override;
    void AwaitAll(const std::vector<std::shared_ptr<HttpTransfer>>& transfers, std::chrono::duration<double> quiet,
                  std::chrono::duration<double> limit) override;
    // Queued or running.
    std::size_t unfinished() const override;

    // The worker's own record of a transfer curl is running.
    struct Running;

private:
    void Work();
    void Launch(std::shared_ptr<HttpTransfer> transfer);
    void Finish(Running& running, int curlCode);
    void Drop(std::list<Running>::iterator it);

    const std::size_t maxRunning_;
    CURLM* multi_ = nullptr;  // the worker's alone, but for its wake-up
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<HttpTransfer>> queued_;
    std::list<Running> running_;
    std::size_t finishedCount_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
