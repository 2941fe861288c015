#include "platform/prefs/PrefsStore.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/SqliteDatabase.h"

namespace engine {

namespace fs = std::filesystem;
using Statement = SqliteDatabase::Statement;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')),"
    " value NOT NULL"
    ") WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs ORDER BY key";

// The shortest decimal that reads back as the same float, so 0.8f is traced
// as 0.8 and not as the nearest double.
JsonValue FloatJson(float f)
{
    if (!std::isfinite(f)) return JsonValue(nullptr);
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    return JsonValue(std::strtod(std::string(buf, res.ptr).c_str(), nullptr));
}

// SQLite turns NaN into NULL, so values that are not finite are kept as text.
float ReadFloat(const Statement& s, int column)
{
    if (s.Type(column) == Statement::ColumnType::Text) return std::strtof(s.Text(column).c_str(), nullptr);
    return static_cast<float>(s.Double(column));
}

std::string NonFiniteText(float f)
{
    if (std::isnan(f)) return "nan";
    return f > 0 ? "inf" : "-inf";
}

JsonValue RowJson(const Statement& s, int kindColumn, int valueColumn)
{
    std::string kind = s.Text(kindColumn);
    if (kind == "int") return JsonValue(static_cast<long long>(s.Int(valueColumn)));
    if (kind == "float") return FloatJson(ReadFloat(s, valueColumn));
    return JsonValue(s.Text(valueColumn));
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix)
{
    fs::path p = file;
    p += suffix;
    return p;
}

// "<file>.corrupt", or "<file>.corrupt.N" when earlier ones are still there.
fs::path AsideName(const fs::path& file)
{
    fs::path base = WithSuffix(file, ".corrupt");
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(base, ec))) return base;
    for (int n = 2;; ++n) {
        fs::path candidate = WithSuffix(base, "." + std::to_string(n));
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

}  // namespace

struct PrefsStore::Statements {
    std::unique_ptr<Statement> get, set, has, remove, removeAll, all, keys;
};

struct PrefsStore::Row {
    std::string kind;
    std::variant<std::int64_t, double, std::string> value;
};

PrefsStore::PrefsStore(Engine& engine) : engine_(engine)
{
    if (engine.dataDir().empty()) {
        OpenInMemory();
        return;
    }
    path_ = engine.dataDir() / kFileName;
    std::error_code ec;
    fs::create_directories(engine.dataDir(), ec);
    if (ec) {
        Fail("cannot create the data directory '" + engine.dataDir().string() + "': " + ec.message());
        return;
    }
    std::string why;
    if (OpenFile(path_.string(), &why)) return;
    bool readOnly = db_ && db_->lastErrorIsReadOnly();
    stmts_.reset();
    db_.reset();
    if (readOnly || !fs::exists(fs::symlink_status(path_, ec))) {
        Fail("cannot write the saved preferences '" + path_.string() + "': " + why);
        return;
    }
    Recover(why);
}

PrefsStore::~PrefsStore() = default;

bool PrefsStore::OpenFile(const std::string& file, std::string* why)
{
    db_ = SqliteDatabase::Open(file, SqliteDatabase::Access::ReadWriteCreate, why);
    if (!db_) return false;
    auto failed = [&] {
        *why = db_->lastError();
        return false;
    };
    if (!db_->Exec("PRAGMA synchronous=NORMAL")) return failed();
    // Nothing is changed in a file before it proved to be a store of ours.
    std::string check = db_->QueryText("PRAGMA quick_check");
    if (check != "ok") {
        *why = check.empty() ? db_->lastError() : "integrity check failed: " + check;
        return false;
    }
    if (!db_->Exec(kSchema)) return failed();
    auto s = std::make_unique<Statements>();
    s->get = db_->Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
    s->set = db_->Prepare(
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    s->has = db_->Prepare("SELECT 1 FROM prefs WHERE key = ?1");
    s->remove = db_->Prepare("DELETE FROM prefs WHERE key = ?1");
    s->removeAll = db_->Prepare("DELETE FROM prefs");
    s->all = db_->Prepare(kSelectAll);
    s->keys = db_->Prepare("SELECT key FROM prefs ORDER BY key");
    if (!s->get || !s->set || !s->has || !s->remove || !s->removeAll || !s->all || !s->keys) return failed();
    // WAL with synchronous=NORMAL commits each write into the log with one
    // write() and no fsync: it survives the process being killed, and Save()
    // syncs it for the case of the machine going down.
    if (!db_->Exec("PRAGMA journal_mode=WAL")) return failed();
    stmts_ = std::move(s);
    return true;
}

void PrefsStore::OpenInMemory()
{
    stmts_.reset();
    std::string why;
    if (!OpenFile(":memory:", &why)) {
        stmts_.reset();
        db_.reset();
    }
}

void PrefsStore::Fail(std::string why)
{
    ok_ = false;
    error_ = std::move(why);
    Debug::LogError("PlayerPrefs: " + error_);
    OpenInMemory();
}

void PrefsStore::Recover(const std::string& why)
{
    stmts_.reset();
    db_.reset();
    fs::path aside = AsideName(path_);
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        Fail("the saved preferences '" + path_.string() + "' cannot be read (" + why +
             ") and cannot be moved aside: " + ec.message());
        return;
    }
    // The log and index of a damaged file must not be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = WithSuffix(path_, suffix);
        if (fs::exists(fs::symlink_status(side, ec))) fs::rename(side, WithSuffix(aside, suffix), ec);
    }
    Debug::LogError("PlayerPrefs: the saved preferences '" + path_.string() + "' could not be read (" + why +
                    "); moved them to '" + aside.string() + "' and started an empty store");
    std::string reopen;
    if (!OpenFile(path_.string(), &reopen)) {
        stmts_.reset();
        db_.reset();
        Fail("cannot write the saved preferences '" + path_.string() + "': " + reopen);
    }
}

std::optional<PrefsStore::Row> PrefsStore::Lookup(const std::string& key) const
{
    if (!stmts_) return std::nullopt;
    Statement& s = *stmts_->get;
    s.Bind(1, key);
    std::optional<Row> row;
    switch (s.Next()) {
    case Statement::Step::Row: {
        Row r{s.Text(0), std::int64_t{0}};
        if (r.kind == "int")
            r.value = s.Int(1);
        else if (r.kind == "float")
            r.value = static_cast<double>(ReadFloat(s, 1));
        else
            r.value = s.Text(1);
        row = std::move(r);
        break;
    }
    case Statement::Step::Done: break;
    case Statement::Step::Error: Debug::LogError("PlayerPrefs: cannot read '" + key + "': " + db_->lastError()); break;
    }
    s.Reset();
    return row;
}

void PrefsStore::Write(const std::string& key, const Row& row, JsonValue traced)
{
    for (int attempt = 0; attempt < 2 && stmts_; ++attempt) {
        Statement& s = *stmts_->set;
        s.Bind(1, key).Bind(2, row.kind);
        std::visit([&s](const auto& v) { s.Bind(3, v); }, row.value);
        bool done = s.Next() == Statement::Step::Done;
        s.Reset();
        if (done) break;
        std::string why = db_->lastError();
        if (attempt == 0 && db_->lastErrorIsCorruption() && ok_ && !path_.empty()) {
            Recover(why);
            continue;
        }
        Debug::LogError("PlayerPrefs: cannot save '" + key + "': " + why);
        break;
    }
    Record(key, std::move(traced));
}

void PrefsStore::Record(const std::string& key, JsonValue value)
{
    engine_.trace().Record("prefs", JsonValue(JsonValue::Object{{"key", key}, {"value", std::move(value)}}));
}

void PrefsStore::SetInt(const std::string& key, int value)
{
    Write(key, Row{"int", std::int64_t{value}}, JsonValue(value));
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) const
{
    auto row = Lookup(key);
    if (!row || row->kind != "int") return defaultValue;
    std::int64_t v = std::get<std::int64_t>(row->value);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

void PrefsStore::SetFloat(const std::string& key, float value)
{
    Row row{"float", static_cast<double>(value)};
    if (!std::isfinite(value)) row.value = NonFiniteText(value);
    Write(key, row, FloatJson(value));
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const
{
    auto row = Lookup(key);
    if (!row || row->kind != "float") return defaultValue;
    return static_cast<float>(std::get<double>(row->value));
}

void PrefsStore::SetString(const std::string& key, const std::string& value)
{
    Write(key, Row{"string", value}, JsonValue(value));
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    auto row = Lookup(key);
    if (!row || row->kind != "string") return defaultValue;
    return std::get<std::string>(row->value);
}

bool PrefsStore::HasKey(const std::string& key) const
{
    if (!stmts_) return false;
    Statement& s = *stmts_->has;
    s.Bind(1, key);
    bool found = s.Next() == Statement::Step::Row;
    s.Reset();
    return found;
}

void PrefsStore::DeleteKey(const std::string& key)
{
    if (!stmts_ || !HasKey(key)) return;
    Statement& s = *stmts_->remove;
    s.Bind(1, key);
    if (s.Next() == Statement::Step::Error)
        Debug::LogError("PlayerPrefs: cannot delete '" + key + "': " + db_->lastError());
    s.Reset();
    Record(key, JsonValue(nullptr));
}

void PrefsStore::DeleteAll()
{
    if (!stmts_) return;
    std::vector<std::string> keys;
    Statement& k = *stmts_->keys;
    while (k.Next() == Statement::Step::Row) keys.push_back(k.Text(0));
    k.Reset();
    Statement& s = *stmts_->removeAll;
    if (s.Next() == Statement::Step::Error) Debug::LogError("PlayerPrefs: cannot delete every key: " + db_->lastError());
    s.Reset();
    for (const auto& key : keys) Record(key, JsonValue(nullptr));
}

void PrefsStore::Save()
{
    if (!db_ || !ok_ || path_.empty()) return;
    if (!db_->Exec("PRAGMA wal_checkpoint(TRUNCATE)"))
        Debug::LogError("PlayerPrefs: cannot save to the disk: " + db_->lastError());
}

JsonValue PrefsStore::All() const
{
    JsonValue out = JsonValue::MakeObject();
    if (!stmts_) return out;
    Statement& s = *stmts_->all;
    while (s.Next() == Statement::Step::Row) out.MutableObject().emplace_back(s.Text(0), RowJson(s, 1, 2));
    s.Reset();
    return out;
}

std::optional<JsonValue> PrefsStore::ReadAll(const fs::path& dataDir, std::string* error)
{
    fs::path file = dataDir / kFileName;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return JsonValue::MakeObject();
    auto fail = [&](const std::string& why) -> std::optional<JsonValue> {
        if (error) *error = "cannot read the saved preferences '" + file.string() + "': " + why;
        return std::nullopt;
    };
    std::string why;
    auto db = SqliteDatabase::Open(file.string(), SqliteDatabase::Access::ReadOnly, &why);
    if (!db) return fail(why);
    auto s = db->Prepare(kSelectAll);
    if (!s) return fail(db->lastError());
    JsonValue out = JsonValue::MakeObject();
    for (;;) {
        auto step = s->Next();
        if (step == Statement::Step::Done) break;
        if (step == Statement::Step::Error) return fail(db->lastError());
        out.MutableObject().emplace_back(s->Text(0), RowJson(*s, 1, 2));
    }
    return out;
}

}  // namespace engine
