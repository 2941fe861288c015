/*
 * Fetches a flat JSON object of settings from a file or web address and serves its values over
 * built-in defaults. A fetch passes from FetchAsync through FromFile or FromHttp to Parse, and
 * Finish then stores the result in fetched_. Lookups see none of it until ActivateAsync moves
 * fetched_ into active_. Every request carries the generation it started under, so one that
 * outlives a change of source ends as Canceled and leaves no trace in the state. Times are engine
 * real time; epoch_ turns them into dates.
 */
#include "platform/services/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/HttpClient.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/RegularFile.h"

namespace engine {

namespace {

// 2024-01-01T00:00:00Z: where the headless timeline starts.
constexpr double kHeadlessEpoch = 1704067200.0;

std::string Lower(std::string s)
{
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// A string shorter than the prefix simply compares unequal. The prefix itself must be given in
// lower case, since only `s` is lowered.
bool StartsWithAnyCase(const std::string& s, const char* prefix) { return Lower(s.substr(0, std::strlen(prefix))) == prefix; }

std::string ValueText(const JsonValue& v)
{
    // Strings are stored without JSON quotes and null becomes empty text; numbers, arrays and
    // objects keep their JSON form.
    switch (v.type()) {
    case JsonValue::Type::String: return v.AsString();
    case JsonValue::Type::Bool: return v.AsBool() ? "true" : "false";
    case JsonValue::Type::Null: return {};
    default: return v.Dump();
    }
}

// The last second a date of four-digit years can show: 9999-12-31T23:59:59Z.
constexpr double kLastFormattableTime = 253402300799.0;

// "Sun, 06 Nov 1994 08:49:37 GMT" -> seconds since 1970; nullopt when it is no such date.
std::optional<double> ParseHttpDate(const std::string& text)
{
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char weekday[4] = {}, month[4] = {}, zone[4] = {};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Widths keep every number within an int, whatever the sender wrote.
    if (std::sscanf(text.c_str(), "%3s, %2d %3s %4d %2d:%2d:%2d %3s", weekday, &day, month, &year, &hour, &minute,
                    &second, zone) != 8)
        return std::nullopt;
    // tm counts years from 1900 and months from 0, so Nov 1994 becomes 94 and 10. The month starts
    // at -1 so that an unknown name can be told from January.
    std::tm tm{};
    tm.tm_mday = day;
    tm.tm_year = year - 1900;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_mon = -1;
    for (int i = 0; i < 12; ++i)
        if (std::string(month) == kMonths[i]) tm.tm_mon = i;
    if (tm.tm_mon < 0 || std::string(zone) != "GMT") return std::nullopt;
    // timegm reads the fields as UTC; mktime would shift them by the machine's time zone.
    return static_cast<double>(timegm(&tm));
}

// A throttled source's wait: Retry-After in seconds or as a date, at most
// kMaxThrottleSeconds however large the number the answer gives.
double RetryAfterSeconds(const std::string& header)
{
    // all_of is true for an empty range, so without the first test an empty header would mean a
    // wait of 0 instead of the default.
    if (!header.empty() && std::all_of(header.begin(), header.end(), [](unsigned char c) { return std::isdigit(c); })) {
        double seconds = 0.0;
        // Capping after each digit keeps the sum finite however long the number is: "120" goes 1,
        // 12, 120, while "999999" reaches 86400 at its fifth digit and stays there.
        for (char digit : header) seconds = std::min(seconds * 10.0 + (digit - '0'), RemoteConfig::kMaxThrottleSeconds);
        return seconds;
    }
    if (auto date = ParseHttpDate(header)) {
        double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        // The date is wall-clock time, so it is compared with the system clock, not the engine's.
        // A date already past gives a wait of 0.
        return std::clamp(*date - now, 0.0, RemoteConfig::kMaxThrottleSeconds);
    }
    return RemoteConfig::kDefaultThrottleSeconds;
}

}  // namespace

bool ConfigValue::BooleanValue() const
{
    std::string t = Lower(text_);
    return t == "true" || t == "1" || t == "yes" || t == "on";
}

RemoteConfig::RemoteConfig(Engine& engine)
    : engine_(engine),
      dispatcher_(engine.GetSystem<MainThreadDispatcher>()),
      source_(engine.settings().GetString("remoteConfig.source")),
      baseDirectory_(engine.settings().GetString("remoteConfig.baseDir")),
      timeout_(engine.settings().GetNumber("remoteConfig.timeout", 10.0))
{
    if (engine.headless()) {
        epoch_ = kHeadlessEpoch;
    } else {
        double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        // Subtracting the engine time already elapsed makes epoch_ + Now() equal the present wall
        // time: at wall time 1000 and engine time 5, epoch_ is 995.
        epoch_ = wall - engine.clock().Now();
    }
}

void RemoteConfig::SetDefaults(const JsonValue& values)
{
    // The new set replaces the old one as a whole; a value that is not an object leaves no
    // defaults.
    defaults_.clear();
    if (!values.isObject()) return;
    for (const auto& [key, value] : values.AsObject()) defaults_[key] = ValueText(value);
}

void RemoteConfig::SetSource(const std::string& url)
{
    // Setting the same source again must not raise the generation, or it would cancel fetches that
    // are still valid.
    if (url == source_) return;
    source_ = url;
    ++generation_;
}

void RemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(FetchTaskState)> onDone)
{
    // Balanced by the decrement in Finish, to which every branch below leads; a new branch must do
    // the same or info() stays Pending.
    ++pending_;
    const int generation = generation_;
    const double now = engine_.clock().Now();
    // Outcomes known at once are still queued, so `onDone` does not run inside the caller's own
    // FetchAsync call.
    auto later = [this, generation, onDone](Outcome outcome) {
        dispatcher_.Enqueue([this, generation, onDone, outcome = std::move(outcome)]() mutable {
            Finish(generation, std::move(outcome), onDone);
        });
    };
    Outcome o;
    // fetchTime is -1 before the first success; without the first test, a fetch at time 5 with an
    // expiration of 60 would pass as 6 seconds old. The cache is tested before the throttle, so
    // fresh values still count as success while the source refuses requests.
    if (info_.fetchTime >= 0.0 && now - info_.fetchTime < cacheExpirationSeconds) {
        o.ok = true;
        o.cached = true;
        later(std::move(o));
    } else if (now < info_.throttledEndTime) {
        o.reason = FetchFailureReason::Throttled;
        o.error = "the source is throttled until " + FormatTime(info_.throttledEndTime);
        o.throttleSeconds = info_.throttledEndTime - now;
        later(std::move(o));
    } else if (StartsWithAnyCase(source_, "file://")) {
        later(FromFile(source_.substr(7)));
    } else if (StartsWithAnyCase(source_, "http://") || StartsWithAnyCase(source_, "https://")) {
        engine_.GetSystem<HttpClient>().Get(source_, timeout_, [this, generation, onDone](const HttpResponse& r) {
            Finish(generation, FromHttp(r), onDone);
        });
    } else {
        o.reason = FetchFailureReason::Error;
        o.error = source_.empty() ? "no remote configuration source is set"
                                  : "the remote configuration source '" + source_ + "' is neither file:// nor http(s)://";
        later(std::move(o));
    }
}

void RemoteConfig::Finish(int generation, Outcome outcome, const std::function<void(FetchTaskState)>& onDone)
{
    --pending_;
    // The count drops before this test because canceled fetches were counted too. A stale outcome
    // changes neither info_ nor fetched_.
    if (generation != generation_) {
        if (onDone) onDone(FetchTaskState::Canceled);
        return;
    }
    const double now = engine_.clock().Now();
    if (outcome.ok) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.lastFetchFailureReason = FetchFailureReason::None;
        info_.lastFetchError.clear();
        // A cached answer carries no values. Storing it would wipe fetched_, and renewing
        // fetchTime would keep old values fresh for as long as someone kept asking.
        if (!outcome.cached) {
            fetched_ = std::move(outcome.values);
            info_.fetchTime = now;
        }
    } else {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = outcome.reason;
        info_.lastFetchError = outcome.error;
        if (outcome.reason == FetchFailureReason::Throttled) info_.throttledEndTime = now + outcome.throttleSeconds;
    }
    // Called last, so a callback that reads info() or activates the values finds this outcome
    // already stored.
    if (onDone) onDone(outcome.ok ? FetchTaskState::Completed : FetchTaskState::Faulted);
}

RemoteConfig::Outcome RemoteConfig::FromHttp(const HttpResponse& response) const
{
    Outcome o;
    // Tested before the general failure because only this status yields a throttle wait; other
    // failures leave the source open to an immediate retry.
    if (response.status == 429) {
        o.reason = FetchFailureReason::Throttled;
        o.error = response.error;
        o.throttleSeconds = RetryAfterSeconds(response.Header("Retry-After"));
        return o;
    }
    if (!response.succeeded()) {
        o.reason = FetchFailureReason::Error;
        o.error = response.error;
        return o;
    }
    return Parse(response.body);
}

RemoteConfig::Outcome RemoteConfig::FromFile(const std::string& path) const
{
    std::filesystem::path file(path);
    if (file.is_relative()) file = baseDirectory_ / file;
    // The same bound as an answer over HTTP: the source is outside input either way.
    std::string error;
    auto text = RegularFile::Read(file, HttpClient::kMaxBodyBytes, &error);
    if (!text) {
        Debug::LogWarning("Remote configuration: " + error);
        Outcome o;
        o.reason = FetchFailureReason::Error;
        o.error = std::move(error);
        return o;
    }
    return Parse(*text);
}

RemoteConfig::Outcome RemoteConfig::Parse(const std::string& text)
{
    Outcome o;
    std::string error;
    auto doc = JsonValue::Parse(text, &error);
    // A valid document that is an array or a bare value is refused as well, since there would be
    // no keys to read.
    if (!doc || !doc->isObject()) {
        o.reason = FetchFailureReason::Other;
        o.error = doc ? "the remote configuration is not a JSON object" : "the remote configuration is not JSON: " + error;
        return o;
    }
    for (const auto& [key, value] : doc->AsObject()) o.values[key] = ValueText(value);
    o.ok = true;
    return o;
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> onDone)
{
    // True whenever a fetched set was waiting, even if its values equal the active ones.
    bool changed = fetched_.has_value();
    if (changed) {
        // The swap happens during the call, so GetValue returns the new values before `onDone`
        // runs. The whole set is replaced: a key absent from the new one falls back to its
        // default.
        active_ = std::move(*fetched_);
        // Moving out of an optional leaves it engaged, so without the reset a second activation
        // would install the moved-from map.
        fetched_.reset();
    }
    dispatcher_.Enqueue([onDone = std::move(onDone), changed] {
        if (onDone) onDone(changed);
    });
}

ConfigInfo RemoteConfig::info() const
{
    // Pending is laid over a copy, so the last finished status shows again once no fetch is in
    // flight.
    ConfigInfo out = info_;
    if (pending_ > 0) out.lastFetchStatus = LastFetchStatus::Pending;
    return out;
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const
{
    // Presence decides, not content: a remote null is stored as empty text and still hides the
    // default.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

std::vector<std::pair<std::string, ConfigValue>> RemoteConfig::AllValues() const
{
    std::map<std::string, ConfigValue> all;
    // Defaults go in first so that active values overwrite them under the same key.
    for (const auto& [key, text] : defaults_) all[key] = ConfigValue(text, ValueSource::Default);
    for (const auto& [key, text] : active_) all[key] = ConfigValue(text, ValueSource::Remote);
    return {all.begin(), all.end()};
}

std::string RemoteConfig::FormatTime(double realTime) const
{
    const double since1970 = epoch_ + realTime;
    // NaN is not above 0 and reads as the start of 1970 too.
    const std::time_t seconds =
        static_cast<std::time_t>(since1970 > 0.0 ? std::min(since1970, kLastFormattableTime) : 0.0);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[32];
    // The text takes 20 characters plus the terminator, which the four-digit year limit
    // guarantees; fractions of a second were cut off above.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

}  // namespace engine
