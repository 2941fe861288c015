#pragma once
// The saved-preferences store: ints, floats and strings by key in a SQLite
// file under the data directory. Every write is committed at once, so a
// process that is killed keeps what it wrote. A file that SQLite reports as
// damaged or as no database is moved aside and a fresh store starts; a file
// that cannot be opened for any other reason is left as it is. Values that
// the file refuses (read-only, disk full) are kept in memory, reported once
// and written as soon as the file takes them again.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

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

    // False when the data directory or the store cannot be opened; error()
    // says why. The store then keeps values in memory so the game goes on.
    bool ok() const { return ok_; }
    // True while some values live only in memory because the file refused them.
    bool unsaved() const { return !pending_.empty() || pendingClear_; }
    // Where an operator is told what they must know (a file moved aside,
    // progress that cannot be saved), besides the log. What was noted before
    // a sink is set reaches it when it is set.
    void SetNoticeSink(std::function<void(const std::string&)> sink);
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
    // Writes are already committed; this also writes what the file refused
    // earlier, folds the log into the main file and syncs it to the disk.
    void Save();
    // Values the file refused are tried again now and then.
    void FrameEnd() override;
    // Every key -> value, ordered by key.
    JsonValue All() const;

    // Reads a store without an engine (for `checkpoint prefs`). A missing store
    // reads as an empty object; an unreadable one gives nullopt and `error`.
    static std::optional<JsonValue> ReadAll(const std::filesystem::path& dataDir, std::string* error);

private:
    struct Statements;
    struct Row {
        std::string kind;
        std::variant<std::int64_t, double, std::string> value;
    };
    enum class Opened { Yes, Damaged, Failed };
    // Seconds of real time between two tries of writing refused values.
    static constexpr double kRetrySeconds = 10.0;

    Opened OpenFile(const std::string& file, std::string* why);
    void OpenInMemory();
    void Fail(std::string why);
    void Recover(const std::string& why);
    void Notice(const std::string& text);
    std::optional<Row> Lookup(const std::string& key) const;
    std::optional<Row> Stored(const std::string& key) const;
    // Writes a row, or deletes the key when there is none; false with the
    // connection's last error when the file refuses it.
    bool Apply(const std::string& key, const std::optional<Row>& row);
    void Change(const std::string& key, std::optional<Row> row);
    void KeepUnsaved(const std::string& why);
    bool Reopen();
    bool WriteUnsaved();
    void Record(const std::string& key, JsonValue value);

    Engine& engine_;
    std::filesystem::path path_;
    bool ok_ = true;
    std::string error_;
    // The connection outlives its statements: they are declared after it.
    std::unique_ptr<SqliteDatabase> db_;
    std::unique_ptr<Statements> stmts_;
    // What the file refused, by key (no row: deleted), and whether every
    // stored key was deleted before those.
    std::map<std::string, std::optional<Row>> pending_;
    bool pendingClear_ = false;
    // What the file gave for each key read since the last write: the game
    // reads some values every frame, and while the store is open only it
    // writes the file. Forgotten at every write and every change of connection.
    mutable std::unordered_map<std::string, std::optional<Row>> read_;
    bool unsavedReported_ = false;
    double nextTry_ = 0.0;
    std::function<void(const std::string&)> noticeSink_;
    std::vector<std::string> notices_;
};

}  // namespace engine
