#pragma once
// Brings work from other threads onto the main thread: any thread queues a
// call, the frame drains the queue once at its start. Before the drain the
// registered pumps settle the work other threads have in flight (HTTP
// transfers, ad network callbacks), so a headless frame sees the same
// completions on every run.
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

// The thread-safe queue behind the dispatcher. Workers may hold it longer than
// the dispatcher lives; what they post after it closed is dropped.
class DispatchQueue {
public:
    void Post(std::function<void()> fn);
    std::vector<std::function<void()>> TakeAll();
    void Close();
    std::size_t size() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
    bool closed_ = false;
};

class MainThreadDispatcher : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::MainThread;
    MainThreadDispatcher();
    ~MainThreadDispatcher() override;
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // Any thread. The call runs on the main thread at the start of the next
    // frame (a call queued while the queue drains waits for the frame after).
    void Enqueue(std::function<void()> fn);
    std::shared_ptr<DispatchQueue> queue() const { return queue_; }
    std::size_t pending() const { return queue_->size(); }

    // Main thread. A pump runs at the start of every frame, in the order
    // added, before the queue is drained; it may block while work in flight
    // has to land in this frame.
    void AddPump(std::function<void()> pump);

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    std::thread::id mainThread() const { return mainThread_; }

    // Pumps, then the queued calls in the order they were queued. A call that
    // throws is logged and the rest still run.
    void FrameBegin() override;

private:
    std::shared_ptr<DispatchQueue> queue_;
    std::vector<std::function<void()>> pumps_;
    std::thread::id mainThread_;
};

}  // namespace engine
