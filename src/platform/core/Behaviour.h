#pragma once
// A component with an `enabled` switch and the engine's lifecycle moments.
// Game components derive from it and override the moments they need.
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
public:
    // The per-frame moments a class defines. The frame calls only those, so
    // the many behaviours without Update or OnGUI cost nothing there.
    enum Moment : unsigned {
        FixedUpdateMoment = 1u,
        UpdateMoment = 2u,
        LateUpdateMoment = 4u,
        OnGUIMoment = 8u,
        AllMoments = 15u,
    };
    static constexpr size_t kMomentCount = 4;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;

    // Routines: the body runs at once up to its first wait. They stop when the
    // object is deactivated or destroyed, not when the behaviour is disabled.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // A call in `seconds` of game time (then every `repeatRate` seconds when > 0).
    // Survives deactivation; ends with destruction or CancelInvoke.
    void Invoke(std::function<void()> fn, float seconds, const std::string& key = {});
    void InvokeRepeating(std::function<void()> fn, float seconds, float repeatRate, const std::string& key = {});
    void CancelInvoke();
    void CancelInvoke(const std::string& key);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& key) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    bool isToggleable() const override { return true; }
    void OnComponentEnabled() override { OnEnable(); }
    void OnComponentDisabled() override { OnDisable(); }

private:
    friend class Engine;
    template <class T>
    friend void NoteDefinedMoments(Behaviour& b);
    unsigned moments_ = AllMoments;
    bool enabled_ = true;
    bool started_ = false;
    size_t index_ = 0;                     // position in the engine's behaviour list
    size_t phaseIndex_[kMomentCount] = {};  // and in its list of each moment it defines
};

// A class defines a moment unless `&T::Moment` still names Behaviour's own
// empty one; when that cannot be told (an overload, a private override) it counts as defined.
template <class T>
constexpr unsigned DefinedMoments()
{
    unsigned m = 0;
    if (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; })
        m |= Behaviour::FixedUpdateMoment;
    if (!requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; })
        m |= Behaviour::UpdateMoment;
    if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; })
        m |= Behaviour::LateUpdateMoment;
    if (!requires { requires std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)()>; })
        m |= Behaviour::OnGUIMoment;
    return m;
}

template <class T>
void NoteDefinedMoments(Behaviour& b)
{
    b.moments_ = DefinedMoments<T>();
}

}  // namespace engine
