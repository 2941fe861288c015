#pragma once
// What the HTTP client asks of the transfers under it: start one, drop one,
// collect its result, and wait, bounded, for some to finish. Each build brings
// its own (curl on a worker thread on the desktop, the browser's fetch in a
// page); the client's requests, deadlines and deliveries are the same on both.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/HttpRequest.h"

namespace engine {

class HttpTransfers {
public:
    // The transfers of this build.
    static std::unique_ptr<HttpTransfers> Make();

    HttpTransfers() = default;
    virtual ~HttpTransfers() = default;
    HttpTransfers(const HttpTransfers&) = delete;
    HttpTransfers& operator=(const HttpTransfers&) = delete;

    // `url` is http or https. The transfer ends after `timeoutMs` at the latest.
    virtual std::shared_ptr<HttpTransfer> Start(const std::string& url, long timeoutMs) = 0;
    // The transfer is dropped; it never becomes done.
    virtual void Cancel(const std::shared_ptr<HttpTransfer>& transfer) = 0;
    // The result once the transfer is done; taken once.
    virtual std::optional<HttpResponse> Take(HttpTransfer& transfer) = 0;
    // Blocks until every one of `transfers` is done, or no transfer at all has
    // finished for `quiet`, or `limit` has passed.
    virtual void AwaitAll(const std::vector<std::shared_ptr<HttpTransfer>>& transfers,
                          std::chrono::duration<double> quiet, std::chrono::duration<double> limit) = 0;
    // Not finished yet.
    virtual std::size_t unfinished() const = 0;
};

}  // namespace engine
