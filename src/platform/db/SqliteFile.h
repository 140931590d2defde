#pragma once
// Plain SQLite access for the table layer: one connection to one table file,
// statements whose every prepare and step is checked (SQLite's own message is
// kept in the error), the check of a file's columns against its definition,
// and the leftovers of interrupted multi-file commits.

#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

struct TableDef;

namespace sqlite {

// A connection to one table file, opened through Qt SQL's SQLite driver. The
// file is opened for reading and writing and is never created unless asked:
// a table file that has gone stays gone.
class File {
public:
    explicit File(const QString &path, bool create = false);
    ~File();
    File(const File &) = delete;
    File &operator=(const File &) = delete;

    bool IsOpen() const { return handle_ != nullptr; }
    QString Error() const { return error_; }
    sqlite3 *Handle() const { return handle_; }

    // Runs a statement that takes no values; throws EDatabaseError on failure.
    void Exec(const QString &sql, const QString &what);

    // The file's name as SQLite takes it in ATTACH on this connection: read
    // and write, never created.
    static QString AttachName(const QString &path);

private:
    QString connection_;
    sqlite3 *handle_ = nullptr;
    QString error_;
};

class Statement {
public:
    // Throws EDatabaseError with "what: SQLite's message" when the statement
    // cannot be prepared.
    Statement(const File &file, const QString &sql, const QString &what);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Binds a value (1-based): null, integer, floating point or text.
    void Bind(int index, const QVariant &value);
    void BindNull(int index);
    void BindInt64(int index, qint64 value);
    void BindDouble(int index, double value);
    // Binds a copy of the text.
    void BindText(int index, const char *utf8, qsizetype size);
    // True while a row is ready; false when done; throws on an error.
    bool Step();
    void Reset();
    sqlite3_stmt *Handle() const { return stmt_; }

private:
    void Check(int rc);

    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
    QString what_;
};

// How the table in the open file differs from its definition (missing table,
// missing or extra columns, other column types); empty when it matches.
QString ColumnProblem(const File &file, const TableDef &def);

// The super-journals ("<file>-mj…") in the folder that no rollback journal
// there still names. A folder holding a journal that cannot be read gives
// none: SQLite may still need any of them to roll a commit back.
QStringList StaleSuperJournals(const QString &dir);

}  // namespace sqlite
}  // namespace db
