/*
 * Wraps the SQLite C API so that connections and prepared statements are released by their owners'
 * destructors. Open gives a connection, Prepare makes statements on it, and a statement goes
 * through Bind, then Next until it reports Done, then Reset before it is used again. When running
 * SQL fails, NoteError copies the code and message into the connection, and lastErrorIsCorruption
 * judges the file from that copy. A statement holds a reference to its connection, so it must be
 * destroyed first.
 */
#include "platform/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include <cctype>

namespace engine {

SqliteDatabase::Statement::~Statement() { sqlite3_finalize(stmt_); }

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(stmt_, index, static_cast<sqlite3_int64>(value));
    return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, double value)
{
    sqlite3_bind_double(stmt_, index, value);
    return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, const std::string& value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so a temporary string may be
    // passed. The explicit length keeps text with zero bytes in it whole.
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteDatabase::Statement::Step SqliteDatabase::Statement::Next()
{
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return Step::Row;
    if (rc == SQLITE_DONE) return Step::Done;
    db_.NoteError();
    return Step::Error;
}

void SqliteDatabase::Statement::Reset()
{
    // The result is ignored because sqlite3_reset only repeats the failure of the last step, which
    // Next has already noted. Resetting keeps the bound values, hence the second call: a parameter
    // left unbound next time then reads as NULL, not as the old value.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

SqliteDatabase::Statement::ColumnType SqliteDatabase::Statement::Type(int column) const
{
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: return ColumnType::Integer;
    case SQLITE_FLOAT: return ColumnType::Real;
    case SQLITE_TEXT: return ColumnType::Text;
    case SQLITE_BLOB: return ColumnType::Blob;
    default: return ColumnType::Null;
    }
}

std::int64_t SqliteDatabase::Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqliteDatabase::Statement::Double(int column) const { return sqlite3_column_double(stmt_, column); }

std::string SqliteDatabase::Statement::Text(int column) const
{
    // The text must be fetched before its byte count, since fetching may convert the value and
    // change its length. A NULL column gives a null pointer and so an empty string.
    const auto* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

namespace {

// A file name as a URI, every byte but the plain ones percent-encoded, so no
// character of the name can read as a URI parameter.
std::string FileUri(const std::string& path, const char* parameters)
{
    static const char* const kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            // High and low half of the byte become two hex digits: '?' is 0x3F and turns into %3F.
            // The loop variable is unsigned so that bytes above 127 stay valid for isalnum and as
            // table indexes.
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + parameters;
}

}  // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::string& path, Access access, std::string* error)
{
    // Without SQLite's own mutex, a connection and its statements must not be used by two threads
    // at once.
    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = path;
    switch (access) {
    case Access::ReadWriteCreate: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case Access::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case Access::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case Access::Immutable:
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = FileUri(path, "immutable=1");
        break;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed. The message is copied first because closing frees it; closing a null handle does
        // nothing.
        if (error) *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // Another connection (the `prefs` command, a second run) may hold a lock briefly.
    sqlite3_busy_timeout(db, 2000);
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db));
}

// sqlite3_close refuses while statements are still open, and the connection would then leak.
SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

bool SqliteDatabase::Exec(const std::string& sql)
{
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    NoteError();
    return false;
}

std::unique_ptr<SqliteDatabase::Statement> SqliteDatabase::Prepare(const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        NoteError();
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return std::make_unique<Statement>(*this, stmt);
}

std::string SqliteDatabase::QueryText(const std::string& sql)
{
    auto stmt = Prepare(sql);
    // No row, a NULL value, an empty text and a failure all come back as the empty string.
    if (!stmt || stmt->Next() != Statement::Step::Row) return {};
    return stmt->Text(0);
}

bool SqliteDatabase::lastErrorIsCorruption() const
{
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT. A later success does not clear lastCode_, so ask right after the
    // failure.
    int primary = lastCode_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}


bool SqliteDatabase::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

void SqliteDatabase::NoteError()
{
    lastCode_ = sqlite3_extended_errcode(db_);
    lastError_ = sqlite3_errmsg(db_);
}

}  // namespace engine
