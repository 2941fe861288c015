/*
 * Keeps the per-type object lists up to date. Fill builds a list from a full scan, Added then
 * extends the lists already made, and Purge removes objects marked as being destroyed.
 */
#include "platform/core/ObjectTypeIndex.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

std::size_t ObjectTypeIndex::NextSlot()
{
    static std::size_t next = 0;
    return next++;
}

void ObjectTypeIndex::Fill(List& list, const std::vector<std::unique_ptr<GameObject>>& objects)
{
    for (const auto& go : objects) {
        if (!go || go->destroying_) continue;
        for (const auto& c : go->components_) {
            if (list.matches(c.get())) {
                list.objects.push_back(go.get());
                // One entry per object, however many of its components match.
                break;
            }
        }
    }
}

void ObjectTypeIndex::Insert(List& list, GameObject* go)
{
    // New objects come last; a component added to an older object finds its place.
    auto& v = list.objects;
    // The binary search relies on the list being sorted by index_.
    auto at = std::lower_bound(v.begin(), v.end(), go,
                               [](const GameObject* a, const GameObject* b) { return a->index_ < b->index_; });
    // An object already listed for another matching component is not added twice.
    if (at == v.end() || *at != go) v.insert(at, go);
}

void ObjectTypeIndex::Added(GameObject* go, const Component* c)
{
    for (const auto& list : lists_)
        if (list && list->matches(c)) Insert(*list, go);
}

void ObjectTypeIndex::Purge()
{
    for (const auto& list : lists_) {
        if (!list) continue;
        auto& v = list->objects;
        // Reads the objects themselves, so they must still exist here.
        v.erase(std::remove_if(v.begin(), v.end(), [](const GameObject* go) { return go->destroying_; }), v.end());
    }
}

}  // namespace engine
