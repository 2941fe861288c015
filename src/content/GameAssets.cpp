/*
 * Parses four embedded JSON documents when GameAssets is constructed and then registers each with
 * the engine's resources. The title and objective getters share one helper that turns a mode and a
 * level into a dialogue entry, and a pair outside the data yields a default value instead of a
 * failed lookup.
 */
#include "content/GameAssets.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace content {

using namespace engine;

namespace {

// A file that does not parse is a build mistake; it still must not stop the
// game, so it reads as an empty document and says why.
JsonValue ParseAsset(const char* file)
{
    std::string error;
    // An unknown file name gives empty text, which is not valid JSON, so it takes the error path
    // below as well.
    std::string_view text = EmbeddedAssetText(file);
    auto doc = JsonValue::Parse(std::string(text), &error);
    if (doc) return *doc;
    Debug::LogError(std::string("assets/") + file + " is unreadable: " + error);
    return JsonValue::MakeObject();
}

const JsonValue& LevelDialogue(const JsonValue& dialogue, int mode, int level)
{
    // Static, because the function returns a reference that must outlive the call.
    static const JsonValue kNone;
    if (mode != 0 && mode != 1) return kNone;
    const JsonValue& list = dialogue.At(mode == 0 ? "levels.mode1" : "levels.mode2");
    // Levels count from zero: a list of 10 accepts 0 to 9. The negative check must come before the
    // cast to size_t.
    if (!list.isArray() || level < 0 || level >= static_cast<int>(list.size())) return kNone;
    return list.AsArray()[static_cast<size_t>(level)];
}

}  // namespace

GameAssets::GameAssets(Engine& engine)
    : records_(ParseAsset("records.json")),
      dialogue_(ParseAsset("dialogue.json")),
      remoteConfig_(ParseAsset("remote_config.json")),
      deviceSettings_(ParseAsset("device_settings.json"))
{
    ResourceRegistry& resources = engine.resources();
    resources.RegisterData(kRecords, records_);
    resources.RegisterData(kDialogue, dialogue_);
    resources.RegisterData(kRemoteConfig, remoteConfig_);
    resources.RegisterData(kDeviceSettings, deviceSettings_);
}

GameAssets& GameAssets::current() { return Engine::current().GetSystem<GameAssets>(); }

std::string GameAssets::LevelTitle(int mode, int level) const
{
    return LevelDialogue(dialogue_, mode, level).Get("title").AsString();
}

std::string GameAssets::LevelObjective(int mode, int level) const
{
    return LevelDialogue(dialogue_, mode, level).Get("objective").AsString();
}

}  // namespace content
