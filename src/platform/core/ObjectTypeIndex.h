#pragma once
// For each component type the game has looked up, the objects that carry one,
// in the engine's object order. Scene-wide searches then walk the objects that
// can match instead of every component of the scene, every frame.
#include <cstddef>
#include <memory>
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
        const std::size_t slot = SlotOf<T>();
        if (slot >= lists_.size()) lists_.resize(slot + 1);
        if (!lists_[slot]) {
            lists_[slot] = std::make_unique<List>(List{&Matches<T>, {}});
            Fill(*lists_[slot], objects);
        }
        return lists_[slot]->objects;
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
    // Each type looked up gets a number of its own for the whole run, its
    // list's place: a search finds its list without hashing the type's name.
    template <class T>
    static std::size_t SlotOf()
    {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    static void Fill(List& list, const std::vector<std::unique_ptr<GameObject>>& objects);
    static void Insert(List& list, GameObject* go);

    // By slot, null for types not looked up yet; a list stays where it is
    // while others are made.
    std::vector<std::unique_ptr<List>> lists_;
};

}  // namespace engine
