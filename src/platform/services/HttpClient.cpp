#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NetworkEnvironment.h"

namespace engine {

// State shared by the main thread and one worker thread.
struct HttpTransfer {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    HttpResponse result;
    std::atomic<bool> cancel{false};
    std::chrono::steady_clock::time_point started;
    std::thread thread;
};

namespace {

// A transfer that curl itself cannot end is given up this long after its own
// time-out, so a headless frame never waits without bound.
constexpr auto kWaitGrace = std::chrono::seconds(2);

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHttpUrl(const std::string& url)
{
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

std::string Trim(std::string s)
{
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// What the worker collects while curl runs.
struct Collected {
    HttpTransfer* transfer = nullptr;
    std::string body;
    bool tooLarge = false;
    std::string statusLine;
    std::vector<std::pair<std::string, std::string>> headers;
};

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* c = static_cast<Collected*>(user);
    size_t n = size * count;
    if (c->body.size() + n > HttpClient::kMaxBodyBytes) {
        c->tooLarge = true;
        return 0;
    }
    c->body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* c = static_cast<Collected*>(user);
    size_t n = size * count;
    std::string line = Trim(std::string(data, n));
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line: the headers of a redirect before it do not count.
        c->statusLine = line;
        c->headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
        std::string name = Trim(line.substr(0, colon));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
        c->headers.emplace_back(std::move(name), Trim(line.substr(colon + 1)));
    }
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Collected*>(user)->transfer->cancel.load() ? 1 : 0;
}

HttpResponse Perform(const std::string& url, long timeoutMs, HttpTransfer* transfer)
{
    HttpResponse out;
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.error = "the HTTP library could not start a transfer";
        return out;
    }
    Collected c;
    c.transfer = transfer;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Checkpoint");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &c);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &c);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &c);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    out.status = status;
    out.headers = std::move(c.headers);
    if (code == CURLE_OK) {
        out.body = std::move(c.body);
        if (status >= 400) out.error = c.statusLine.empty() ? "HTTP error " + std::to_string(status) : c.statusLine;
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        out.timedOut = true;
        out.error = "Request timeout";
    } else if (c.tooLarge) {
        out.error = "the answer is larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        out.error = "Request aborted";
    } else {
        out.error = errorText[0] ? errorText : curl_easy_strerror(code);
    }
    return out;
}

}  // namespace

HttpClient::HttpClient(Engine& engine) : engine_(engine), dispatcher_(engine.GetSystem<MainThreadDispatcher>())
{
    InitCurlOnce();
    dispatcher_.AddPump([this] { Pump(); });
}

HttpClient::~HttpClient()
{
    for (auto& t : transfers_) t->cancel = true;
    for (auto& t : transfers_)
        if (t->thread.joinable()) t->thread.join();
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
        HttpResponse refused;
        refused.error = "only http and https addresses can be fetched: '" + url + "'";
        Deliver(request, std::move(refused));
        return request;
    }
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->started = std::chrono::steady_clock::now();
    request->transfer_ = transfer;
    // curl counts 0 as "no time-out"; the engine's deadline still ends the request.
    long timeoutMs = std::max(1L, static_cast<long>(request->timeout_ * 1000.0));
    // A simulated network answers its probe sites itself.
    std::string target = engine_.GetSystem<NetworkEnvironment>().Route(url);
    transfer->thread = std::thread([target = std::move(target), timeoutMs, t = transfer.get()] {
        HttpResponse result = Perform(target, timeoutMs, t);
        std::lock_guard lock(t->mutex);
        t->result = std::move(result);
        t->done = true;
        t->finished.notify_all();
    });
    transfers_.push_back(transfer);
    inFlight_.push_back(request);
    return request;
}

std::size_t HttpClient::transfersRunning() const
{
    std::size_t n = 0;
    for (const auto& t : transfers_) {
        std::lock_guard lock(t->mutex);
        if (!t->done) ++n;
    }
    return n;
}

void HttpClient::Deliver(const std::shared_ptr<HttpRequest>& request, HttpResponse response)
{
    dispatcher_.Enqueue([request, response = std::move(response)]() mutable {
        request->response_ = std::move(response);
        request->done_ = true;
        if (auto onDone = std::move(request->onDone_)) onDone(request->response_);
    });
}

void HttpClient::Pump()
{
    const double now = engine_.clock().Now();
    std::vector<std::shared_ptr<HttpRequest>> still;
    for (auto& request : inFlight_) {
        HttpTransfer& t = *request->transfer_;
        std::unique_lock lock(t.mutex);
        if (engine_.headless() && !t.done && now < request->deadline_) {
            auto giveUp = t.started + std::chrono::milliseconds(static_cast<long>(request->timeout_ * 1000.0)) + kWaitGrace;
            t.finished.wait_until(lock, giveUp, [&] { return t.done; });
        }
        // Headless, simulated time decides alone: past the deadline the request
        // has timed out, whatever the worker managed meanwhile.
        const bool answered = t.done && !t.result.timedOut && !(engine_.headless() && now >= request->deadline_);
        if (answered) {
            HttpResponse result = std::move(t.result);
            lock.unlock();
            Deliver(request, std::move(result));
        } else if (now >= request->deadline_) {
            t.cancel = true;
            lock.unlock();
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
    std::vector<std::shared_ptr<HttpTransfer>> running;
    for (auto& t : transfers_) {
        bool done;
        {
            std::lock_guard lock(t->mutex);
            done = t->done;
        }
        if (done) {
            t->thread.join();
        } else {
            running.push_back(t);
        }
    }
    transfers_ = std::move(running);
}

}  // namespace engine
