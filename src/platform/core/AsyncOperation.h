#pragma once
// An asynchronous scene load: progress rises to 0.9 while loading, then the
// scene activates (when allowed) on a later frame and the operation is done.
#include <coroutine>

#include "platform/core/Routine.h"

namespace engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneSystem;
    float progress_ = 0.0f;
    bool done_ = false;
    int buildIndex_ = -1;
    long long requestFrame_ = 0;
};

// `co_await AwaitLoad(op)` in a routine waits for the load to finish.
struct AwaitLoad : RoutineAwaiter {
    explicit AwaitLoad(const AsyncOperation& o) : op(&o) {}
    const AsyncOperation* op;
    bool await_ready() const noexcept { return op->isDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
};

}  // namespace engine
