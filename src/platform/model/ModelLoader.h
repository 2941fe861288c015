#pragma once
// Reads glTF 2.0 binary files into the engine's model data. The file's
// right-handed axes are mirrored in x into the engine's left-handed world,
// and rotation keys become Euler keys the animator blends, kept continuous
// from key to key.
#include <memory>
#include <string>
#include <string_view>

#include "platform/model/ModelAsset.h"

namespace engine {

class ModelLoader {
public:
    // Null with the reason in `error` when the bytes are not a model we can use.
    static std::shared_ptr<const ModelAsset> FromMemory(std::string_view bytes, const std::string& name,
                                                        std::string* error);
};

}  // namespace engine
