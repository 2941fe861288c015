/*
 * Loads a model on its first request and answers later ones for the same name from a map.
 */
#include "platform/model/ModelLibrary.h"

#include "platform/core/AssetFiles.h"
#include "platform/core/Log.h"
#include "platform/model/ModelLoader.h"

namespace engine {

std::shared_ptr<const ModelAsset> ModelLibrary::Get(const std::string& file)
{
    if (auto it = models_.find(file); it != models_.end()) return it->second;
    std::shared_ptr<const ModelAsset> asset;
    if (auto bytes = AssetFiles::Read("models/" + file)) {
        std::string error;
        asset = ModelLoader::FromMemory({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, file, &error);
        if (!asset) Debug::LogError("Model " + file + " is unreadable: " + error);
    }
    // Failures are stored as null too, so a bad file is neither read nor reported again.
    models_[file] = asset;
    return asset;
}

}  // namespace engine
