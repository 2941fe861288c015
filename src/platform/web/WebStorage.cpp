#include "platform/web/WebStorage.h"

#include <emscripten/em_macros.h>
#include <emscripten/em_js.h>
#include <sys/stat.h>

#include "platform/prefs/PrefsStore.h"

// One write-through at a time: a request while one runs is done right after it.
EM_JS(void, checkpoint_storage_persist, (), {
    if (Module.checkpointPersist) Module.checkpointPersist();
});

namespace engine {

WebStorage::WebStorage(std::filesystem::path dataDir)
{
    const std::filesystem::path store = dataDir / PrefsStore::kFileName;
    // The store writes its log first and folds it into the main file now and then.
    for (const char* suffix : {"", "-wal", "-journal"}) watched_.push_back(store.string() + suffix);
    for (const auto& file : watched_) stamps_.push_back(Read(file));
}

WebStorage::Stamp WebStorage::Read(const std::filesystem::path& file)
{
    struct stat s {};
    if (::stat(file.c_str(), &s) != 0) return {};
    return {static_cast<std::uintmax_t>(s.st_size),
            static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec, true};
}

void WebStorage::AfterFrame()
{
    bool changed = false;
    for (std::size_t i = 0; i < watched_.size(); ++i) {
        Stamp now = Read(watched_[i]);
        if (now == stamps_[i]) continue;
        stamps_[i] = now;
        changed = true;
    }
    if (changed) Persist();
}

void WebStorage::Persist() { checkpoint_storage_persist(); }

}  // namespace engine
