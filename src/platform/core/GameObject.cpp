/*
 * Keeps an object's cached active state, its component list and its transform pointer in step, and
 * finds objects by name or tag through linear scans of the engine's list. Attaching a component or
 * switching the object changes its own state before calling the engine's hooks, so a hook sees the
 * new state.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"

namespace engine {

GameObject::GameObject(Key, std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    return Engine::current().CreateGameObject(std::move(name), parent);
}

void GameObject::RefreshActiveInHierarchy()
{
    const Transform* parent = transform_->parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    // Unchanged here means unchanged below.
    if (now == activeInHierarchy_) return;
    // Stored before the recursion, because each child works out its own state from this flag on
    // its parent.
    activeInHierarchy_ = now;
    for (Transform* child : transform_->children()) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value)
{
    if (activeSelf_ == value) return;
    // Taken before the refresh, since the hook needs the earlier state. Under an inactive parent
    // only activeSelf_ flips, yet the hook still runs.
    bool was = activeInHierarchy_;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
    Engine::current().OnActiveChanged(this, was);
}

int GameObject::sceneHandle() const
{
    // Only the root's handle is read, so a child's own sceneHandle_ has no effect here.
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->sceneHandle_;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::current().OnComponentAttached(this, raw);
    // The first Transform becomes the object's transform and skips OnComponentAdded. It has to be
    // attached before other components, which copy transform_ as it stands.
    if (auto* t = ComponentAs<Transform>(raw); t && !transform_) {
        transform_ = t;
        raw->transform_ = t;
        return;
    }
    raw->transform_ = transform_;
    Engine::current().OnComponentAdded(this, raw);
}

GameObject* GameObject::Find(const std::string& name)
{
    for (const auto& go : Engine::current().objects())
        if (go && !go->destroying_ && go->name == name && go->activeInHierarchy()) return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag)
{
    for (const auto& go : Engine::current().objects())
        if (go && !go->destroying_ && go->tag == tag && go->activeInHierarchy()) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag)
{
    std::vector<GameObject*> out;
    for (const auto& go : Engine::current().objects())
        if (go && !go->destroying_ && go->tag == tag && go->activeInHierarchy()) out.push_back(go.get());
    return out;
}

}  // namespace engine
