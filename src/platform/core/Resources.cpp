/*
 * Stores assets in a map sorted by path and finds them one at a time or by folder. The free
 * functions forward to the registry of the current engine, and LoadPrefab adds a check of the
 * asset's kind.
 */
#include "platform/core/Resources.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

void ResourceRegistry::RegisterPrefab(const std::string& path, Prefab prefab)
{
    Asset& a = assets_[path];
    a.path = path;
    a.prefab = std::move(prefab);
    // Registering a path again reuses its entry, so the old data must go or the asset would hold
    // both kinds.
    a.data.reset();
}

void ResourceRegistry::RegisterData(const std::string& path, std::any data)
{
    Asset& a = assets_[path];
    a.path = path;
    a.prefab = {};
    a.data = std::move(data);
}

const Asset* ResourceRegistry::Load(const std::string& path) const
{
    auto it = assets_.find(path);
    if (it == assets_.end()) {
        Debug::LogWarning("Resources: nothing at '" + path + "'");
        return nullptr;
    }
    // Map entries don't move, so the pointer stays valid while other paths are registered, until
    // Clear.
    return &it->second;
}

std::vector<const Asset*> ResourceRegistry::LoadAll(const std::string& folder) const
{
    // The slash keeps siblings out: "ui" becomes "ui/", which matches "ui/icon" but not
    // "uikit/icon". An empty folder matches every path.
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<const Asset*> out;
    for (auto it = assets_.lower_bound(prefix); it != assets_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
         ++it)
        out.push_back(&it->second);
    return out;
}

namespace Resources {
const Asset* Load(const std::string& path) { return Engine::current().resources().Load(path); }
std::vector<const Asset*> LoadAll(const std::string& folder) { return Engine::current().resources().LoadAll(folder); }
Prefab LoadPrefab(const std::string& path)
{
    const Asset* a = Load(path);
    if (a && a->isPrefab()) return a->prefab;
    // An unknown path was already logged by Load, so only the wrong kind is reported here.
    if (a) Debug::LogWarning("Resources: '" + path + "' is not a prefab");
    return {};
}
}  // namespace Resources

}  // namespace engine
