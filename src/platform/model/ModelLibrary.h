#pragma once
// The engine's model files by name, each read once from the assets' models
// folder and kept while the engine lives. A file that cannot be read logs one
// error and reads as no model, so the scene still builds without it.
#include <map>
#include <memory>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/model/ModelAsset.h"

namespace engine {

class ModelLibrary final : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Models;

    // Null for a file that is missing or unreadable.
    std::shared_ptr<const ModelAsset> Get(const std::string& file);

private:
    std::map<std::string, std::shared_ptr<const ModelAsset>> models_;
};

}  // namespace engine
