#pragma once
// Something attached to a game object. Behaviours, colliders, renderers and
// the transform are components.
#include <string>
#include <type_traits>

#include "platform/core/ComponentClass.h"
#include "platform/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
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
    template <class T>
    friend T* ComponentAs(Component* c);
    template <class T>
    friend std::int32_t LearnComponentOffset(Component* c);
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, kept here for the many reads per frame
    std::uint32_t class_ = ComponentClass::kUnknownClass;  // its exact class, set by AddComponent
    bool awoken_ = false;
    bool enabledNotified_ = false;
    bool destroying_ = false;
};

// The offset from `c` to its T part, asked of dynamic_cast and kept for c's
// class (not for objects of no known class, which are asked every time).
template <class T>
[[gnu::noinline]] std::int32_t LearnComponentOffset(Component* c)
{
    T* t = dynamic_cast<T*>(c);
    const std::int32_t offset =
        t ? static_cast<std::int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)) : ComponentClass::kNone;
    if (c->class_ != ComponentClass::kUnknownClass) ComponentClass::Learn(ComponentClass::OffsetsTo<T>(), c->class_, offset);
    return offset;
}

// `c` as a T (a component class or an interface one implements), or null:
// dynamic_cast, answered from ComponentClass's table.
template <class T>
T* ComponentAs(Component* c)
{
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        const std::vector<std::int32_t>& row = ComponentClass::OffsetsTo<T>();
        std::int32_t offset = c->class_ < row.size() ? row[c->class_] : ComponentClass::kUnasked;
        if (offset == ComponentClass::kUnasked) offset = LearnComponentOffset<T>(c);
        return offset == ComponentClass::kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}
template <class T>
const T* ComponentAs(const Component* c)
{
    return ComponentAs<T>(const_cast<Component*>(c));
}

}  // namespace engine
