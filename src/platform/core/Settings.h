#pragma once
// The run's settings: the embedded defaults overlaid with a --config file.
// Values are read by dotted path with a default.
#include <string>

#include "platform/core/JsonValue.h"

namespace engine {

class Settings {
public:
    Settings() = default;
    explicit Settings(JsonValue root) : root_(std::move(root)) {}

    // Members of `overlay` replace those of the current settings; objects merge.
    void Merge(const JsonValue& overlay);
    const JsonValue& root() const { return root_; }
    const JsonValue& Get(const std::string& path) const { return root_.At(path); }
    std::string GetString(const std::string& path, const std::string& fallback = {}) const;
    double GetNumber(const std::string& path, double fallback = 0.0) const;
    bool GetBool(const std::string& path, bool fallback = false) const;
    void Set(const std::string& path, JsonValue value);

private:
    JsonValue root_ = JsonValue::MakeObject();
};

}  // namespace engine
