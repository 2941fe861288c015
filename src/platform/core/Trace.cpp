#include "platform/core/Trace.h"

#include <cerrno>
#include <cstring>

#include "platform/core/Engine.h"

namespace engine {

Trace::~Trace() { Close(); }

bool Trace::Open(const std::string& path, std::string* error)
{
    Close();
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
    if (out_ && ownsFile_) std::fclose(out_);
    else if (out_) std::fflush(out_);
    out_ = nullptr;
    ownsFile_ = false;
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
        std::fwrite(text.data(), 1, text.size(), out_);
        if (!ownsFile_) std::fflush(out_);
    }
    if (observer_) observer_(type, line);
}

}  // namespace engine
