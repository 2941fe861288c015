/*
 * Runs the pumps and then the queued calls on the thread that calls FrameBegin. The queue guards
 * its list and closed flag with one mutex and is held by shared_ptr, so a worker can keep it after
 * the dispatcher is gone. The dispatcher's destructor closes it, which drops pending calls and
 * later ones.
 */
#include "platform/services/MainThreadDispatcher.h"

#include <exception>

#include "platform/core/Log.h"

namespace engine {

void DispatchQueue::Post(std::function<void()> fn)
{
    if (!fn) return;
    std::lock_guard lock(mutex_);
    if (!closed_) items_.push_back(std::move(fn));
}

std::vector<std::function<void()>> DispatchQueue::TakeAll()
{
    std::lock_guard lock(mutex_);
    return std::exchange(items_, {});
}

void DispatchQueue::Close()
{
    std::lock_guard lock(mutex_);
    closed_ = true;
    items_.clear();
}

std::size_t DispatchQueue::size() const
{
    std::lock_guard lock(mutex_);
    return items_.size();
}

MainThreadDispatcher::MainThreadDispatcher()
    : queue_(std::make_shared<DispatchQueue>()), mainThread_(std::this_thread::get_id())
{
}

MainThreadDispatcher::~MainThreadDispatcher() { queue_->Close(); }

void MainThreadDispatcher::Enqueue(std::function<void()> fn) { queue_->Post(std::move(fn)); }

void MainThreadDispatcher::AddPump(std::function<void()> pump) { pumps_.push_back(std::move(pump)); }

void MainThreadDispatcher::FrameBegin()
{
    for (std::size_t i = 0; i < pumps_.size(); ++i) pumps_[i]();
    // TakeAll empties the queue under the lock but the calls run without it, so they can queue
    // others without a deadlock.
    for (auto& fn : queue_->TakeAll()) {
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("a call queued for the main thread failed: ") + e.what());
        } catch (...) {
            Debug::LogError("a call queued for the main thread failed");
        }
    }
}

}  // namespace engine
