#pragma once
// A named node of the scene: tag, layer, active switch, a transform and components.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/ObjectLayer.h"
#include "platform/core/Transform.h"

namespace engine {

class Engine;
class Behaviour;
template <class T>
void NoteDefinedMoments(Behaviour& b);  // Behaviour.h

class GameObject final : public Object {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int UILayer = 5;

    // Creates an active object in the scene being built (or the active scene),
    // owned by the engine, optionally under `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    struct Key {
    private:
        friend class Engine;
        Key() = default;
    };
    GameObject(Key, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    ObjectLayer layer;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    // Active itself and under active parents, kept up to date by SetActive
    // and reparenting so that the many reads per frame cost one load.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }
    int sceneHandle() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->class_ = ComponentClass::Of<T>();
        if constexpr (std::is_base_of_v<Behaviour, T>) NoteDefinedMoments<T>(*raw);
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    // Calls `fn` with each live component of type T, in order, without making
    // a list; components added meanwhile are reached too.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const
    {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (auto* t = ComponentAs<T>(c); t && !c->destroying_) fn(t);
        }
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Scene-wide searches over active objects.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Engine;
    friend class Transform;
    friend class ObjectTypeIndex;
    void Attach(std::unique_ptr<Component> component);
    // Brings activeInHierarchy up to date here and below after this object's
    // switch or parent changed.
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_->children()) c->gameObject()->CollectInChildren(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool pending_ = false;  // built but not yet woken up
    int sceneHandle_ = 0;
    size_t index_ = 0;      // position in the engine's object list
};

template <class T>
T* Component::GetComponent() const
{
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const
{
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
