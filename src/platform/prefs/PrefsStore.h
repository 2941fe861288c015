#pragma once
// The saved-preferences store: ints, floats and strings by key in a SQLite
// file under the data directory. Every write is committed at once, so a
// process that is killed keeps what it wrote; a damaged file is moved aside
// and a fresh store starts.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/core/JsonValue.h"

namespace engine {

class Engine;
class SqliteDatabase;

class PrefsStore : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Prefs;
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens <dataDir>/prefs.sqlite3, creating the directory when missing. An
    // engine without a data directory gets a store that lives in memory only.
    explicit PrefsStore(Engine& engine);
    ~PrefsStore() override;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // False when the data directory or the store cannot be written; error()
    // says why. The store then keeps values in memory so the game goes on.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }

    void SetInt(const std::string& key, int value);
    // A key stored with another type reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes are already committed; this also folds the log into the main file
    // and syncs it to the disk.
    void Save();
    // Every key -> value, ordered by key.
    JsonValue All() const;

    // Reads a store without an engine (for `checkpoint prefs`). A missing store
    // reads as an empty object; an unreadable one gives nullopt and `error`.
    static std::optional<JsonValue> ReadAll(const std::filesystem::path& dataDir, std::string* error);

private:
    struct Statements;
    struct Row;

    bool OpenFile(const std::string& file, std::string* why);
    void OpenInMemory();
    void Fail(std::string why);
    void Recover(const std::string& why);
    std::optional<Row> Lookup(const std::string& key) const;
    void Write(const std::string& key, const Row& row, JsonValue traced);
    void Record(const std::string& key, JsonValue value);

    Engine& engine_;
    std::filesystem::path path_;
    bool ok_ = true;
    std::string error_;
    // The connection outlives its statements: they are declared after it.
    std::unique_ptr<SqliteDatabase> db_;
    std::unique_ptr<Statements> stmts_;
};

}  // namespace engine
