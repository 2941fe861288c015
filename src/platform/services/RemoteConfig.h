#pragma once
// Remote configuration: built-in defaults, a fetch from a `file://` or
// `http(s)://` source that holds one JSON object of key -> value, activation
// of the fetched values, and the outcome of the last fetch. Every completion
// runs on the main thread. Values enumerate in ordinal key order.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/JsonValue.h"

namespace engine {

class Engine;
class MainThreadDispatcher;
struct HttpResponse;

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled, Other };
enum class FetchTaskState { Completed, Faulted, Canceled };
enum class ValueSource { Static, Default, Remote };

// One value, readable as text or as a flag.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}
    // "true", "1", "yes" or "on" in any case; anything else (an unknown key too) is false.
    bool BooleanValue() const;
    const std::string& StringValue() const { return text_; }
    ValueSource source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    std::string lastFetchError;      // why the last finished fetch failed
    double fetchTime = -1.0;         // engine real time of the last successful fetch; -1: none
    double throttledEndTime = -1.0;  // engine real time until which the source refuses fetches
};

class RemoteConfig : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::RemoteConfig;
    // How long a throttled source is left alone when its answer names no time.
    static constexpr double kDefaultThrottleSeconds = 60.0;
    // The longest a source is left alone, whatever its answer asks for.
    static constexpr double kMaxThrottleSeconds = 24.0 * 3600.0;

    // Reads "remoteConfig.source", "remoteConfig.timeout" (seconds) and
    // "remoteConfig.baseDir" (where relative file paths start) from the settings.
    explicit RemoteConfig(Engine& engine);

    // A JSON object of key -> bool or string (other values count as their JSON text).
    void SetDefaults(const JsonValue& values);
    // Changing the source cancels fetches still in flight.
    void SetSource(const std::string& url);
    const std::string& source() const { return source_; }
    void set_baseDirectory(std::filesystem::path dir) { baseDirectory_ = std::move(dir); }
    const std::filesystem::path& baseDirectory() const { return baseDirectory_; }
    void set_timeout(double seconds) { timeout_ = seconds; }
    double timeout() const { return timeout_; }

    // Fetches unless the last successful fetch is younger than
    // `cacheExpirationSeconds` (0: always fetch). `onDone` runs on the main
    // thread on a later frame: Completed on success, Faulted on failure,
    // Canceled when the source changed meanwhile.
    void FetchAsync(double cacheExpirationSeconds, std::function<void(FetchTaskState)> onDone);
    // Makes the last fetched values the active ones; `onDone(true)` when there
    // were fetched values not yet active.
    void ActivateAsync(std::function<void(bool)> onDone);

    // Pending while any fetch is in flight.
    ConfigInfo info() const;
    // Active remote value, else default, else an empty static value.
    ConfigValue GetValue(const std::string& key) const;
    std::vector<std::pair<std::string, ConfigValue>> AllValues() const;
    // An engine real time as a UTC date ("2024-01-01T00:00:12Z"), held
    // between 1970 and the year 9999. Headless runs start their timeline at a
    // fixed date so their traces repeat.
    std::string FormatTime(double realTime) const;

private:
    struct Outcome {
        bool ok = false;
        FetchFailureReason reason = FetchFailureReason::None;
        std::string error;
        std::map<std::string, std::string> values;
        double throttleSeconds = 0.0;
        bool cached = false;  // answered from the last fetch without asking the source
    };
    void Finish(int generation, Outcome outcome, const std::function<void(FetchTaskState)>& onDone);
    Outcome FromHttp(const HttpResponse& response) const;
    Outcome FromFile(const std::string& path) const;
    static Outcome Parse(const std::string& text);

    Engine& engine_;
    MainThreadDispatcher& dispatcher_;
    std::string source_;
    std::filesystem::path baseDirectory_;
    double timeout_ = 10.0;
    double epoch_ = 0.0;  // seconds since 1970 at engine real time 0

    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> active_;
    std::optional<std::map<std::string, std::string>> fetched_;  // not yet activated
    ConfigInfo info_;
    int pending_ = 0;
    int generation_ = 0;
};

}  // namespace engine
