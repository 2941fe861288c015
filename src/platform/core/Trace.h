#pragma once
// The JSON-lines trace of a run: one object per line with the game time, the
// real time and the frame, then the record's own fields. It is flushed at the
// end of every frame, so it can be followed live and a killed run keeps all
// but the frame it was killed in. A write the file refuses ends the writing
// and is kept as the trace's error.
#include <cstdio>
#include <functional>
#include <string>

#include "platform/core/JsonValue.h"

namespace engine {

class Trace {
public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // "-" writes to standard output. Returns false when the file cannot be opened.
    bool Open(const std::string& path, std::string* error = nullptr);
    void Close();
    bool enabled() const { return out_ != nullptr || static_cast<bool>(observer_); }

    // `fields` is an object; its members follow t, rt, frame and type.
    void Record(const std::string& type, const JsonValue& fields);
    // Hands what was recorded to the file.
    void Flush();
    // True once a write to the file failed; error() says why.
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Every record also reaches the observer (the --until stop rule, tests).
    void SetObserver(std::function<void(const std::string& type, const JsonValue& line)> observer)
    {
        observer_ = std::move(observer);
    }

private:
    // Notes the failed write and stops writing.
    void Fail();

    std::FILE* out_ = nullptr;
    bool ownsFile_ = false;
    std::string path_;
    std::string error_;
    std::function<void(const std::string&, const JsonValue&)> observer_;
};

}  // namespace engine
