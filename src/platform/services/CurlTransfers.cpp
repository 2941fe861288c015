/*
 * Runs HTTP transfers on a worker thread and passes their results back through shared records.
 * Start queues a record and wakes the worker, which launches it when a slot is free, drives curl
 * and copies the outcome into the record for Take to collect. The mutex guards the queue, the
 * running list and the flags; the worker releases it only while curl performs or polls, so callers
 * are not held up by network traffic. Cancel merely sets a flag, and the worker does the removal.
 */
#include "platform/services/CurlTransfers.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/services/HttpClient.h"

namespace engine {

namespace {

void InitCurlOnce()
{
    // Global initialisation must happen once per process, however many clients are created.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The worker also wakes this often with nothing to do, so a lost wake-up costs little.
constexpr int kPollMs = 1000;

std::string Trim(std::string s)
{
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    // The base of the reverse iterator is the position just past the last non-space character. An
    // all-space string is already empty here, and both erases accept that.
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

}  // namespace

// What the worker collects while curl runs one transfer.
struct CurlTransfers::Running {
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = nullptr;
    // curl writes into this buffer through a stored pointer, so the record must stay at one
    // address while its handle exists.
    char errorText[CURL_ERROR_SIZE] = {};
    std::string body;
    bool tooLarge = false;
    std::string statusLine;
    std::vector<std::pair<std::string, std::string>> headers;
};

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* r = static_cast<CurlTransfers::Running*>(user);
    size_t n = size * count;
    // A body of exactly the limit is accepted. Returning fewer bytes than offered makes curl abort
    // with a write error, and the flag lets Finish tell this abort from other failures.
    if (r->body.size() + n > HttpClient::kMaxBodyBytes) {
        r->tooLarge = true;
        return 0;
    }
    r->body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* r = static_cast<CurlTransfers::Running*>(user);
    size_t n = size * count;
    // The data is not zero-terminated, so its length must be given; trimming also removes the line
    // ending.
    std::string line = Trim(std::string(data, n));
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line: the headers of a redirect before it do not count.
        r->statusLine = line;
        r->headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
        // Only the first colon splits the line: "X-Time: 10:30" becomes "x-time" and "10:30". A
        // line without one, such as the blank line ending the headers, is skipped.
        std::string name = Trim(line.substr(0, colon));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
        r->headers.emplace_back(std::move(name), Trim(line.substr(colon + 1)));
    }
    return n;
}

}  // namespace

std::unique_ptr<HttpTransfers> HttpTransfers::Make()
{
    return std::make_unique<CurlTransfers>(HttpClient::kMaxConcurrentTransfers);
}

// At least one slot is enforced, since with none the queue would never move.
CurlTransfers::CurlTransfers(std::size_t maxRunning) : maxRunning_(std::max<std::size_t>(1, maxRunning))
{
    InitCurlOnce();
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(maxRunning_));
    // Started last, because the worker uses the multi handle straight away.
    worker_ = std::thread([this] { Work(); });
}

CurlTransfers::~CurlTransfers()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The wake-up cuts a poll short so the worker sees the stop flag. It must be joined before the
    // multi handle is freed, as it removes its remaining transfers from that handle on the way
    // out.
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
}

std::shared_ptr<HttpTransfer> CurlTransfers::Start(const std::string& url, long timeoutMs)
{
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->url = url;
    transfer->timeoutMs = timeoutMs;
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(transfer);
    }
    // A wake-up sent while the worker is not polling makes its next poll return at once, so a
    // transfer queued just before a poll is still picked up promptly.
    curl_multi_wakeup(multi_);
    return transfer;
}

void CurlTransfers::Cancel(const std::shared_ptr<HttpTransfer>& transfer)
{
    {
        std::lock_guard lock(mutex_);
        // A finished transfer is left alone, so its result can still be taken.
        if (transfer->done || transfer->cancelled) return;
        transfer->cancelled = true;
    }
    curl_multi_wakeup(multi_);
}

std::optional<HttpResponse> CurlTransfers::Take(HttpTransfer& transfer)
{
    std::lock_guard lock(mutex_);
    // Empty while the transfer runs, after a cancel, and on a second call. A transfer cancelled
    // while curl was completing it may be marked done too, and the cancel wins.
    if (!transfer.done || transfer.cancelled) return std::nullopt;
    transfer.cancelled = true;  // taken: the result is not handed out twice
    return std::move(transfer.result);
}

void CurlTransfers::AwaitAll(const std::vector<std::shared_ptr<HttpTransfer>>& transfers,
                             std::chrono::duration<double> quiet, std::chrono::duration<double> limit)
{
    using Clock = std::chrono::steady_clock;
    // Waits in rounds, each ending when a transfer finishes or the quiet time runs out, but never
    // past the overall limit. With quiet 2 and limit 10 seconds, a finish at 1.5 extends the wait
    // to 3.5.
    const auto giveUp = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    auto allDone = [&] {
        return std::all_of(transfers.begin(), transfers.end(), [](const auto& t) { return t->done || t->cancelled; });
    };
    std::unique_lock lock(mutex_);
    while (!allDone()) {
        // The counter covers every transfer of this object, so one outside the list also restarts
        // the quiet time. Comparing counts also filters out spurious wake-ups.
        const std::size_t before = finishedCount_;
        const auto until = std::min(giveUp, Clock::now() + std::chrono::duration_cast<Clock::duration>(quiet));
        finished_.wait_until(lock, until, [&] { return finishedCount_ != before; });
        if (finishedCount_ == before) return;  // quiet, or past the limit
    }
}

std::size_t CurlTransfers::unfinished() const
{
    // Cancelled transfers still count until the worker removes them.
    std::lock_guard lock(mutex_);
    return queued_.size() + running_.size();
}

void CurlTransfers::Launch(std::shared_ptr<HttpTransfer> transfer)
{
    // Called on the worker with the mutex held. curl keeps this record's address for its
    // callbacks, error text and private pointer; a std::list never moves its elements, whereas a
    // vector could.
    Running& r = running_.emplace_back();
    r.transfer = std::move(transfer);
    r.easy = curl_easy_init();
    CURL* curl = r.easy;
    curl_easy_setopt(curl, CURLOPT_PRIVATE, &r);
    curl_easy_setopt(curl, CURLOPT_URL, r.transfer->url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Signal-based time-outs are unsuitable here, as curl runs on a thread of its own.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, r.transfer->timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, r.transfer->timeoutMs);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Both the first address and any redirect are limited to these schemes, so a server cannot
    // redirect a fetch to another one such as file.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Checkpoint");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, r.errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &r);
    curl_multi_add_handle(multi_, curl);
}

void CurlTransfers::Finish(Running& r, int curlCode)
{
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    // Stays 0 when no response arrived, for example after a failed connection.
    curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse& out = r.transfer->result;
    out.status = status;
    out.headers = std::move(r.headers);
    if (code == CURLE_OK) {
        out.body = std::move(r.body);
        // curl reports success for HTTP error codes, so they are turned into errors here with the
        // body kept: a 404 yields its page and an error such as "HTTP/1.1 404 Not Found". In the
        // other branches a partial body is not passed on.
        if (status >= 400) out.error = r.statusLine.empty() ? "HTTP error " + std::to_string(status) : r.statusLine;
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        out.timedOut = true;
        out.error = "Request timeout";
    } else if (r.tooLarge) {
        out.error = "the answer is larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes";
    } else {
        // curl may leave the buffer empty, in which case its general text for the code is used.
        out.error = r.errorText[0] ? r.errorText : curl_easy_strerror(code);
    }
    // Set last and under the mutex, so whoever sees the flag finds a complete result.
    r.transfer->done = true;
    ++finishedCount_;
}

void CurlTransfers::Drop(std::list<Running>::iterator it)
{
    // The handle leaves the multi handle before it is freed, and the record goes last because curl
    // holds pointers into it.
    curl_multi_remove_handle(multi_, it->easy);
    curl_easy_cleanup(it->easy);
    running_.erase(it);
}

void CurlTransfers::Work()
{
    std::unique_lock lock(mutex_);
    // One pass removes cancelled transfers, fills free slots, lets curl work, collects what
    // finished and then sleeps. The order lets a cancelled transfer free its slot for a queued one
    // in the same pass.
    while (!stopping_) {
        for (auto it = running_.begin(); it != running_.end();) {
            // Taken before Drop, which erases the current element.
            auto next = std::next(it);
            if (it->transfer->cancelled) Drop(it);
            it = next;
        }
        while (running_.size() < maxRunning_ && !queued_.empty()) {
            std::shared_ptr<HttpTransfer> transfer = std::move(queued_.front());
            queued_.pop_front();
            // A transfer cancelled while queued is discarded here without using a slot.
            if (!transfer->cancelled) Launch(std::move(transfer));
        }
        // curl calls the body and header callbacks from here; they touch the
        // worker's own records only.
        lock.unlock();
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        lock.lock();
        const std::size_t before = finishedCount_;
        int left = 0;
        // Read with the mutex held again, because Finish writes into records the main thread may
        // be examining.
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Running* r = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &r);
            // The result code must be read before Drop, since removing the handle invalidates the
            // message.
            Finish(*r, message->data.result);
            Drop(std::find_if(running_.begin(), running_.end(), [r](const Running& x) { return &x == r; }));
        }
        // One notification covers all transfers finished in this pass.
        if (finishedCount_ != before) finished_.notify_all();
        // A transfer that just finished makes room for a queued one at once.
        if (finishedCount_ != before && !queued_.empty()) continue;
        lock.unlock();
        curl_multi_poll(multi_, nullptr, 0, kPollMs, nullptr);
        lock.lock();
    }
    while (!running_.empty()) Drop(running_.begin());
}

}  // namespace engine
