#pragma once
// Scenes in the build (registered by name with a builder) and the loading of
// them: immediate loads at the end of the frame, async loads over frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"

namespace engine {

class SceneSystem {
public:
    using Builder = std::function<void()>;

    // Build indices follow registration order. Re-registering a name replaces its builder.
    int Register(const std::string& name, Builder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    int IndexOf(const std::string& name) const;
    const std::string& NameOf(int buildIndex) const;

    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    Scene GetActiveScene() const { return active_; }

    DelegateList<Scene> sceneLoaded;

    // Engine moments.
    void FrameEnd(long long frame);
    bool loadPending() const { return pendingIndex_ >= 0; }

private:
    void Activate(int buildIndex);

    struct Entry {
        std::string name;
        Builder builder;
    };
    std::vector<Entry> build_;
    Scene active_;
    int nextHandle_ = 1;
    int pendingIndex_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
};

namespace SceneManager {
void LoadScene(const std::string& name);
void LoadScene(int buildIndex);
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
Scene GetActiveScene();
int sceneCountInBuildSettings();
}  // namespace SceneManager

}  // namespace engine
