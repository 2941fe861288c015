#include "platform/services/CallbackThread.h"

#include <exception>

// The browser build has one thread: a call for the callback thread runs at
// once on the caller's, which waits for it anyway. The ad network still
// delivers each callback outside its lock, as on the desktop.
namespace engine {

CallbackThread::CallbackThread() = default;

CallbackThread::~CallbackThread() = default;

std::string CallbackThread::Run(std::function<void()> fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
    return {};
}

}  // namespace engine
