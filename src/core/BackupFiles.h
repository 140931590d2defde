#pragma once
// Dated backup copies of the program's data files, kept in the start folder.
//
// The data files are exactly fourteen: the eleven table files and the three
// settings files. A copy is named by a date prefix (year, month and day without
// leading zeros), "_" and the data file's name; the copies of one prefix form
// one generation, and each generation ends with its record: the size and
// SHA-256 of every copy, in "<prefix>_kovsystem.sha256", put in place last.
//
// Every command first writes complete, flushed and checked temporaries
// ("<name>.tmp", each created anew). Then it writes down in a journal
// ("kovsystem.journal", in the folder it works in) which temporaries replace
// which files (and each replaced file's size and time, and which file it is),
// and only then moves them in, setting the replaced files aside ("<name>.old")
// until all are in place.
// A run killed anywhere leaves either no journal (and the files as they were,
// perhaps with temporaries) or a journal from which FinishInterrupted
// completes the moves, or undoes them when a temporary is no longer whole.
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
// prefix + "_kovsystem.sha256": the record of one generation.
QString RecordName(const QString &prefix);
// The file that names the moves of a command under way.
QString JournalName();
// Splits a copy name into its prefix (digits only) and the data file's name.
// False for any name that is not the copy of one of the fourteen files.
bool ParseCopyName(const QString &name, QString *prefix = nullptr, QString *fileName = nullptr);

// The copies that carry one date prefix.
struct Generation {
    QString prefix;
    QStringList fileNames;  // the data files it holds a copy of, in the order of DataFileNames()
    bool hasRecord = false; // made with its record (generations made before records were kept have none)

    QStringList CopyNames() const;
    // A restore needs all eleven tables; a table on its own would not fit the others.
    bool HasAllTables() const;
};

// What lies in the folder.
struct Listing {
    QStringList liveFiles;  // data files present, sorted without regard to case
    QStringList copies;     // dated copies present, sorted the same way
    QStringList records;    // records present (of any prefix); neither listed as copies nor counted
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
    LiveFileMissing,   // backup: `file` is missing (or no regular file), so no complete generation can be made
    NoCopies,          // restore, manual copy: no dated copy in the folder
    SeveralGenerations,// restore, manual copy: copies of more than one date are present
    TableCopyMissing,  // restore: the generation lacks the copy of table `file`
    CopyDamaged,       // restore, manual copy: the copy `file` (or the record, "kovsystem.sha256") failed its check; nothing was changed
    WriteFailed,       // `file` could not be written, flushed, checked or put in place; nothing was changed
    PutBackFailed,     // moves that could neither be completed nor undone; their journal stays for the next try
    OldCopiesLeft,     // backup: the new generation is complete, but the older copy `file` could not be deleted
    TargetUnusable,    // manual copy: the folder does not exist, is not a folder, or is the start folder
};

struct Result {
    Status status = Status::Ok;
    QString file;    // the file the status speaks of
    QString detail;  // the system's or SQLite's own words, for the log
    // Stopped by a FIFO, folder, socket or device where a data file or its
    // journal belongs, or a link where SQLite would not follow it: the detail
    // is "<path>: not a regular file"; by a link where the commands would
    // rename a file (they rename regular files only): "<path>: a symbolic
    // link; only regular files are renamed".
    bool notAFile = false;

    bool ok() const { return status == Status::Ok; }
};

// Called with 0..100 as the work proceeds; 100 only when it succeeded.
using Progress = std::function<void(int percent)>;

// The three commands below write into the folder by its path. A folder renamed
// while the program runs, and another put at its path, would take their
// writes: each of them first checks that the path still names the folder the
// program holds (host::IsHeldFolder), and refuses (WriteFailed) with nothing
// read or written when it does not. The backup tool asks the same before it
// reads the folder.
Result CheckHeldFolder(const QString &dir);

// Writes a new generation of all fourteen files and its record under the
// date's prefix. Copies of the same name are replaced; older generations are
// deleted once the new one is complete.
Result Backup(const QString &dir, const QDate &date, const Progress &progress = {});

// Brings the single generation back over the live files: all eleven tables
// together, and each settings file it holds a copy of. Every copy is checked
// first: against the generation's record, or, for a generation without one,
// each table by SQLite and each settings file by its format. The copies stay. The
// caller must end the program afterwards without writing any table or settings
// file it holds in memory.
Result Restore(const QString &dir, const Progress &progress = {});

// Copies the single generation's files and its record, under their names,
// into another folder; files of the same names there are replaced. The
// folder is held as a running program holds its start folder (one that
// another program holds is refused), and the start folder notes it in
// CopyTargetsName() until the copy's journal there is gone.
Result CopyOut(const QString &dir, const QString &targetDir, const Progress &progress = {});

// Restore and manual copy, before anything is asked or touched: the single
// generation's record can be read and every copy it lists is in the folder
// (CopyDamaged names the first that is not). Ok for a generation without a
// record, and where there is no single generation (the commands say so).
Result CheckRecordedCopies(const QString &dir);

// The start folder's note of the folders a manual copy was writing into.
QString CopyTargetsName();

// What a command killed part-way left in the folder: with a journal, its
// moves are completed (or undone, when a temporary is not the one written
// down, or gone without its target holding it), and the temporaries are
// removed. Nothing but the folder's own regular files is renamed: a link or
// anything else where the moves would act stops them (PutBackFailed), with
// nothing changed, and so does a set-aside name that an undoing would put
// back but that holds another file than the one set aside there (the very
// file, or, as a file system mounted again numbers its files anew, one of
// the folder's own with no other name and the size and time noted for it).
// Each command above does this first; the program does it
// at start, before anything reads a data file, and then finishes each folder
// a manual copy was writing into that it can reach and hold; the others stay
// noted (unfinishedTargets) for a later start or the next copy into them.
// Ok when nothing was left; PutBackFailed when the moves could not be
// finished either way; OldCopiesLeft when an older generation could not be
// removed.
Result FinishInterrupted(const QString &dir, QStringList *unfinishedTargets = nullptr);

// A test seam: called before each file operation of a command (each file
// written, renamed or removed, and each flush of the folder), with its number
// counted from 1 within the command. Returning false makes the operation fail
// as if the system had refused it.
using OperationHook = std::function<bool(int number)>;
void SetOperationHook(OperationHook hook);

}  // namespace backup
