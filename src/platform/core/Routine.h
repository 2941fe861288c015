#pragma once
// Routines: C++20 coroutines the engine resumes once per frame after Update.
// A routine is a function returning `Routine` that `co_await`s the waits below.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;
struct LifeToken;

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { Frame, ScaledTime, RealTime, Until, Child } kind = Kind::Frame;
    double until = 0.0;                         // ScaledTime / RealTime deadline
    std::function<bool()> ready;                // Until: resume when true
    std::shared_ptr<struct RoutineState> child; // Child: resume when it is done
    long long notBeforeFrame = 0;               // every wait lasts at least one frame
};

struct RoutineState {
    std::coroutine_handle<> handle;
    Behaviour* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    RoutineWait wait;
    bool done = false;
    bool running = false;
    std::shared_ptr<RoutineState> awaitingChild;  // stopped together with its parent
    ~RoutineState();
};

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept
        {
            state->done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Awaiting a routine from another runs it on the same behaviour and waits for its end.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    friend class Behaviour;
    friend class RoutineScheduler;
    void Reset();
    std::coroutine_handle<promise_type> handle_;
};

// Handle of a started routine; also awaitable (waits for it to finish).
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const
    {
        auto s = state_.lock();
        return s && !s->done;
    }
    bool await_ready() const noexcept { return !running(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> parent);
    void await_resume() const noexcept {}
    std::shared_ptr<RoutineState> state() const { return state_.lock(); }
    explicit operator bool() const { return running(); }

private:
    std::weak_ptr<RoutineState> state_;
};

// Base of the waits: sets the suspended routine's wait.
struct RoutineAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
protected:
    static void Suspend(std::coroutine_handle<Routine::promise_type> h, RoutineWait wait);
    static void Suspend(std::coroutine_handle<Routine::promise_type> h, RoutineWait::Kind kind, double until);
};

struct NextFrame : RoutineAwaiter {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
};

// Waits in game (scaled) time: stretches with the time scale, never ends at 0.
struct WaitForSeconds : RoutineAwaiter {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
};

// Waits in real time: unaffected by the time scale.
struct WaitForSecondsRealtime : RoutineAwaiter {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
};

struct WaitUntil : RoutineAwaiter {
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
};

struct WaitWhile : RoutineAwaiter {
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
};

}  // namespace engine
