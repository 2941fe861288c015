/*
 * Passes each call straight to the PrefsStore of the current engine and keeps no state of its own.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PrefsStore.h"

namespace engine::PlayerPrefs {

namespace {
// Looked up on every call, not cached, so calls follow whichever engine is current.
PrefsStore& store() { return Engine::current().GetSystem<PrefsStore>(); }
}  // namespace

void SetInt(const std::string& key, int value) { store().SetInt(key, value); }
// Kinds are not converted: after SetFloat("a", 2.0f), GetInt("a", 7) gives 7.
int GetInt(const std::string& key, int defaultValue) { return store().GetInt(key, defaultValue); }
void SetFloat(const std::string& key, float value) { store().SetFloat(key, value); }
float GetFloat(const std::string& key, float defaultValue) { return store().GetFloat(key, defaultValue); }
void SetString(const std::string& key, const std::string& value) { store().SetString(key, value); }
std::string GetString(const std::string& key, const std::string& defaultValue)
{
    return store().GetString(key, defaultValue);
}
bool HasKey(const std::string& key) { return store().HasKey(key); }
void DeleteKey(const std::string& key) { store().DeleteKey(key); }
void DeleteAll() { store().DeleteAll(); }
// Setters already write through; this retries values the file refused, then checkpoints the log.
void Save() { store().Save(); }

}  // namespace engine::PlayerPrefs
