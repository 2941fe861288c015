/*
 * Keeps the scenes that can be built and replaces the active one at the end of a frame. LoadScene
 * only notes an index and LoadSceneAsync only queues an operation; FrameEnd then carries out at
 * most one load through Activate. Indices are checked when a load is requested and entries are
 * never removed, so a waiting index stays valid until it is used.
 */
#include "platform/core/SceneSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

int SceneSystem::Register(const std::string& name, Builder builder)
{
    int existing = IndexOf(name);
    if (existing >= 0) {
        // The name keeps its index, so a load already waiting for it will use the new builder.
        build_[static_cast<size_t>(existing)].builder = std::move(builder);
        return existing;
    }
    build_.push_back({name, std::move(builder)});
    return static_cast<int>(build_.size()) - 1;
}

int SceneSystem::IndexOf(const std::string& name) const
{
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneSystem::NameOf(int buildIndex) const
{
    // Static, so the returned reference outlives the call for an index out of range.
    static const std::string none;
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return none;
    return build_[static_cast<size_t>(buildIndex)].name;
}

void SceneSystem::LoadScene(const std::string& name)
{
    int index = IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not in the build");
        // A rejected request leaves an earlier pending one in place.
        return;
    }
    // The last request in a frame wins, and the old scene stays until FrameEnd.
    pendingIndex_ = index;
}

void SceneSystem::LoadScene(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build");
        return;
    }
    pendingIndex_ = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(const std::string& name)
{
    int index = IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not in the build");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    op->requestFrame_ = Engine::current().time().frameCount;
    async_.push_back(op);
    return op;
}

void SceneSystem::FrameEnd(long long frame)
{
    // An async load reads its data during the frame it was asked for, then
    // activates at the end of a later frame once activation is allowed.
    std::shared_ptr<AsyncOperation> activate;
    for (auto it = async_.begin(); it != async_.end(); ++it) {
        auto& op = *it;
        // An operation requested in frame 5 with progress below 0.9 is raised to 0.9 by
        // FrameEnd(5) and can activate from FrameEnd(6) on. While activation isn't allowed it
        // stays at 0.9.
        if (op->progress_ < 0.9f) {
            op->progress_ = 0.9f;
        } else if (op->allowSceneActivation && op->requestFrame_ < frame && !activate) {
            // Copied before the erase, since op refers to the erased element. Operations further
            // back are left for a later frame.
            activate = op;
            async_.erase(it);
            break;
        }
    }
    if (activate) {
        // The async scene takes the place of an immediate load pending in the same frame. Clearing
        // before Activate keeps a LoadScene call made by the new scene's builder for the next
        // FrameEnd.
        pendingIndex_ = -1;
        Activate(activate->buildIndex_);
        activate->progress_ = 1.0f;
        // Set after Activate, so the operation counts as done only once the builder and the
        // sceneLoaded listeners have run.
        activate->done_ = true;
        return;
    }
    if (pendingIndex_ >= 0) {
        int index = pendingIndex_;
        pendingIndex_ = -1;
        Activate(index);
    }
}

void SceneSystem::Activate(int buildIndex)
{
    Engine& e = Engine::current();
    // Unloading comes before active_ changes, so GetActiveScene still returns the old scene while
    // its objects go.
    e.NotifySceneUnloading();
    e.UnloadSceneObjects();
    const Entry& entry = build_[static_cast<size_t>(buildIndex)];
    // Every activation takes a new handle, even for the same scene, so a Scene value from an
    // earlier load compares unequal. Handles start at 1 because 0 marks an invalid scene.
    active_ = Scene{nextHandle_++, entry.name, buildIndex};
    e.trace().Record("scene", JsonValue(JsonValue::Object{{"name", entry.name}}));
    e.SetBuildingScene(active_.handle);
    e.BeginBuild();
    Builder builder = entry.builder;  // the builder may re-register scenes
    if (builder) builder();
    e.SetBuildingScene(0);
    e.EndBuild();
    // Listeners run last, when the new scene is active and its build has ended.
    sceneLoaded.Invoke(active_);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> out;
    // Destroyed objects may still be listed, hence the alive check. The result is a snapshot of
    // non-owning pointers.
    for (const auto& go : Engine::current().objects())
        if (go && go->alive() && !go->transform()->parent() && go->sceneHandle() == handle) out.push_back(go.get());
    return out;
}

namespace SceneManager {
void LoadScene(const std::string& name) { Engine::current().scenes().LoadScene(name); }
void LoadScene(int buildIndex) { Engine::current().scenes().LoadScene(buildIndex); }
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name)
{
    return Engine::current().scenes().LoadSceneAsync(name);
}
std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex)
{
    return Engine::current().scenes().LoadSceneAsync(buildIndex);
}
Scene GetActiveScene() { return Engine::current().scenes().GetActiveScene(); }
int sceneCountInBuildSettings() { return Engine::current().scenes().sceneCountInBuildSettings(); }
}  // namespace SceneManager

}  // namespace engine
