/*
 * Turns each co_await into a RoutineWait on the awaiting routine's state, which the scheduler
 * reads to decide when to resume it. A Routine owns its coroutine frame until it is started; from
 * then on the state holds the handle.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

RoutineState::~RoutineState()
{
    if (handle) handle.destroy();
}

// Rethrows to learn the exception's type, then logs it. The exception goes no further, so a parent
// awaiting this routine continues as after a normal end.
void Routine::promise_type::unhandled_exception()
{
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("routine failed: ") + e.what());
    } catch (...) {
        Debug::LogError("routine failed with an unknown exception");
    }
    state->done = true;
}

void Routine::Reset()
{
    // An owning Routine that was never started still owns its frame.
    if (handle_) handle_.destroy();
    handle_ = {};
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent)
{
    auto& parentState = parent.promise().state;
    // StartChild has already run the child's first step. If the child ended there, this returns
    // false and the parent goes on without suspending.
    return !Engine::current().routines().StartChild(parentState, *this);
}

// Unlike awaiting a Routine, this doesn't set awaitingChild, so stopping the waiter leaves the
// awaited routine running.
void Coroutine::await_suspend(std::coroutine_handle<Routine::promise_type> parent)
{
    RoutineWait w;
    w.kind = RoutineWait::Kind::Child;
    // An expired handle gives null, which the scheduler treats as finished.
    w.child = state_.lock();
    w.notBeforeFrame = Engine::current().time().frameCount + 1;
    parent.promise().state->wait = std::move(w);
}

void RoutineAwaiter::Suspend(std::coroutine_handle<Routine::promise_type> h, RoutineWait wait)
{
    // A wait begun in frame 10 is first checked in frame 11, even if its condition already holds.
    wait.notBeforeFrame = Engine::current().time().frameCount + 1;
    h.promise().state->wait = std::move(wait);
}

void RoutineAwaiter::Suspend(std::coroutine_handle<Routine::promise_type> h, RoutineWait::Kind kind, double until)
{
    // Most waits are frames and deadlines, every frame: set the fields in
    // place rather than build and move a whole wait with its callable.
    RoutineWait& w = h.promise().state->wait;
    w.kind = kind;
    w.until = until;
    // Left over from an earlier wait, the callable would keep its captures alive.
    if (w.ready) w.ready = nullptr;
    if (w.child) w.child.reset();
    w.notBeforeFrame = Engine::current().time().frameCount + 1;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) { Suspend(h, RoutineWait::Kind::Frame, 0.0); }

namespace {
RoutineWait UntilReady(std::function<bool()> ready)
{
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.ready = std::move(ready);
    return w;
}
}  // namespace

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h)
{
    // At time 12.0 a wait of 1.5 seconds sets the deadline 13.5, and the first pass at or after it
    // resumes the routine.
    Suspend(h, RoutineWait::Kind::ScaledTime, Engine::current().time().time + seconds);
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h)
{
    Suspend(h, RoutineWait::Kind::RealTime, Engine::current().time().realtimeSinceStartup + seconds);
}

// The predicate is moved out, so a WaitUntil object serves one co_await only.
void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) { Suspend(h, UntilReady(std::move(pred))); }

void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type> h)
{
    Suspend(h, UntilReady([p = std::move(pred)] { return !p(); }));
}

void AwaitLoad::await_suspend(std::coroutine_handle<Routine::promise_type> h)
{
    Suspend(h, UntilReady([o = op] { return o->isDone(); }));
}

}  // namespace engine
