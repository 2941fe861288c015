/*
 * Hands a job from a waiting caller to a worker thread and brings back the message of an
 * exception. One mutex and one condition variable serve both directions: Run sets the busy flag
 * and wakes the worker, which clears it and wakes Run.
 */
#include "platform/services/CallbackThread.h"

#include <exception>

namespace engine {

CallbackThread::CallbackThread() : thread_([this] { Loop(); }) {}

CallbackThread::~CallbackThread()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::string CallbackThread::Run(std::function<void()> fn)
{
    std::unique_lock lock(mutex_);
    job_ = std::move(fn);
    busy_ = true;
    failure_.clear();
    changed_.notify_all();
    // A job must not call Run itself, as it would wait here for its own end.
    changed_.wait(lock, [this] { return !busy_; });
    return std::move(failure_);
}

void CallbackThread::Loop()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return busy_ || stop_; });
        // Tested before the stop flag, so a job already handed over still runs before the thread
        // ends.
        if (busy_) {
            auto job = std::move(job_);
            lock.unlock();
            std::string failure;
            try {
                job();
            } catch (const std::exception& e) {
                failure = e.what();
            } catch (...) {
                failure = "unknown exception";
            }
            lock.lock();
            failure_ = std::move(failure);
            busy_ = false;
            changed_.notify_all();
        } else if (stop_) {
            return;
        }
    }
}

}  // namespace engine
