#pragma once
// The application log: levels and listeners. Every message reaches every
// listener (the trace, the log file, the ad layer's log mirror).
#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace engine {

enum class LogType { Log, Warning, Error };

const char* LogTypeName(LogType type);

class Log {
public:
    using Listener = std::function<void(const std::string& text, LogType type)>;
    DelegateToken AddListener(Listener l) { return listeners_.Add(std::move(l)); }
    void RemoveListener(DelegateToken t) { listeners_.Remove(t); }
    void Write(LogType type, const std::string& text);

private:
    DelegateList<const std::string&, LogType> listeners_;
    int depth_ = 0;
};

// The game's way to write to the log of the running engine.
namespace Debug {
void Log(const std::string& text);
void LogWarning(const std::string& text);
void LogError(const std::string& text);
}  // namespace Debug

}  // namespace engine
