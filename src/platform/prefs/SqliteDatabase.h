#pragma once
// A SQLite connection and its prepared statements, owned RAII-style. Values
// only ever reach SQL through bound parameters.
#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteDatabase {
public:
    // Immutable: read-only, and the file is taken to change under no one, so
    // no lock or index file is needed (for a file in a read-only directory).
    enum class Access { ReadWriteCreate, ReadWrite, ReadOnly, Immutable };

    class Statement {
    public:
        enum class Step { Row, Done, Error };
        enum class ColumnType { Integer, Real, Text, Blob, Null };

        Statement(SqliteDatabase& db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        // Parameters are numbered from 1.
        Statement& Bind(int index, std::int64_t value);
        Statement& Bind(int index, double value);
        Statement& Bind(int index, const std::string& value);
        Step Next();
        // Clears bindings and rewinds, ready for the next use.
        void Reset();

        ColumnType Type(int column) const;
        std::int64_t Int(int column) const;
        double Double(int column) const;
        std::string Text(int column) const;

    private:
        SqliteDatabase& db_;
        sqlite3_stmt* stmt_;
    };

    // Null with `error` set when the file cannot be opened.
    static std::unique_ptr<SqliteDatabase> Open(const std::string& path, Access access, std::string* error);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs statements without parameters; false with lastError() on failure.
    bool Exec(const std::string& sql);
    // Null with lastError() on failure.
    std::unique_ptr<Statement> Prepare(const std::string& sql);
    // The first column of the first row of a parameterless query, or empty.
    std::string QueryText(const std::string& sql);

    const std::string& lastError() const { return lastError_; }
    // True when SQLite could open the file for reading only (it was read-only
    // when opened); such a connection stays so until it is opened again.
    bool readOnly() const;
    // True when the last failure says the file is damaged or is no database.
    bool lastErrorIsCorruption() const;

private:
    explicit SqliteDatabase(sqlite3* db) : db_(db) {}
    void NoteError();

    sqlite3* db_;
    int lastCode_ = 0;
    std::string lastError_;
};

}  // namespace engine
