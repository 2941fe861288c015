#pragma once
// Something attached to a game object. Behaviours, colliders, renderers and
// the transform are components.
#include <string>

#include "platform/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    // Engine moments every component may react to; behaviours expose them to
    // game code, engine components (colliders, bodies) use them internally.
    virtual void OnComponentEnabled() {}
    virtual void OnComponentDisabled() {}
    // True when the component follows enabled/active edges (behaviours and colliders).
    virtual bool isToggleable() const { return false; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool enabledNotified_ = false;
    bool destroying_ = false;
};

}  // namespace engine
