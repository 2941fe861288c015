/*
 * Writes each record as one JSON line to a file or standard output and hands the same object to an
 * observer. Open picks the sink, Record stamps and writes, and Close ends it. A failed write goes
 * through Fail and then Close, after which only the observer still receives records.
 */
#include "platform/core/Trace.h"

#include <cerrno>
#include <cstring>

#include "platform/core/Engine.h"

namespace engine {

Trace::~Trace() { Close(); }

bool Trace::Open(const std::string& path, std::string* error)
{
    Close();
    error_.clear();
    path_ = path == "-" ? "standard output" : path;
    if (path == "-") {
        out_ = stdout;
        ownsFile_ = false;
        return true;
    }
    out_ = std::fopen(path.c_str(), "w");
    if (!out_) {
        if (error) *error = "cannot write trace file '" + path + "': " + std::strerror(errno);
        return false;
    }
    ownsFile_ = true;
    return true;
}

void Trace::Close()
{
    if (!out_) return;
    bool written = std::fflush(out_) == 0;
    // Noted before fclose can change errno. A failing fclose is noted only if the flush succeeded,
    // and standard output is flushed but left open.
    if (!written) Fail();
    if (ownsFile_ && std::fclose(out_) != 0 && written) Fail();
    out_ = nullptr;
    ownsFile_ = false;
}

void Trace::Flush()
{
    if (out_ && std::fflush(out_) != 0) {
        Fail();
        Close();
    }
}

// Keeps the first failure only; call it while errno is still that of the failing call.
void Trace::Fail()
{
    if (error_.empty()) error_ = "cannot write trace file '" + path_ + "': " + std::strerror(errno);
}

void Trace::Record(const std::string& type, const JsonValue& fields)
{
    if (!enabled()) return;
    JsonValue line = JsonValue::MakeObject();
    const TimeState& t = Engine::current().time();
    line.Set("t", t.time);
    line.Set("rt", t.realtimeSinceStartup);
    line.Set("frame", t.frameCount);
    line.Set("type", type);
    for (const auto& [k, v] : fields.AsObject()) line.Set(k, v);
    if (out_) {
        std::string text = line.Dump();
        text += '\n';
        if (std::fwrite(text.data(), 1, text.size(), out_) != text.size()) {
            Fail();
            Close();
        } else if (!ownsFile_) {
            // Standard output is flushed per record, so a reader sees each line at once.
            Flush();
        }
    }
    if (observer_) observer_(type, line);
}

}  // namespace engine
