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

// The name SQLite's own file layer gives the file at path, as a connection
// of File opens it: absolute, with every link on the way resolved as SQLite
// resolves it (each component in turn, a relative link against its own
// folder), so that its last component is no link. Only looked at, never
// opened. Empty when SQLite cannot name it (a loop of links, a name too
// long): then SQLite opens nothing there either.
QString FullName(const QString &path);
// The rollback journal SQLite keeps for the file at path: "<FullName>-journal",
// beside the file the links lead to, never beside a link's own name. Empty
// as FullName.
QString JournalOf(const QString &path);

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

// The super-journals ("<file>-mj…") in the folder that no rollback journal of
// its files still names: the journals beside its files, and for each link
// among its names the journal SQLite keeps beside the file the link leads to
// (JournalOf). A journal beside a link's own name is no file's and is not
// read. When one of those journals cannot be read, or something else than a
// file stands at its name, none is stale: SQLite may still need any of them
// to roll a commit back.
QStringList StaleSuperJournals(const QString &dir);

}  // namespace sqlite
}  // namespace db
