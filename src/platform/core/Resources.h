#pragma once
// Assets loaded by path: prefabs and data assets (text or any value),
// registered by the content at start-up.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Prefab.h"

namespace engine {

struct Asset {
    std::string path;
    Prefab prefab;   // set for prefabs
    std::any data;   // set for data assets
    bool isPrefab() const { return static_cast<bool>(prefab); }
    template <class T>
    const T* As() const { return std::any_cast<T>(&data); }
};

class ResourceRegistry {
public:
    void RegisterPrefab(const std::string& path, Prefab prefab);
    void RegisterData(const std::string& path, std::any data);
    // Null (and a logged warning) for an unknown path.
    const Asset* Load(const std::string& path) const;
    // Every asset under `folder`, ordered by path.
    std::vector<const Asset*> LoadAll(const std::string& folder) const;
    void Clear() { assets_.clear(); }

private:
    std::map<std::string, Asset> assets_;
};

namespace Resources {
const Asset* Load(const std::string& path);
std::vector<const Asset*> LoadAll(const std::string& folder);
// The prefab at `path`, or an empty prefab (with a warning).
Prefab LoadPrefab(const std::string& path);
template <class T>
const T* LoadData(const std::string& path)
{
    const Asset* a = Load(path);
    return a ? a->As<T>() : nullptr;
}
}  // namespace Resources

}  // namespace engine
