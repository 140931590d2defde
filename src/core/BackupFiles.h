#pragma once
// Dated backup copies of the program's data files, kept in the start folder.
//
// The data files are exactly fourteen: the eleven table files and the three
// settings files. A copy is named by a date prefix (year, month and day without
// leading zeros), "_" and the data file's name; the copies of one prefix form
// one generation. Every command first writes complete, flushed and checked
// temporaries and only then renames them in, so a failure anywhere leaves the
// files it would have replaced exactly as they were.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace backup {

// The eleven table files, in the data module's order.
QStringList TableFileNames();
// The three settings files.
QStringList SettingsFileNames();
// All fourteen: the tables, then the settings files.
QStringList DataFileNames();

// "2026" "3" "5" -> "202635".
QString DatePrefix(const QDate &date);
// "最終版⇒ 2026年3月5日".
QString LastBackupText(const QDate &date);
// prefix + "_" + data file name.
QString CopyName(const QString &prefix, const QString &fileName);
// Splits a copy name into its prefix (digits only) and the data file's name.
// False for any name that is not the copy of one of the fourteen files.
bool ParseCopyName(const QString &name, QString *prefix = nullptr, QString *fileName = nullptr);

// The copies that carry one date prefix.
struct Generation {
    QString prefix;
    QStringList fileNames;  // the data files it holds a copy of, in the order of DataFileNames()

    QStringList CopyNames() const;
    // A restore needs all eleven tables; a table on its own would not fit the others.
    bool HasAllTables() const;
};

// What lies in the folder.
struct Listing {
    QStringList liveFiles;  // data files present, sorted without regard to case
    QStringList copies;     // dated copies present, sorted the same way
    QList<Generation> generations;  // in the order their first copy is listed

    // Restore and manual copy have something to work on.
    bool HasCopies() const { return !copies.isEmpty(); }
    // Copies of more than one date: a restore could not tell which set belongs together.
    bool SeveralGenerations() const { return generations.size() > 1; }
};

Listing List(const QString &dir);

enum class Status {
    Ok,
    NoLiveFiles,       // none of the fourteen data files is in the folder
    LiveFileMissing,   // backup: `file` is missing, so no complete generation can be made
    NoCopies,          // restore, manual copy: no dated copy in the folder
    SeveralGenerations,// restore, manual copy: copies of more than one date are present
    TableCopyMissing,  // restore: the generation lacks the copy of table `file`
    CopyDamaged,       // restore, manual copy: the copy `file` failed its check; nothing was changed
    WriteFailed,       // `file` could not be written, flushed, checked or put in place; nothing was changed
    PutBackFailed,     // a failure, and `file` could not be put back: `detail` names what lies where
    OldCopiesLeft,     // backup: the new generation is complete, but the older copy `file` could not be deleted
    TargetUnusable,    // manual copy: the folder does not exist, is not a folder, or is the start folder
};

struct Result {
    Status status = Status::Ok;
    QString file;    // the file the status speaks of
    QString detail;  // the system's or SQLite's own words, for the log

    bool ok() const { return status == Status::Ok; }
};

// Called with 0..100 as the work proceeds; 100 only when it succeeded.
using Progress = std::function<void(int percent)>;

// Writes a new generation of all fourteen files under the date's prefix. Copies
// of the same name are replaced; older generations are deleted once the new one
// is complete.
Result Backup(const QString &dir, const QDate &date, const Progress &progress = {});

// Brings the single generation back over the live files: all eleven tables
// together, and each settings file it holds a copy of. The copies stay. The
// caller must end the program afterwards without writing any table or settings
// file it holds in memory.
Result Restore(const QString &dir, const Progress &progress = {});

// Copies the single generation's files, under their copy names, into another
// folder; files of the same names there are replaced.
Result CopyOut(const QString &dir, const QString &targetDir, const Progress &progress = {});

}  // namespace backup
