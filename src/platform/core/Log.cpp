/*
 * Passes log messages to the registered listeners. The Debug functions reach the log through the
 * current engine, so a message sent while no engine exists is dropped.
 */
#include "platform/core/Log.h"

#include "platform/core/Engine.h"

namespace engine {

const char* LogTypeName(LogType type)
{
    switch (type) {
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Log: break;
    }
    return "info";
}

void Log::Write(LogType type, const std::string& text)
{
    // A listener that logs must not recurse without bound.
    if (depth_ > 4) return;
    // Counted after the check above, so a message and four nested inside it get through, and the
    // fifth nested one is dropped.
    ++depth_;
    listeners_.Invoke(text, type);
    --depth_;
}

namespace Debug {
void Log(const std::string& text)
{
    if (Engine::exists()) Engine::current().log().Write(LogType::Log, text);
}
void LogWarning(const std::string& text)
{
    if (Engine::exists()) Engine::current().log().Write(LogType::Warning, text);
}
void LogError(const std::string& text)
{
    if (Engine::exists()) Engine::current().log().Write(LogType::Error, text);
}
}  // namespace Debug

}  // namespace engine
