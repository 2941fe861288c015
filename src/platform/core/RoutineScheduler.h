#pragma once
// Runs the engine's routines and scheduled calls once per frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace engine {

class Behaviour;
struct TimeState;

class RoutineScheduler {
public:
    Coroutine Start(Behaviour* owner, Routine routine);
    // Starts `routine` for the same owner as `parent`; true when it already ended.
    bool StartChild(const std::shared_ptr<RoutineState>& parent, Routine& routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAll(const Behaviour* owner);
    void ResumeReady(const TimeState& time);
    size_t running() const;

    void Invoke(Behaviour* owner, std::function<void()> fn, double at, double repeat, std::string key);
    void CancelInvoke(const Behaviour* owner, const std::string* key);
    bool IsInvoking(const Behaviour* owner, const std::string* key) const;
    void RunInvokes(const TimeState& time);
    void Clear();

private:
    // Raw pointers: `routines_` keeps every state alive until the end of a
    // pass, and a routine started meanwhile may move the list's entries.
    void Resume(RoutineState* s);
    void Kill(RoutineState* s);

    std::vector<std::shared_ptr<RoutineState>> routines_;
    struct Scheduled {
        Behaviour* owner;
        std::shared_ptr<struct LifeToken> life;
        std::function<void()> fn;
        double at;
        double repeat;
        std::string key;
        bool cancelled = false;
    };
    std::vector<Scheduled> invokes_;
};

}  // namespace engine
