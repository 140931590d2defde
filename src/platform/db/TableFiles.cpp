/*
 * Checks the table files on disk for the table layer. It reads a file's state (inode, size,
 * modification time in nanoseconds and the first 100 header bytes) through a plain descriptor, and
 * keeps a process-wide cache of facts learnt about each path. Those facts count only while that
 * state is unchanged. knownFacts and learn work as a pair: the caller takes the state before its
 * work, and learn records the column check or the row count only if the state afterwards is the
 * same.
 */
#include "platform/db/TableFiles.h"

#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/db/SqliteFile.h"
#include "platform/host/RegularFile.h"

namespace db::files {

namespace {

QHash<QString, FileFacts> &knownFiles()
{
    // Shared by every table; learn removes a path's entry once its file is seen to change.
    static QHash<QString, FileFacts> files;
    return files;
}

}  // namespace

bool readFileState(const QString &path, FileState *state)
{
    // Whatever stands where SQLite keeps the file's journal, beside the file
    // its links lead to, may be a commit under way; a name SQLite cannot
    // resolve is no file it opens.
    const QString journal = sqlite::JournalOf(path);
    if (journal.isEmpty() || host::LookAt(journal, host::Links::Refuse).kind != host::FileAtName::Kind::None)
        return false;
    // A FIFO at the name would hold the program until some writer came.
    const int fd = host::OpenRegularFile(path);
    if (fd < 0)
        return false;
    struct stat st {};
    bool read = ::fstat(fd, &st) == 0;
    if (read) {
        state->inode = quint64(st.st_ino);
        state->size = quint64(st.st_size);
        // Example: 2 s and 5 ns give 2000000005.
        state->mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        state->header.resize(100);
        // A file shorter than SQLite's 100-byte header gives a short read, and so false.
        read = ::read(fd, state->header.data(), size_t(state->header.size())) == state->header.size();
    }
    ::close(fd);
    return read;
}

QString otherThanAFile(const QString &path)
{
    const QString name = OtherThanAFileAt(path);
    if (name.isEmpty())
        return QString();
    // When the path itself is the problem the message is generic; otherwise it names the other
    // path, such as the journal's.
    return name == path ? host::NotARegularFile() : host::NotARegularFileAt(name);
}

void refuseOtherThanAFile(const QString &path, const QString &what)
{
    if (const QString reason = otherThanAFile(path); !reason.isEmpty())
        throw EDatabaseError(what + QStringLiteral(": ") + reason);
}

QString quoteIdent(const QString &name)
{
    QString q = name;
    // Doubled quotes keep any name one identifier: a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

CellKind kindsOf(FieldType t)
{
    switch (t) {
    case FieldType::Text:
        return CellKind::Text;
    case FieldType::Integer:
        return CellKind::Integer;
    case FieldType::Float:
    case FieldType::Money:
        return CellKind::Real;
    case FieldType::Date:
        return CellKind::Day;
    }
    // Reached only by a value outside the listed cases.
    return CellKind::Text;
}

std::vector<CellKind> kindsOf(const TableDef &def)
{
    std::vector<CellKind> kinds;
    for (const FieldDef &f : def.fields)
        kinds.push_back(kindsOf(f.type));
    return kinds;
}

QString shapeOf(const TableDef &def)
{
    QString s = def.name;
    for (const FieldDef &f : def.fields)
        s += QLatin1Char('\n') + f.name + QLatin1Char(' ') + QString::number(int(f.type));
    return s;
}

const FileFacts *knownFacts(const QString &path, FileState *now)
{
    if (!readFileState(path, now))
        return nullptr;
    const auto it = knownFiles().constFind(path);
    // Facts count only when the stored state equals the current one exactly.
    return it != knownFiles().constEnd() && it->state == *now ? &*it : nullptr;
}

void learn(const QString &path, const FileState &before, const QString &table, int rows)
{
    FileState after;
    // The file changed during the work, so the facts may describe an older state and are
    // forgotten.
    if (!readFileState(path, &after) || !(after == before)) {
        knownFiles().remove(path);
        return;
    }
    FileFacts &f = knownFiles()[path];
    // An entry from another state is started afresh, so that facts of two states never mix.
    if (!(f.state == before))
        f = FileFacts{before, QString(), -1};
    // An empty table or a negative count means that fact was not learnt this time; the earlier one
    // stays.
    if (!table.isEmpty())
        f.table = table;
    if (rows >= 0)
        f.rows = rows;
}

int countRows(const sqlite::File &file, const TableDef &def)
{
    sqlite::Statement st(file, QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdent(def.name)),
                         QStringLiteral("Cannot read %1").arg(def.name));
    // count(*) yields one row; the 0 is only a fallback.
    return st.Step() ? sqlite3_column_int(st.Handle(), 0) : 0;
}

// Read by name, a file of other columns would give wrong values and refuse
// every write.
std::unique_ptr<sqlite::File> openTableFile(const QString &path, const TableDef &def, bool checkColumns)
{
    if (!QFileInfo::exists(path))
        throw EDatabaseError(QStringLiteral("Table does not exist. File: %1").arg(path));
    refuseOtherThanAFile(path, QStringLiteral("Cannot open %1").arg(path));
    auto file = std::make_unique<sqlite::File>(path);
    if (!file->IsOpen())
        throw EDatabaseError(QStringLiteral("Cannot open %1: %2").arg(path, file->Error()));
    if (checkColumns) {
        const QString problem = sqlite::ColumnProblem(*file, def);
        if (!problem.isEmpty())
            throw EDatabaseError(QStringLiteral("%1: the file's columns do not match the table (%2)").arg(path, problem));
    }
    return file;
}

}  // namespace db::files
