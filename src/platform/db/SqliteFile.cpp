/*
 * Wraps one SQLite database file for the table layer. File opens it through its own Qt SQLite
 * connection by a file: URI and takes the raw sqlite3 handle. Statement prepares, binds, steps and
 * finalizes SQL on that handle, turning each failing call into an EDatabaseError prefixed with the
 * caller's description. ColumnProblem checks a file's columns against a TableDef, and
 * StaleSuperJournals lists super-journals in a folder that no rollback journal names. Statements
 * keep only the File's handle, so the File must outlive them.
 */
#include "platform/db/SqliteFile.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>

#include <sqlite3.h>

#include <cstring>

#include "platform/db/Table.h"
#include "platform/host/RegularFile.h"

namespace db::sqlite {

namespace {

// The name a connection hands to SQLite, before SQLite resolves it.
QString givenName(const QString &path) { return QFileInfo(path).absoluteFilePath(); }

// "file:" names with the mode: "rw" opens an existing file only, "rwc" may create it.
QString uriName(const QString &path, const char *mode)
{
    // The path becomes an encoded file: URL, escaping characters a URI cannot hold, with the open
    // mode appended as "?mode=rw" or "?mode=rwc".
    return QString::fromLatin1(QUrl::fromLocalFile(givenName(path)).toEncoded()) + QStringLiteral("?mode=")
           + QLatin1String(mode);
}

}  // namespace

// Asked of the file layer SQLite opens with (the default one), rather than
// resolved again here: the name is then SQLite's own, in whichever version.
// It looks at each component with lstat and readlink and opens nothing.
QString FullName(const QString &path)
{
    // nullptr asks for the default VFS; with no VFS or no xFullPathname the name cannot be
    // resolved, and an empty name is returned.
    sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    if (!vfs || !vfs->xFullPathname)
        return QString();
    const QByteArray name = QFile::encodeName(givenName(path));
    // Room for the VFS's longest path plus a terminator, zero-filled so decodeName stops at the
    // end of the result.
    QByteArray full(vfs->mxPathname + 1, '\0');
    // SQLITE_OK_SYMLINK (links were resolved) is SQLITE_OK in its low byte.
    if ((vfs->xFullPathname(vfs, name.constData(), int(full.size()), full.data()) & 0xff) != SQLITE_OK)
        return QString();
    return QFile::decodeName(full.constData());
}

QString JournalOf(const QString &path)
{
    const QString full = FullName(path);
    // The rollback journal lies beside the resolved name, so a link's journal is found next to
    // what the link resolves to.
    return full.isEmpty() ? QString() : full + QStringLiteral("-journal");
}

QString File::AttachName(const QString &path) { return uriName(path, "rw"); }

File::File(const QString &path, bool create)
{
    // QSqlDatabase keys connections by name, so each File takes the next number of a process-wide
    // atomic counter for a distinct name, across threads too.
    static QAtomicInteger<int> counter;
    connection_ = QStringLiteral("dienvo-%1").arg(counter.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(uriName(path, create ? "rwc" : "rw"));
    // QSQLITE_OPEN_URI makes the driver read the file: name and its mode; a locked file is retried
    // for up to 2000 ms before a call fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
    // On failure error_ is kept and handle_ stays null; a Statement made on this File then throws
    // with that error.
    if (!db.open()) {
        error_ = db.lastError().driverText() + QStringLiteral(": ") + db.lastError().databaseText();
        return;
    }
    const QVariant hv = db.driver()->handle();
    // The driver hands its handle inside a QVariant, whose type name is checked before the cast.
    if (hv.isValid() && qstrcmp(hv.typeName(), "sqlite3*") == 0)
        handle_ = *static_cast<sqlite3 *const *>(hv.data());
    if (!handle_) {
        error_ = QStringLiteral("no SQLite handle");
        return;
    }
    // A double-quoted name that matches no column must be an error, never a
    // text constant read in place of the column.
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

File::~File()
{
    {
        // The QSqlDatabase copy lives in an inner scope so it is gone before removeDatabase
        // removes the connection.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

void File::Exec(const QString &sql, const QString &what)
{
    // Steps through every row and discards it; prepare_v2 compiles only the first statement of the
    // text.
    Statement st(*this, sql, what);
    while (st.Step()) {
    }
}

Statement::Statement(const File &file, const QString &sql, const QString &what) : db_(file.Handle()), what_(what)
{
    if (!db_)
        throw EDatabaseError(what + QStringLiteral(": ") + (file.Error().isEmpty() ? QStringLiteral("not open") : file.Error()));
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt_, nullptr) != SQLITE_OK) {
        // The message is read before finalizing, so it is the prepare's own error.
        const QString error = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw EDatabaseError(what + QStringLiteral(": ") + error);
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Bind(int index, const QVariant &value)
{
    int rc;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        // Integer-like types bind as 64-bit integers and doubles as reals; anything else binds as
        // its toString() text in UTF-8, so a QDate is stored in ISO form.
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        default: {
            const QByteArray text = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since text is freed when this block
            // ends.
            rc = sqlite3_bind_text(stmt_, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        throw EDatabaseError(what_ + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_)));
}

void Statement::BindNull(int index) { Check(sqlite3_bind_null(stmt_, index)); }

void Statement::BindInt64(int index, qint64 value) { Check(sqlite3_bind_int64(stmt_, index, value)); }

void Statement::BindDouble(int index, double value) { Check(sqlite3_bind_double(stmt_, index, value)); }

void Statement::BindText(int index, const char *utf8, qsizetype size)
{
    // SQLite takes a null pointer for NULL: empty text is bound as empty text.
    Check(sqlite3_bind_text(stmt_, index, size ? utf8 : "", int(size), SQLITE_TRANSIENT));
}

void Statement::Check(int rc)
{
    if (rc != SQLITE_OK)
        throw EDatabaseError(what_ + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_)));
}

bool Statement::Step()
{
    const int rc = sqlite3_step(stmt_);
    // True while a row is ready, false once done; any other code, such as busy past the timeout,
    // throws with SQLite's message.
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw EDatabaseError(what_ + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_)));
}

void Statement::Reset()
{
    // reset keeps the compiled statement for reuse, and clear_bindings sets every parameter back
    // to NULL, so a value bound for one use never carries into the next.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

QString ColumnProblem(const File &file, const TableDef &def)
{
    Statement st(file, QStringLiteral("SELECT name, type FROM pragma_table_info(?1)"),
                 QStringLiteral("Cannot read the columns of %1").arg(def.name));
    st.Bind(1, def.name);
    QHash<QString, QString> types;
    while (st.Step()) {
        const auto text = [&](int col) {
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.Handle(), col)),
                                     sqlite3_column_bytes(st.Handle(), col));
        };
        // Declared types are upper-cased before they are compared with FieldTypeSql's name.
        types.insert(text(0), text(1).toUpper());
    }
    if (types.isEmpty())
        return QStringLiteral("no such table: %1").arg(def.name);
    QStringList problems;
    for (const FieldDef &f : def.fields) {
        const auto it = types.constFind(f.name);
        if (it == types.constEnd())
            problems << QStringLiteral("no column %1").arg(f.name);
        else if (*it != FieldTypeSql(f.type))
            problems << QStringLiteral("column %1 is %2, not %3").arg(f.name, *it, FieldTypeSql(f.type));
        // Each defined name is removed, so what remains after the loop are columns the definition
        // lacks.
        types.remove(f.name);
    }
    for (auto it = types.constBegin(); it != types.constEnd(); ++it)
        problems << QStringLiteral("unknown column %1").arg(it.key());
    // Empty when every column matches in name and type and none is extra.
    return problems.join(QStringLiteral("; "));
}

namespace {

// The super-journal a rollback journal names in its last bytes: name, its
// length and checksum (4 bytes each, big-endian) and an 8-byte magic. Empty
// when the journal names none. False when the journal cannot be read.
bool namedSuperJournal(const QString &journalPath, QString *name)
{
    static const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    name->clear();
    QFile f;
    // A journal that cannot be opened returns false, which empties the caller's whole result.
    if (!host::OpenRegularFile(f, journalPath))
        return false;
    const qint64 size = f.size();
    // A file shorter than the 16-byte tail names no super-journal: true with an empty name.
    if (size < 16)
        return true;
    if (!f.seek(size - 16))
        return false;
    const QByteArray tail = f.read(16);
    if (tail.size() != 16)
        return false;
    // Without the magic in the tail's last 8 bytes, the journal names none.
    if (std::memcmp(tail.constData() + 8, magic, 8) != 0)
        return true;
    const auto *p = reinterpret_cast<const unsigned char *>(tail.constData());
    // The name's length, big-endian in the tail's first 4 bytes; zero, longer than the bytes
    // before the tail, or over 65536 counts as naming none.
    const quint32 len = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
    if (len == 0 || qint64(len) > size - 16 || len > 65536)
        return true;
    if (!f.seek(size - 16 - len))
        return false;
    const QByteArray path = f.read(len);
    if (path.size() != qint64(len))
        return false;
    *name = QFileInfo(QString::fromUtf8(path)).fileName();
    return true;
}

}  // namespace

QStringList StaleSuperJournals(const QString &dir)
{
    const QDir folder(dir);
    // Without any super-journal in the folder, no journal is read at all.
    const QStringList supers = folder.entryList({QStringLiteral("*.db-mj*")}, QDir::Files | QDir::Hidden);
    if (supers.isEmpty())
        return {};
    QStringList named;
    const auto read = [&named](const QString &journal) {
        QString name;
        if (!namedSuperJournal(journal, &name))
            return false;
        if (!name.isEmpty())
            named << name;
        return true;
    };
    const QString suffix = QStringLiteral("-journal");
    for (const QString &journal : folder.entryList({QLatin1Char('*') + suffix}, QDir::Files | QDir::Hidden)) {
        // Beside a link's own name SQLite keeps no journal.
        if (QFileInfo(folder.filePath(journal.chopped(suffix.size()))).isSymLink())
            continue;
        // A journal that cannot be read empties the result: without knowing what it names, no
        // super-journal can be called stale.
        if (!read(folder.filePath(journal)))
            return {};
    }
    const QDir::Filters everything = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString &entry : folder.entryList(everything)) {
        // This loop covers the folder's links, since their journals lie beside the names they
        // resolve to, not beside the link.
        if (entry.endsWith(suffix) || !QFileInfo(folder.filePath(entry)).isSymLink())
            continue;
        // A name SQLite cannot resolve is one it opens no file by, nor a journal.
        const QString journal = JournalOf(folder.filePath(entry));
        if (journal.isEmpty())
            continue;
        // No entry at the journal's name is skipped; one that is not a regular file, or cannot be
        // read, empties the result as above.
        const host::FileAtName at = host::LookAt(journal, host::Links::Refuse);
        if (at.kind == host::FileAtName::Kind::None)
            continue;
        if (!at.IsRegularFile() || !read(journal))
            return {};
    }
    QStringList stale;
    // A super-journal no journal names is stale; it is returned by full path.
    for (const QString &s : supers)
        if (!named.contains(s))
            stale << folder.filePath(s);
    return stale;
}

}  // namespace db::sqlite
