#include "platform/prefs/PrefsStore.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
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

bool NonEmptyFile(const fs::path& file)
{
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    return !ec && size > 0;
}

std::optional<JsonValue> ReadRows(SqliteDatabase& db, std::string* why)
{
    auto s = db.Prepare(kSelectAll);
    if (!s) {
        *why = db.lastError();
        return std::nullopt;
    }
    JsonValue out = JsonValue::MakeObject();
    for (;;) {
        auto step = s->Next();
        if (step == Statement::Step::Done) break;
        if (step == Statement::Step::Error) {
            *why = db.lastError();
            return std::nullopt;
        }
        out.MutableObject().emplace_back(s->Text(0), RowJson(*s, 1, 2));
    }
    return out;
}

// Whether the file can be opened for writing now, as SQLite would open it.
bool TakesWrites(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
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
    std::unique_ptr<Statement> get, set, has, remove, removeAll, all;
};

namespace {

JsonValue RowValueJson(const std::string& kind, const std::variant<std::int64_t, double, std::string>& value)
{
    if (kind == "int") return JsonValue(static_cast<long long>(std::get<std::int64_t>(value)));
    if (kind == "float") return FloatJson(static_cast<float>(std::get<double>(value)));
    return JsonValue(std::get<std::string>(value));
}

// Runs a statement that returns no rows; false on failure.
bool Run(Statement& s)
{
    bool done = s.Next() == Statement::Step::Done;
    s.Reset();
    return done;
}

}  // namespace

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
    Opened opened = OpenFile(path_.string(), &why);
    if (opened == Opened::Yes) return;
    stmts_.reset();
    db_.reset();
    // Only what SQLite itself calls damaged is moved aside: a file it cannot
    // open for another reason (a lock, a side file it cannot create, a store
    // of another program) may well be healthy, and is left as it is.
    if (opened == Opened::Failed) {
        Fail("cannot open the saved preferences '" + path_.string() + "': " + why + "; nothing was changed");
        return;
    }
    Recover(why);
}

PrefsStore::~PrefsStore()
{
    // The last chance for what the file refused during the run.
    WriteUnsaved();
}

PrefsStore::Opened PrefsStore::OpenFile(const std::string& file, std::string* why)
{
    read_.clear();
    db_ = SqliteDatabase::Open(file, SqliteDatabase::Access::ReadWriteCreate, why);
    if (!db_) return Opened::Failed;
    auto failed = [&] {
        *why = db_->lastError();
        return db_->lastErrorIsCorruption() ? Opened::Damaged : Opened::Failed;
    };
    if (!db_->Exec("PRAGMA synchronous=NORMAL")) return failed();
    // Nothing is changed in a file before it proved to be a store of ours.
    std::string check = db_->QueryText("PRAGMA quick_check");
    if (check.empty()) return failed();
    if (check != "ok") {
        *why = "integrity check failed: " + check;
        return Opened::Damaged;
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
    if (!s->get || !s->set || !s->has || !s->remove || !s->removeAll || !s->all) return failed();
    // WAL with synchronous=NORMAL commits each write into the log with one
    // write() and no fsync: it survives the process being killed, and Save()
    // syncs it for the case of the machine going down.
    if (!db_->Exec("PRAGMA journal_mode=WAL")) return failed();
    stmts_ = std::move(s);
    return Opened::Yes;
}

void PrefsStore::OpenInMemory()
{
    stmts_.reset();
    std::string why;
    if (OpenFile(":memory:", &why) != Opened::Yes) {
        stmts_.reset();
        db_.reset();
    }
}

void PrefsStore::SetNoticeSink(std::function<void(const std::string&)> sink)
{
    noticeSink_ = std::move(sink);
    if (!noticeSink_) return;
    for (const auto& text : notices_) noticeSink_(text);
    notices_.clear();
}

void PrefsStore::Notice(const std::string& text)
{
    Debug::LogError("PlayerPrefs: " + text);
    if (noticeSink_)
        noticeSink_(text);
    else
        notices_.push_back(text);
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
    Notice("the saved preferences '" + path_.string() + "' could not be read (" + why + "); moved them to '" +
           aside.string() + "' and started an empty store");
    std::string reopen;
    if (OpenFile(path_.string(), &reopen) != Opened::Yes) {
        stmts_.reset();
        db_.reset();
        Fail("cannot write the saved preferences '" + path_.string() + "': " + reopen);
    }
}

std::optional<PrefsStore::Row> PrefsStore::Lookup(const std::string& key) const
{
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    if (pendingClear_) return std::nullopt;
    return Stored(key);
}

std::optional<PrefsStore::Row> PrefsStore::Stored(const std::string& key) const
{
    if (!stmts_) return std::nullopt;
    if (auto it = read_.find(key); it != read_.end()) return it->second;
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
    case Statement::Step::Error:
        Debug::LogError("PlayerPrefs: cannot read '" + key + "': " + db_->lastError());
        s.Reset();
        return row;
    }
    s.Reset();
    read_.emplace(key, row);
    return row;
}

bool PrefsStore::Apply(const std::string& key, const std::optional<Row>& row)
{
    if (!row) {
        Statement& s = *stmts_->remove;
        s.Bind(1, key);
        return Run(s);
    }
    Statement& s = *stmts_->set;
    s.Bind(1, key).Bind(2, row->kind);
    const double* real = std::get_if<double>(&row->value);
    if (real && !std::isfinite(*real))
        s.Bind(3, NonFiniteText(static_cast<float>(*real)));
    else
        std::visit([&s](const auto& v) { s.Bind(3, v); }, row->value);
    return Run(s);
}

void PrefsStore::Change(const std::string& key, std::optional<Row> row)
{
    read_.clear();
    // Once the file refused a value, later ones wait behind it, so the file
    // never holds a newer value under an older one.
    if (stmts_ && !unsaved()) {
        if (Apply(key, row)) return;
        std::string why = db_->lastError();
        if (db_->lastErrorIsCorruption() && ok_ && !path_.empty()) {
            Recover(why);
            if (!stmts_) return;
            if (Apply(key, row)) return;
            why = db_->lastError();
        }
        KeepUnsaved(why);
    }
    pending_[key] = std::move(row);
}

void PrefsStore::KeepUnsaved(const std::string& why)
{
    nextTry_ = engine_.time().realtimeSinceStartup + kRetrySeconds;
    if (unsavedReported_) return;
    unsavedReported_ = true;
    Notice("progress cannot be saved to '" + path_.string() + "' (" + why +
           "); the game goes on with what it has in memory and tries again every " +
           std::to_string(static_cast<int>(kRetrySeconds)) + " seconds");
}

bool PrefsStore::Reopen()
{
    if (!TakesWrites(path_)) return false;
    // The connections of one process share the file's log index, which the
    // read-only connection holds read-only: it is closed before the new one opens.
    stmts_.reset();
    db_.reset();
    // SQLite made the log and its index with the mode the file had then:
    // they take the file's mode of now, or they would refuse the writes.
    std::error_code ec;
    const fs::perms mode = fs::status(path_, ec).permissions();
    for (const char* suffix : {"-wal", "-shm"}) {
        if (ec) break;
        const fs::path side = WithSuffix(path_, suffix);
        std::error_code sideEc;
        if (fs::is_regular_file(fs::symlink_status(side, sideEc))) fs::permissions(side, mode, sideEc);
    }
    std::string why;
    if (OpenFile(path_.string(), &why) == Opened::Yes) return true;
    // The file changed again in between: whatever it gives now serves the reads.
    stmts_.reset();
    db_.reset();
    if (OpenFile(path_.string(), &why) != Opened::Yes) {
        stmts_.reset();
        db_.reset();
    }
    return false;
}

bool PrefsStore::WriteUnsaved()
{
    if (!unsaved()) return true;
    if (!stmts_) return false;
    // A file that was read-only when it was opened is only writable through a
    // connection opened after it changed.
    if (db_->readOnly() && !path_.empty() && !Reopen()) return false;
    read_.clear();
    bool done = db_->Exec("BEGIN IMMEDIATE");
    if (done && pendingClear_) done = Run(*stmts_->removeAll);
    for (auto it = pending_.begin(); done && it != pending_.end(); ++it) done = Apply(it->first, it->second);
    if (done) done = db_->Exec("COMMIT");
    if (!done) {
        db_->Exec("ROLLBACK");
        return false;
    }
    pending_.clear();
    pendingClear_ = false;
    return true;
}

void PrefsStore::FrameEnd()
{
    if (!unsaved() || engine_.time().realtimeSinceStartup < nextTry_) return;
    if (!WriteUnsaved()) {
        nextTry_ = engine_.time().realtimeSinceStartup + kRetrySeconds;
        return;
    }
    unsavedReported_ = false;
    Debug::Log("PlayerPrefs: progress is saved to '" + path_.string() + "' again");
}

void PrefsStore::Record(const std::string& key, JsonValue value)
{
    engine_.trace().Record("prefs", JsonValue(JsonValue::Object{{"key", key}, {"value", std::move(value)}}));
}

void PrefsStore::SetInt(const std::string& key, int value)
{
    Change(key, Row{"int", std::int64_t{value}});
    Record(key, JsonValue(value));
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
    Change(key, Row{"float", static_cast<double>(value)});
    Record(key, FloatJson(value));
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const
{
    auto row = Lookup(key);
    if (!row || row->kind != "float") return defaultValue;
    return static_cast<float>(std::get<double>(row->value));
}

void PrefsStore::SetString(const std::string& key, const std::string& value)
{
    Change(key, Row{"string", value});
    Record(key, JsonValue(value));
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    auto row = Lookup(key);
    if (!row || row->kind != "string") return defaultValue;
    return std::get<std::string>(row->value);
}

bool PrefsStore::HasKey(const std::string& key) const
{
    if (auto it = pending_.find(key); it != pending_.end()) return it->second.has_value();
    if (pendingClear_ || !stmts_) return false;
    Statement& s = *stmts_->has;
    s.Bind(1, key);
    bool found = s.Next() == Statement::Step::Row;
    s.Reset();
    return found;
}

void PrefsStore::DeleteKey(const std::string& key)
{
    if (!stmts_ || !HasKey(key)) return;
    Change(key, std::nullopt);
    Record(key, JsonValue(nullptr));
}

void PrefsStore::DeleteAll()
{
    if (!stmts_) return;
    read_.clear();
    const JsonValue all = All();
    if (unsaved() || !Run(*stmts_->removeAll)) {
        if (!unsaved()) KeepUnsaved(db_->lastError());
        pending_.clear();
        pendingClear_ = true;
    }
    for (const auto& member : all.AsObject()) Record(member.first, JsonValue(nullptr));
}

void PrefsStore::Save()
{
    if (!db_ || !ok_ || path_.empty()) return;
    if (!WriteUnsaved()) return;
    if (!db_->Exec("PRAGMA wal_checkpoint(TRUNCATE)"))
        Debug::LogError("PlayerPrefs: cannot save to the disk: " + db_->lastError());
}

JsonValue PrefsStore::All() const
{
    if (!stmts_) return JsonValue::MakeObject();
    std::map<std::string, JsonValue> rows;
    if (!pendingClear_) {
        Statement& s = *stmts_->all;
        while (s.Next() == Statement::Step::Row) rows.emplace(s.Text(0), RowJson(s, 1, 2));
        s.Reset();
    }
    for (const auto& [key, row] : pending_) {
        if (row)
            rows.insert_or_assign(key, RowValueJson(row->kind, row->value));
        else
            rows.erase(key);
    }
    JsonValue out = JsonValue::MakeObject();
    for (auto& [key, value] : rows) out.MutableObject().emplace_back(key, std::move(value));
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
    if (auto rows = ReadRows(*db, &why)) return rows;
    // A reader of a WAL store needs its index file, which a read-only
    // directory cannot take. With no log beside the file every committed
    // value is in the file itself, so it can be read as unchangeable.
    if (NonEmptyFile(WithSuffix(file, "-wal"))) return fail(why);
    db.reset();
    std::string immutableWhy;
    auto frozen = SqliteDatabase::Open(file.string(), SqliteDatabase::Access::Immutable, &immutableWhy);
    if (!frozen) return fail(why);
    if (auto rows = ReadRows(*frozen, &immutableWhy)) return rows;
    return fail(why);
}

}  // namespace engine
