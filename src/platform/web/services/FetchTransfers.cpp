/*
 * Carries HTTP GETs through emscripten_fetch. Start either fills the transfer at once from an
 * in-process responder or hands the browser a raw pointer to it, which Finish uses to store the
 * result when a callback comes; Take then moves that result out. running_ holds a reference to
 * each browser transfer until Take or Cancel, so the pointer in userData stays valid even if the
 * caller drops its own.
 */
#include "platform/web/services/FetchTransfers.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/services/HttpClient.h"
#include "platform/web/services/InProcessResponders.h"

namespace engine {

namespace {

std::vector<std::pair<std::string, std::string>> Headers(emscripten_fetch_t* fetch)
{
    std::vector<std::pair<std::string, std::string>> out;
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0) return out;
    std::string text(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, text.data(), text.size());
    // The unpacked array alternates names and values and ends with a null pointer. Names are
    // lowercased so that a lookup need not care how the server wrote them.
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

void Finish(emscripten_fetch_t* fetch, bool transferred)
{
    auto* t = static_cast<HttpTransfer*>(fetch->userData);
    if (!t || t->done) return;
    HttpResponse& out = t->result;
    // The status field is an unsigned short, so a -1 stored in it reads as 65535; it becomes 0,
    // meaning no HTTP answer came.
    out.status = fetch->status == static_cast<unsigned short>(-1) ? 0 : fetch->status;
    out.headers = Headers(fetch);
    // An oversized answer keeps its status and headers but gets no body. A 404 reported through
    // OnError still has a nonzero status, so its body is kept and the error reads, for example,
    // "404 Not Found".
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
    // Set before the close, so that a callback raised by closing finds nothing left to do.
    t->done = true;
    t->fetch = nullptr;
    emscripten_fetch_close(fetch);
}

void OnSuccess(emscripten_fetch_t* fetch) { Finish(fetch, true); }
void OnError(emscripten_fetch_t* fetch) { Finish(fetch, false); }

void Stop(HttpTransfer& t)
{
    if (!t.fetch) return;
    // Closing a fetch still in progress can call onerror; with userData null, Finish returns at
    // once and the transfer is left not done.
    t.fetch->userData = nullptr;
    emscripten_fetch_close(t.fetch);
    t.fetch = nullptr;
}

}  // namespace

std::unique_ptr<HttpTransfers> HttpTransfers::Make() { return std::make_unique<FetchTransfers>(); }

FetchTransfers::~FetchTransfers()
{
    for (auto& t : running_) Stop(*t);
}

std::shared_ptr<HttpTransfer> FetchTransfers::Start(const std::string& url, long timeoutMs)
{
    auto transfer = std::make_shared<HttpTransfer>();
    LoopbackResponder::Reply reply;
    if (InProcessResponders::Answer(url, &reply)) {
        transfer->result.status = reply.status;
        transfer->result.body = std::move(reply.body);
        if (reply.status >= 400) transfer->result.error = "HTTP error " + std::to_string(reply.status);
        transfer->done = true;
        return transfer;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Kept at 1 or more, since a timeout of 0 means no limit to the browser.
    attr.timeoutMSecs = static_cast<unsigned>(std::max(1L, timeoutMs));
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    attr.userData = transfer.get();
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
    // A transfer the browser refuses at once has finished (and been closed) already.
    if (!transfer->done) {
        transfer->fetch = fetch;
        running_.push_back(transfer);
    }
    return transfer;
}

void FetchTransfers::Cancel(const std::shared_ptr<HttpTransfer>& transfer)
{
    Stop(*transfer);
    running_.remove(transfer);
}

std::optional<HttpResponse> FetchTransfers::Take(HttpTransfer& transfer)
{
    if (!transfer.done) return std::nullopt;
    running_.remove_if([&transfer](const auto& t) { return t.get() == &transfer; });
    // A second Take gets nullopt instead of the moved-from result.
    transfer.done = false;
    return std::move(transfer.result);
}

void FetchTransfers::AwaitAll(const std::vector<std::shared_ptr<HttpTransfer>>&, std::chrono::duration<double>,
                              std::chrono::duration<double>)
{
}

std::size_t FetchTransfers::unfinished() const
{
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), [](const auto& t) { return !t->done; }));
}

}  // namespace engine
