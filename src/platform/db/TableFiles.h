#pragma once
// The table files as the table layer checks them (inside the layer only):
// the state a file stands in, what was learnt of it while it stays in that
// state (its columns checked, its rows counted), and opening one for reading.
#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

#include "platform/db/RowStore.h"
#include "platform/db/Table.h"

namespace db {

namespace sqlite {
class File;
}

namespace files {

// A name as SQL takes it, quoted.
QString quoteIdent(const QString &name);

// How the rows hold a field of the type.
CellKind kindsOf(FieldType t);
std::vector<CellKind> kindsOf(const TableDef &def);

// A table file as it stands: identity, size, time and header (which holds the
// counter every commit raises and the schema's cookie).
struct FileState {
    quint64 inode = 0, size = 0;
    qint64 mtimeNs = 0;
    QByteArray header;
    bool operator==(const FileState &) const = default;
};

// The file's state; false when the file is missing, is no regular file, or
// anything stands where SQLite keeps its journal (sqlite::JournalOf), which
// may still undo pages of it.
bool readFileState(const QString &path, FileState *state);

// Why what stands at the table's name or at its journal's keeps the file from
// SQLite (OtherThanAFileAt): "not a regular file", or the journal's path (where
// SQLite keeps it) with it; empty when nothing does.
QString otherThanAFile(const QString &path);
// Throws EDatabaseError ("what: " and that reason) when there is one.
void refuseOtherThanAFile(const QString &path, const QString &what);

// What was learnt of a table file, for as long as it stays as it was: that
// its columns are those of a table, and how many rows it holds. The
// connection step checks every file and then opens its table; the second
// look at an unchanged file needs no second reading.
struct FileFacts {
    FileState state;
    QString table;  // the definition its columns were checked against (see shapeOf); empty when not checked
    int rows = -1;  // -1 when not counted
};

// A table definition as the column check sees it: its name and every
// column's name and type. Another definition under the same name is checked anew.
QString shapeOf(const TableDef &def);

// The facts known of the file as it stands now (now is filled in; its header
// is empty when the file is missing or a journal beside it may still undo
// pages of it); null when none.
const FileFacts *knownFacts(const QString &path, FileState *now);
// Adds to the facts of the file when it is still as it was before they were learnt.
void learn(const QString &path, const FileState &before, const QString &table, int rows);

int countRows(const sqlite::File &file, const TableDef &def);

// The table file opened for reading, or EDatabaseError: gone, no regular
// file, not a database, or (when asked) holding other columns than the table's.
std::unique_ptr<sqlite::File> openTableFile(const QString &path, const TableDef &def, bool checkColumns);

}  // namespace files
}  // namespace db
