/*
 * Puts the enabled switch, the coroutines and the delayed calls into effect by handing them to the
 * current engine. The behaviour passes itself along when it starts routines or schedules calls,
 * and again when it cancels or queries them as a group, so it keeps no list of its own.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void Behaviour::set_enabled(bool value)
{
    // Setting the same value again stops here, so the engine is told of real changes only, and
    // after the flag has changed.
    if (enabled_ == value) return;
    enabled_ = value;
    Engine::current().OnEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

Coroutine Behaviour::StartCoroutine(Routine routine)
{
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" + gameObject()->name +
                          "' is inactive!");
        // The caller gets an empty handle, and the routine is not handed to the engine.
        return {};
    }
    return Engine::current().routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) { Engine::current().routines().Stop(routine.state()); }

void Behaviour::StopAllCoroutines() { Engine::current().routines().StopAll(this); }

void Behaviour::Invoke(std::function<void()> fn, float seconds, const std::string& key)
{
    Engine& e = Engine::current();
    // The due time is absolute game time: at time 10 with seconds 2.5 the call is due at 12.5. The
    // 0.0 means no repeat.
    e.routines().Invoke(this, std::move(fn), e.time().time + seconds, 0.0, key);
}

void Behaviour::InvokeRepeating(std::function<void()> fn, float seconds, float repeatRate, const std::string& key)
{
    Engine& e = Engine::current();
    // A zero or negative rate becomes the 0.0 that Invoke passes, so the call then runs once.
    e.routines().Invoke(this, std::move(fn), e.time().time + seconds, repeatRate > 0.0f ? repeatRate : 0.0, key);
}

// A null key stands for calls under whatever key; the overload below passes the address of one key
// instead.
void Behaviour::CancelInvoke() { Engine::current().routines().CancelInvoke(this, nullptr); }
void Behaviour::CancelInvoke(const std::string& key) { Engine::current().routines().CancelInvoke(this, &key); }
bool Behaviour::IsInvoking() const { return Engine::current().routines().IsInvoking(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& key) const { return Engine::current().routines().IsInvoking(this, &key); }

}  // namespace engine
