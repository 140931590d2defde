#pragma once
// The database: the folder of the table files, the files made and checked,
// commits over several files in one transaction, and the reading of the
// tables' rows while nobody waits.
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/db/Field.h"

namespace db {

class TTable;

// The database connection: a folder that holds the table files.
//
// Rows are read while nobody waits: after a connection the program hands
// its tables over in the order they are needed, and the rows of each open
// table not read yet are read in slices of a few milliseconds whenever the
// program's event loop is about to wait for the user, never inside a handler
// (nor inside a dialog's own loop). A table operation that finds its rows
// not read, or half read, finishes the reading itself. A reading that fails
// in a slice leaves the table unread: the first operation that needs its
// rows reads it and throws the error where a handler's trap takes it.
class TDatabase : public QObject {
    Q_OBJECT
public:
    explicit TDatabase(QObject *parent = nullptr);

    // Folder of the table files; empty means the process's current folder.
    QString Directory() const { return directory_; }
    void SetDirectory(const QString &dir) { directory_ = dir; }
    QString FilePath(const QString &fileName) const;

    bool Connected() const { return connected_; }
    void Open();
    void Close();

    // Writes the pending changes of all the given tables in one transaction.
    // On failure nothing is written, every table keeps its pending changes and
    // EDatabaseError is thrown. A table file that has gone is not created anew,
    // a FIFO, folder, socket or device at its name is refused as it is, and
    // nothing is written when the folder is no longer the one the process
    // holds (host::IsHeldFolder).
    void CommitTogether(const QList<TTable *> &tables);
    // One unit of writes: runs them (edits, appends, posts on the tables) and
    // commits the tables together. When anything fails, an edit left open is
    // cancelled and every table's pending changes are dropped before the error
    // goes on, so nothing of the unit is stored now or by a later commit.
    void WriteTogether(const QList<TTable *> &tables, const std::function<void()> &writes);
    // Test seam: what the last commit that stored something cost, over every
    // table of it: the rows it looked at to find its changes, and the rows it
    // wrote (inserted or updated; deletions not counted).
    struct CommitRows {
        qint64 lookedAt = 0;
        qint64 written = 0;
    };
    CommitRows LastCommitRows() const { return lastCommit_; }

    // Creates an empty table file; refuses to replace an existing file.
    static void CreateTableFile(const QString &path, const TableDef &def);
    // Why the file cannot serve as the table (it is missing or no regular
    // file, it cannot be opened, or its columns differ from the definition);
    // empty when it can. Nothing is written to the file.
    static QString TableFileProblem(const QString &path, const TableDef &def);
    // Removes the super-journals of interrupted commits that no table's
    // journal names any more; returns the files removed. A super-journal that
    // a journal still names is kept: SQLite needs it to roll the commit back.
    QStringList RemoveStaleSuperJournals() const;

    // Reads the rows of these tables, in this order, in the idle moments of
    // the event loop (while idle reading is on) or slice by slice through
    // ReadSlice. Tables closed meanwhile are skipped; reopened, they are read again.
    void ReadWhileIdle(const QList<TTable *> &order);
    // Stops every reading under way (before files are replaced under the
    // tables); nothing more is read in the background until the next ReadWhileIdle.
    void StopReading();
    // One slice: at most maxRows rows of the first table of the order still
    // to read, or (maxRows 0) as many as a few milliseconds take. False when
    // nothing is left to read.
    bool ReadSlice(int maxRows = 0);
    // Something of the order is still to be read.
    bool ReadingLeft() const;
    // The program reads in its idle moments; tests and tools drive ReadSlice
    // themselves unless they turn it on.
    static void SetIdleReading(bool on);
    static bool IdleReading();

signals:
    // Every table of the order has been read (or failed, or was closed).
    void readingDone();

private:
    friend class TTable;
    TTable *NextToRead() const;
    void WatchIdleMoments(bool on);
    void IdleMoment();
    QList<QPointer<TTable>> readingOrder_;
    QMetaObject::Connection idle_;
    QString directory_;
    bool connected_ = false;
    // Raised by every disconnection: rows a table kept over its close serve
    // only within one connection.
    quint64 generation_ = 0;
    CommitRows lastCommit_;
};

// The name, the table file's at path or its journal's, where something stands
// that SQLite must not be handed: a FIFO, folder, socket or device at either
// (SQLite would open a FIFO and wait on it for good), or a link at the
// journal, which SQLite opens without following links, so that no commit of
// the table can be written. Links are taken as SQLite takes them: a link to a
// file at the table's name is that file, and the journal is the one SQLite
// keeps beside the file the links lead to (sqlite::JournalOf), named by that
// path; nothing beside a link's own name counts. Empty when neither holds
// such a thing. Only looked at, never opened. The table layer's checks and
// every message that names what kept a table file from SQLite ask this one
// look.
QString OtherThanAFileAt(const QString &path);

}  // namespace db
