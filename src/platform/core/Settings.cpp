/*
 * Holds settings as a JSON tree that can be overlaid as a whole or written one dotted path at a
 * time. The typed getters look up the path and pass their fallback to the value's conversion.
 */
#include "platform/core/Settings.h"

namespace engine {

namespace {
void MergeInto(JsonValue& base, const JsonValue& overlay)
{
    // Only objects merge key by key; arrays and plain values replace what was there. Laying {a:
    // {y: 3}} over {a: {x: 1, y: 2}} gives {a: {x: 1, y: 3}}.
    if (!overlay.isObject() || !base.isObject()) {
        base = overlay;
        return;
    }
    for (const auto& [k, v] : overlay.AsObject()) {
        if (v.isObject() && base.Get(k).isObject()) {
            JsonValue merged = base.Get(k);
            MergeInto(merged, v);
            base.Set(k, std::move(merged));
        } else {
            base.Set(k, v);
        }
    }
}
}  // namespace

void Settings::Merge(const JsonValue& overlay) { MergeInto(root_, overlay); }

std::string Settings::GetString(const std::string& path, const std::string& fallback) const
{
    return Get(path).AsString(fallback);
}

double Settings::GetNumber(const std::string& path, double fallback) const { return Get(path).AsDouble(fallback); }

bool Settings::GetBool(const std::string& path, bool fallback) const { return Get(path).AsBool(fallback); }

void Settings::Set(const std::string& path, JsonValue value)
{
    JsonValue* cur = &root_;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = path.find('.', start);
        // For "video.size.w" the parts are "video", "size" and "w"; the last has no dot after it
        // and takes the value.
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (dot == std::string::npos) {
            cur->Set(part, std::move(value));
            return;
        }
        // A missing step is created, and a plain value in the way is replaced by an empty object.
        if (!cur->Get(part).isObject()) cur->Set(part, JsonValue::MakeObject());
        cur = &cur->Set(part, cur->Get(part));
        start = dot + 1;
    }
}

}  // namespace engine
