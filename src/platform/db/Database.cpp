#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

#include "platform/db/SqliteFile.h"
#include "platform/db/Table.h"
#include "platform/db/TableFiles.h"
#include "platform/host/HeldFolder.h"
#include "platform/host/RegularFile.h"

namespace db {

using namespace files;

namespace {

// Binds a stored field as the file keeps it (dates as ISO text).
void bindCell(sqlite::Statement &st, int index, const TRowStore &store, int slot, int f)
{
    if (store.IsNull(slot, f)) {
        st.BindNull(index);
        return;
    }
    switch (store.Kind(f)) {
    case CellKind::Text: {
        const QByteArrayView b = store.Texts().Bytes(store.TextId(slot, f));
        st.BindText(index, b.data(), b.size());
        break;
    }
    case CellKind::Integer:
        st.BindInt64(index, store.Int(slot, f));
        break;
    case CellKind::Real:
        st.BindDouble(index, store.Real(slot, f));
        break;
    case CellKind::Day: {
        const QByteArray iso = QDate::fromJulianDay(store.Day(slot, f)).toString(Qt::ISODate).toUtf8();
        st.BindText(index, iso.constData(), iso.size());
        break;
    }
    }
}

}  // namespace

TDatabase::TDatabase(QObject *parent) : QObject(parent) {}

QString TDatabase::FilePath(const QString &fileName) const
{
    const QString dir = directory_.isEmpty() ? QDir::currentPath() : directory_;
    return QDir(dir).filePath(fileName);
}

void TDatabase::Open()
{
    const QString dir = directory_.isEmpty() ? QDir::currentPath() : directory_;
    if (!QFileInfo(dir).isDir())
        throw EDatabaseError(QStringLiteral("Database folder not found: %1").arg(dir));
    connected_ = true;
}

void TDatabase::Close()
{
    StopReading();
    connected_ = false;
    ++generation_;
}

void TDatabase::CreateTableFile(const QString &path, const TableDef &def)
{
    // Made only where nothing is: a link that leads nowhere names a file
    // meant to be elsewhere, and nothing is made through it, so that a
    // failure below removes only what was made here.
    const host::FileAtName at = host::LookAt(path, host::Links::Follow);
    if (at.IsRegularFile())
        throw EDatabaseError(QStringLiteral("File exists: %1").arg(path));
    if (at.kind != host::FileAtName::Kind::None)
        throw EDatabaseError(QStringLiteral("%1: %2").arg(path, at.reason));
    QStringList cols;
    for (const FieldDef &f : def.fields) {
        QString col = quoteIdent(f.name) + QLatin1Char(' ') + FieldTypeSql(f.type);
        if (f.name == def.keyField)
            col += QStringLiteral(" NOT NULL UNIQUE");
        cols << col;
    }
    try {
        sqlite::File file(path, true);
        if (!file.IsOpen())
            throw EDatabaseError(QStringLiteral("Cannot create %1: %2").arg(path, file.Error()));
        file.Exec(QStringLiteral("PRAGMA journal_mode=DELETE"), QStringLiteral("Cannot set journal mode"));
        file.Exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdent(def.name), cols.join(QStringLiteral(", "))),
                  QStringLiteral("Cannot create table %1").arg(def.name));
    } catch (const EDatabaseError &) {
        QFile::remove(path);
        throw;
    }
}

QString TDatabase::TableFileProblem(const QString &path, const TableDef &def)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("no file %1").arg(path);
    if (const QString reason = otherThanAFile(path); !reason.isEmpty())
        return reason;
    FileState now;
    const FileFacts *known = knownFacts(path, &now);
    if (known && known->table == shapeOf(def))
        return QString();
    try {
        sqlite::File file(path);
        if (!file.IsOpen())
            return QStringLiteral("cannot open %1: %2").arg(path, file.Error());
        const QString problem = sqlite::ColumnProblem(file, def);
        // Counted while the file is open: a table whose rows are not read
        // yet answers a count from this.
        if (problem.isEmpty() && !now.header.isEmpty())
            learn(path, now, shapeOf(def), countRows(file, def));
        return problem;
    } catch (const EDatabaseError &e) {
        return e.message();
    }
}

QStringList TDatabase::RemoveStaleSuperJournals() const
{
    QStringList removed;
    for (const QString &path : sqlite::StaleSuperJournals(directory_.isEmpty() ? QDir::currentPath() : directory_))
        if (QFile::remove(path))
            removed << path;
    return removed;
}

void TDatabase::CommitTogether(const QList<TTable *> &tablesIn)
{
    QList<TTable *> tables;
    for (TTable *t : tablesIn) {
        if (!t || tables.contains(t))
            continue;
        if (!t->Active())
            throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset: %1").arg(t->TableName()));
        if (t->state_ == TTable::State::Edit || t->state_ == TTable::State::Insert)
            t->Post();
        if (t->UpdatesPending())
            tables << t;
    }
    if (tables.isEmpty())
        return;
    // The files are written by path: a folder renamed while the program runs,
    // and another put at its path, would take this commit.
    const QString folder = directory_.isEmpty() ? QDir::currentPath() : directory_;
    if (!host::IsHeldFolder(folder))
        throw EDatabaseError(host::NotHeldReason(folder));
    // SQLite would open a FIFO at a table's name and wait on its first read
    // for good: anything but a file is refused as a file that has gone is.
    for (int i = 0; i < tables.size(); ++i) {
        const QString what = i == 0 ? QStringLiteral("Cannot open %1") : QStringLiteral("Cannot attach %1");
        refuseOtherThanAFile(FilePath(tables[i]->def_.fileName), what.arg(tables[i]->def_.fileName));
    }
    QList<bool> mirrored;
    for (TTable *t : tables)
        mirrored << (t->stamp_.valid && t->CurrentStamp() == t->stamp_);

    // Each table's changed rows, found without walking the others.
    QList<std::vector<int>> changed;
    CommitRows cost;
    for (TTable *t : tables) {
        changed << t->ChangedInWalkOrder();
        cost.lookedAt += qint64(changed.last().size());
    }

    QHash<TTable *, QHash<int, qint64>> newRowids;
    {
        // The first file is opened and the others attached without creating
        // any of them: a table file that has gone makes the commit fail.
        sqlite::File file(FilePath(tables.first()->def_.fileName));
        if (!file.IsOpen())
            throw EDatabaseError(QStringLiteral("Cannot open %1: %2").arg(tables.first()->def_.fileName, file.Error()));
        QStringList schemas;
        schemas << QStringLiteral("main");
        for (int i = 1; i < tables.size(); ++i) {
            const QString schema = QStringLiteral("t%1").arg(i);
            sqlite::Statement attach(file, QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(schema),
                                     QStringLiteral("Cannot attach %1").arg(tables[i]->def_.fileName));
            attach.Bind(1, sqlite::File::AttachName(FilePath(tables[i]->def_.fileName)));
            attach.Step();
            schemas << schema;
        }
        file.Exec(QStringLiteral("BEGIN"), QStringLiteral("Cannot start transaction"));
        try {
            for (int i = 0; i < tables.size(); ++i) {
                TTable *t = tables[i];
                const QString target = schemas[i] + QLatin1Char('.') + quoteIdent(t->def_.name);
                if (!t->deletedRowids_.isEmpty()) {
                    sqlite::Statement del(file, QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(target),
                                          QStringLiteral("Delete failed in %1").arg(t->def_.name));
                    for (qint64 rowid : t->deletedRowids_) {
                        del.Bind(1, rowid);
                        del.Step();
                        del.Reset();
                    }
                }
                QStringList names, marks, sets;
                for (int f = 0; f < t->def_.fields.size(); ++f) {
                    names << quoteIdent(t->def_.fields[f].name);
                    marks << QStringLiteral("?%1").arg(f + 1);
                    sets << quoteIdent(t->def_.fields[f].name) + QStringLiteral(" = ?%1").arg(f + 1);
                }
                const int n = int(t->def_.fields.size());
                const TRowStore &store = t->rows_.store;
                std::unique_ptr<sqlite::Statement> insert, update;
                for (int slot : changed[i]) {
                    ++cost.written;
                    const qint64 rowid = store.Rowid(slot);
                    std::unique_ptr<sqlite::Statement> &st = rowid == 0 ? insert : update;
                    if (!st) {
                        const QString sql = rowid == 0
                            ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(target, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                            : QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3").arg(target, sets.join(QLatin1Char(','))).arg(n + 1);
                        st = std::make_unique<sqlite::Statement>(file, sql, QStringLiteral("Write failed in %1").arg(t->def_.name));
                    }
                    for (int f = 0; f < n; ++f)
                        bindCell(*st, f + 1, store, slot, f);
                    if (rowid != 0)
                        st->BindInt64(n + 1, rowid);
                    st->Step();
                    st->Reset();
                    if (rowid == 0)
                        newRowids[t].insert(slot, sqlite3_last_insert_rowid(file.Handle()));
                }
            }
            file.Exec(QStringLiteral("COMMIT"), QStringLiteral("Commit failed"));
        } catch (...) {
            if (!sqlite3_get_autocommit(file.Handle()))
                sqlite3_exec(file.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    lastCommit_ = cost;
    for (int i = 0; i < tables.size(); ++i)
        tables[i]->AcceptCommitted(newRowids.value(tables[i]), mirrored[i]);
}

void TDatabase::WriteTogether(const QList<TTable *> &tables, const std::function<void()> &writes)
{
    try {
        writes();
        CommitTogether(tables);
    } catch (...) {
        for (TTable *t : tables) {
            if (!t || !t->Active())
                continue;
            try {
                t->CancelUpdates();
            } catch (const EDatabaseError &) {
                // The file cannot be read back: the caller's failure path
                // closes the table, which drops the changes as well.
            }
        }
        throw;
    }
}

QString OtherThanAFileAt(const QString &path)
{
    // SQLite opens the file the name's links lead to, as it resolves them,
    // and keeps its journal beside that file; it reads the journal too, to
    // undo a commit cut short, and writes it for the next commit, opening it
    // without following a link, so that a link there fails every commit.
    // Nothing beside a link's own name is SQLite's. A name SQLite cannot
    // resolve it does not open: that is left to SQLite, which says why.
    const QString file = sqlite::FullName(path);
    if (file.isEmpty())
        return QString();
    if (host::LookAt(file, host::Links::Refuse).NotAFile())
        return path;
    const QString journal = file + QStringLiteral("-journal");
    if (host::LookAt(journal, host::Links::Refuse).NotAFile())
        return journal;
    return QString();
}

}  // namespace db
