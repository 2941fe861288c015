/*
 * Runs routines and delayed calls on behalf of behaviours, from two lists. Starting a routine runs
 * its first step at once; later steps come from ResumeReady, which checks the wait stored in each
 * state. Routines and calls run game code that may append to the lists, so both passes walk by
 * index, only flag what has ended, and erase it after the walk.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

// The first step runs before the caller gets the handle, so a routine that never waits is already
// finished when Start returns.
Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine)
{
    if (!routine.handle_) return {};
    auto state = routine.handle_.promise().state;
    // Emptying the Routine keeps its destructor from destroying the frame, which now belongs to
    // the state.
    state->handle = std::exchange(routine.handle_, {});
    state->owner = owner;
    state->ownerLife = owner->lifeToken();
    routines_.push_back(state);
    Resume(state.get());
    return Coroutine(state);
}

bool RoutineScheduler::StartChild(const std::shared_ptr<RoutineState>& parent, Routine& routine)
{
    auto state = routine.handle_.promise().state;
    state->handle = std::exchange(routine.handle_, {});
    // Sharing the parent's owner and life token lets StopAll and the owner's death end the child
    // too.
    state->owner = parent->owner;
    state->ownerLife = parent->ownerLife;
    routines_.push_back(state);
    Resume(state.get());
    if (state->done) return true;
    RoutineWait w;
    w.kind = RoutineWait::Kind::Child;
    w.child = state;
    // The child was appended after its parent, so when it ends during a pass the parent notices in
    // the next one.
    parent->wait = std::move(w);
    // If the child's first step stopped the parent, this link still lets the Kill at the end of
    // Resume reach the child.
    parent->awaitingChild = state;
    return false;
}

void RoutineScheduler::Resume(RoutineState* s)
{
    s->running = true;
    s->handle.resume();
    s->running = false;
    // Done means the routine ended or was stopped during this step; the coroutine is suspended
    // now, so its frame can be destroyed.
    if (s->done) Kill(s);
}

void RoutineScheduler::Kill(RoutineState* s)
{
    s->done = true;
    if (s->awaitingChild) {
        auto child = std::move(s->awaitingChild);
        if (!child->done) Kill(child.get());
    }
    // A routine that stops itself finishes its current step first.
    if (s->running) return;
    if (s->handle) {
        // The frame's promise shares ownership of this state. With the handle emptied first, a
        // state destroyed along with the frame doesn't destroy that frame again.
        auto h = std::exchange(s->handle, {});
        s->wait = {};
        h.destroy();
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state)
{
    if (state && !state->done) Kill(state.get());
}

void RoutineScheduler::StopAll(const Behaviour* owner)
{
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* s = routines_[i].get();
        if (s && s->owner == owner && !s->done) Kill(s);
    }
}

void RoutineScheduler::ResumeReady(const TimeState& time)
{
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* s = routines_[i].get();
        if (!s || s->done || s->running) continue;
        // A destroyed owner is noticed here, on the next pass, through its life token and without
        // touching the owner pointer.
        if (!s->ownerLife || !s->ownerLife->alive) {
            Kill(s);
            continue;
        }
        const RoutineWait& w = s->wait;
        if (time.frameCount < w.notBeforeFrame) continue;
        bool ready = false;
        switch (w.kind) {
        case RoutineWait::Kind::Frame: ready = true; break;
        case RoutineWait::Kind::ScaledTime: ready = time.time >= w.until; break;
        case RoutineWait::Kind::RealTime: ready = time.realtimeSinceStartup >= w.until; break;
        case RoutineWait::Kind::Until: ready = !w.ready || w.ready(); break;
        case RoutineWait::Kind::Child: ready = !w.child || w.child->done; break;
        }
        if (ready && !s->done) {
            s->awaitingChild.reset();
            Resume(s);
        }
    }
    // Erasing during the walk would shift the indices and could free a state still in use.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& s) { return !s || (s->done && !s->running); }),
                    routines_.end());
}

// Routines of a destroyed owner still count until the next ResumeReady ends them.
size_t RoutineScheduler::running() const
{
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return s && !s->done; }));
}

// The time in at is absolute game time, not a delay; a repeat of zero or less means a single call.
void RoutineScheduler::Invoke(Behaviour* owner, std::function<void()> fn, double at, double repeat, std::string key)
{
    invokes_.push_back({owner, owner->lifeToken(), std::move(fn), at, repeat, std::move(key)});
}

void RoutineScheduler::CancelInvoke(const Behaviour* owner, const std::string* key)
{
    // Entries are only flagged, because a call running inside RunInvokes may cancel and erasing
    // would upset that loop. A null key matches all calls of the owner.
    for (auto& s : invokes_)
        if (s.owner == owner && (!key || s.key == *key)) s.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Behaviour* owner, const std::string* key) const
{
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Scheduled& s) {
        return !s.cancelled && s.owner == owner && s.life->alive && (!key || s.key == *key);
    });
}

void RoutineScheduler::RunInvokes(const TimeState& time)
{
    for (size_t i = 0; i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled || !invokes_[i].life->alive) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (time.time < invokes_[i].at) continue;
        auto fn = invokes_[i].fn;  // the call may schedule more and grow the list
        // Updated before the call, so the function can cancel its own repeat. Adding to the
        // planned time avoids drift: due at 2.0 with repeat 0.5 and run at 2.1, it is next due at
        // 2.5. A late call catches up once per pass.
        if (invokes_[i].repeat > 0.0)
            invokes_[i].at += invokes_[i].repeat;
        else
            invokes_[i].cancelled = true;
        fn();
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Scheduled& s) { return s.cancelled; }),
                   invokes_.end());
}

void RoutineScheduler::Clear()
{
    // The state holds the frame and the frame's promise holds the state, so clearing the list
    // alone would release neither.
    for (auto& s : routines_)
        if (s) Kill(s.get());
    routines_.clear();
    invokes_.clear();
}

}  // namespace engine
