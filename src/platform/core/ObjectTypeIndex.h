#pragma once
// For each component type the game has looked up, the objects that carry one,
// in the engine's object order. Scene-wide searches then walk the objects that
// can match instead of every component of the scene, every frame.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

class Component;
class GameObject;

class ObjectTypeIndex {
public:
    template <class T>
    const std::vector<GameObject*>& ObjectsWith(const std::vector<std::unique_ptr<GameObject>>& objects)
    {
        auto [it, created] = lists_.try_emplace(std::type_index(typeid(T)));
        if (created) {
            it->second.matches = &Matches<T>;
            Fill(it->second, objects);
        }
        return it->second.objects;
    }

    // A component was attached to `go`, which is already in the object list.
    void Added(GameObject* go, const Component* c);
    // Drops objects being destroyed, before their memory goes.
    void Purge();
    void Clear() { lists_.clear(); }

private:
    struct List {
        bool (*matches)(const Component*) = nullptr;
        std::vector<GameObject*> objects;  // ordered by the object's place in the engine's list
    };
    template <class T>
    static bool Matches(const Component* c)
    {
        return ComponentAs<T>(c) != nullptr;
    }
    static void Fill(List& list, const std::vector<std::unique_ptr<GameObject>>& objects);
    static void Insert(List& list, GameObject* go);

    std::unordered_map<std::type_index, List> lists_;
};

}  // namespace engine
