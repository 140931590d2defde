// Dated backup copies of the fourteen data files: backup, restore and the
// manual copy, over real table files in temporary start folders.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <sqlite3.h>

#include "TestMain.h"
#include "core/BackupFiles.h"
#include "TestSupport.h"
#include "core/UnitDataModule.h"
#include "core/Tables.h"
#include "core/MainState.h"
#include "core/FolderLock.h"
#include "core/StartRecovery.h"
#include "platform/ui/Calendar.h"

using backup::Status;

Q_DECLARE_METATYPE(backup::Status)

namespace {

// DatePrefix writes the year, month and day without zero padding, so 2026-03-05 gives "202635".
const QDate kDay(2026, 3, 5);      // prefix "202635"
const QDate kDayBefore(2026, 3, 4);  // prefix "202634"
// This must equal DatePrefix(kDay): the copies a backup on kDay writes are looked up under it.
const QString kPrefix = QStringLiteral("202635");

// This puts a directory at a name, so that writing or renaming a file there fails. A QVERIFY
// failing here records the failure but returns only from this helper.
void mkdir(const QString &dir, const QString &name) { QVERIFY(QDir(dir).mkdir(name)); }

// The bytes are written in place at the offset, with no truncation, so the rest of the file stays
// as it was.
void overwrite(const QString &path, qint64 offset, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(offset));
    QCOMPARE(f.write(bytes), bytes.size());
}

QString integrity(const QString &path)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    QString answer;
    if (sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        answer = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    else
        answer = QString::fromUtf8(sqlite3_errmsg(h));
    // st stays null when prepare fails, and finalizing a null statement does nothing. The handle
    // is closed even when opening failed.
    sqlite3_finalize(st);
    sqlite3_close(h);
    return answer;
}

// A start folder with the eleven tables made by the table layer and the three
// settings files.
class DataFolder {
public:
    DataFolder()
    {
        // The data module's database is pointed at the start folder before any table is touched.
        // The settings files get tag "1".
        dm_.Database1->SetDirectory(app_.StartDir());
        WriteSettings("1");
    }

    QString Dir() const { return app_.StartDir(); }
    QString Path(const QString &name) const { return app_.FilePath(name); }
    void WriteFile(const QString &name, const QByteArray &content) { app_.WriteFile(name, content); }

    // Each settings file holds "<its own name>,<tag>,". Writing tag "2" after a backup makes the
    // live settings differ from their copies.
    void WriteSettings(const QByteArray &tag)
    {
        for (const QString &name : backup::SettingsFileNames())
            app_.WriteFile(name, name.toLatin1() + "," + tag + ",");
    }

    void AddEmployee(const QString &id)
    {
        RegisterEmployeeRows(&dm_, id);
        // Files may be replaced under the tables; the next use reads them anew.
        for (db::TTable *t : dm_.OpenOrder())
            t->Close();
    }

    // Enough history rows that an unfinished change spills pages into the file.
    void AddHistory(int first, int count)
    {
        // Each row is a running number, a fixed ID and a year. The rows are added through the seed
        // helper straight into the history table's file.
        QList<QStringList> rows;
        for (int n = first; n < first + count; ++n)
            rows << QStringList{QString::number(n), QStringLiteral("A000001"), QStringLiteral("2026")};
        seed::FolderTables(Dir()).AddRows(QStringLiteral("vuvadovudor20b"), rows);
    }

    void CrashHistoryCommit()
    {
        // Each row's 管理ID is lengthened by 200 characters, and the commit is cut off partway. This
        // leaves a hot journal beside vuvadovudor20b.db.
        CrashMidCommit(Path(QStringLiteral("vuvadovudor20b.db")),
                       QStringLiteral("UPDATE vuvadovudor20b SET 管理ID = 管理ID || '%1'").arg(QString(200, QLatin1Char('x'))));
    }

    // The map's keys are the bare file names: the copies under a prefix compare equal to the live
    // files they were taken from.
    QMap<QString, QString> Content(const QString &prefix = QString()) const { return DataFilesContent(Dir(), prefix); }

    // Copies of one generation under another prefix, as an earlier run could have left them.
    void CopyGeneration(const QString &from, const QString &to)
    {
        for (const QString &name : backup::DataFileNames())
            QVERIFY(QFile::copy(Path(backup::CopyName(from, name)), Path(backup::CopyName(to, name))));
    }

private:
    TestApp app_;
    TDataModule1 dm_;
};

struct ProgressLog {
    QList<int> values;
    // The callback keeps a pointer to this log, which must outlive every use of it.
    backup::Progress Callback()
    {
        return [this](int p) { values << p; };
    }
    // Rising allows equal steps, since is_sorted only rejects a fall. Finished needs the last
    // value to be 100.
    bool Rising() const { return std::is_sorted(values.cbegin(), values.cend()); }
    bool Finished() const { return !values.isEmpty() && values.last() == 100; }
};

// The record's lines as the copies in the folder are now: "<sha256> <size> <name>".
QByteArray recordOf(const QString &dir, const QString &prefix)
{
    // The lines follow the order of DataFileNames, with the hash in lowercase hex. If any copy
    // cannot be opened, the whole result is empty.
    QByteArray out;
    for (const QString &name : backup::DataFileNames()) {
        QFile f(QDir(dir).filePath(backup::CopyName(prefix, name)));
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        const QByteArray bytes = f.readAll();
        out += QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + ' ' + QByteArray::number(bytes.size())
               + ' ' + backup::CopyName(prefix, name).toUtf8() + '\n';
    }
    return out;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Changes one character of a value stored in the employee master's row, so
// that SQLite still finds the file sound.
void changeStoredValue(const QString &path)
{
    QByteArray bytes = readAll(path);
    const QByteArray value = QStringLiteral("値A000001").toUtf8();
    // This finds the first UTF-8 occurrence of the value.
    const qsizetype at = bytes.indexOf(value);
    QVERIFY(at >= 0);
    // Its last byte becomes '7' (A000001 becomes A000007). The length and page structure stay the
    // same, so only the record's hash can show the change.
    bytes[at + value.size() - 1] = '7';
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
    f.close();
    QCOMPARE(integrity(path), QStringLiteral("ok"));
}

QStringList copiesOf(const QString &prefix)
{
    // The copy names are sorted without regard to case, the order List's copies are compared in.
    QStringList names;
    for (const QString &name : backup::DataFileNames())
        names << backup::CopyName(prefix, name);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

}  // namespace

class TestBackupFiles : public QObject {
    Q_OBJECT
private slots:
    void dataFiles();
    void datePrefix_data();
    void datePrefix();
    void copyNames_data();
    void copyNames();

    void backupWrites_data();
    void backupWrites();
    void backupFailing_data();
    void backupFailing();
    void backupRefusesWhatIsNoFileAtAJournal_data();
    void backupRefusesWhatIsNoFileAtAJournal();
    void backupRefused();

    void restoreBringsBack_data();
    void restoreBringsBack();
    void restoreRefused_data();
    void restoreRefused();
    void restoreInTheProgram();

    void copyOut_data();
    void copyOut();

    void failedMoveIsUndone_data();
    void failedMoveIsUndone();
    void leftoversWithoutJournal();
    void startRefusesWhatItCannotFinish_data();
    void startRefusesWhatItCannotFinish();
};

void TestBackupFiles::dataFiles()
{
    const QStringList names = backup::DataFileNames();
    QCOMPARE(names.size(), 14);
    // Turning the names into a set checks that all fourteen are different.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 14);
    for (const QString &name : {QStringLiteral("vuvadovudor20.db"), QStringLiteral("vuvadovudor20b.db"),
                                QStringLiteral("kovsystemdb01.db"), QStringLiteral("kovsystemini3.db"),
                                QStringLiteral("kovsystem01.kov"), QStringLiteral("kovsystem03.kov")})
        QVERIFY2(names.contains(name), qPrintable(name));
}

void TestBackupFiles::datePrefix_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("text");
    QTest::newRow("5 March") << QDate(2026, 3, 5) << "202635" << "最終版⇒ 2026年3月5日";
    // Month and day are not padded. 12 January and 2 November therefore both give "2026112", as
    // the next two rows show.
    QTest::newRow("12 November") << QDate(2026, 11, 12) << "20261112" << "最終版⇒ 2026年11月12日";
    QTest::newRow("12 January") << QDate(2026, 1, 12) << "2026112" << "最終版⇒ 2026年1月12日";
    QTest::newRow("2 November, same prefix") << QDate(2026, 11, 2) << "2026112" << "最終版⇒ 2026年11月2日";
    QTest::newRow("31 December") << QDate(2030, 12, 31) << "20301231" << "最終版⇒ 2030年12月31日";
}

void TestBackupFiles::datePrefix()
{
    QFETCH(QDate, date);
    QFETCH(QString, prefix);
    QFETCH(QString, text);
    QCOMPARE(backup::DatePrefix(date), prefix);
    QCOMPARE(backup::LastBackupText(date), text);
    // A copy's name is the prefix, "_", and the live file's name.
    QCOMPARE(backup::CopyName(backup::DatePrefix(date), QStringLiteral("kovsystem01.kov")), prefix + "_kovsystem01.kov");
}

void TestBackupFiles::copyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");  // empty: not a copy
    QTest::addColumn<QString>("file");
    QTest::newRow("table") << "202635_kovsystemdb01.db" << "202635" << "kovsystemdb01.db";
    QTest::newRow("summaries") << "202635_vuvadovudor20.db" << "202635" << "vuvadovudor20.db";
    QTest::newRow("history") << "2026112_vuvadovudor20b.db" << "2026112" << "vuvadovudor20b.db";
    QTest::newRow("settings") << "202635_kovsystem03.kov" << "202635" << "kovsystem03.kov";
    QTest::newRow("journal") << "202635_kovsystemdb01.db-journal" << "" << "";
    QTest::newRow("temporary") << "202635_kovsystemdb01.db.tmp" << "" << "";
    QTest::newRow("set aside") << "202635_kovsystem01.kov.old" << "" << "";
    // A name is a copy only when it is a prefix of digits, "_", and one of the data file names in
    // the same case. Any suffix after it, a missing prefix or an unknown name makes it none.
    QTest::newRow("no prefix") << "_kovsystem01.kov" << "" << "";
    QTest::newRow("letters in prefix") << "2026a5_kovsystem01.kov" << "" << "";
    QTest::newRow("unknown file") << "202635_kovsystem04.kov" << "" << "";
    QTest::newRow("other case") << "202635_KOVSYSTEMDB01.DB" << "" << "";
    QTest::newRow("live file") << "kovsystemdb01.db" << "" << "";
    QTest::newRow("record") << "202635_kovsystem.sha256" << "" << "";
    QTest::newRow("journal of moves") << "kovsystem.journal" << "" << "";
}

void TestBackupFiles::copyNames()
{
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    QFETCH(QString, file);
    QString gotPrefix, gotFile;
    // On refusal, both outputs are left empty.
    QCOMPARE(backup::ParseCopyName(name, &gotPrefix, &gotFile), !prefix.isEmpty());
    QCOMPARE(gotPrefix, prefix);
    QCOMPARE(gotFile, file);
}

// Earlier copies in the folder before the backup on kDay.
enum class Before { Nothing, SameDay, DayBefore, TwoGenerations, ThirteenFiles, HotJournal };

void TestBackupFiles::backupWrites_data()
{
    QTest::addColumn<Before>("before");
    QTest::newRow("first backup") << Before::Nothing;
    QTest::newRow("second backup on the same day") << Before::SameDay;
    QTest::newRow("older generation deleted") << Before::DayBefore;
    QTest::newRow("two older generations deleted") << Before::TwoGenerations;
    QTest::newRow("incomplete older generation deleted") << Before::ThirteenFiles;
    QTest::newRow("hot journal beside a live table") << Before::HotJournal;
}

void TestBackupFiles::backupWrites()
{
    QFETCH(Before, before);
    DataFolder f;
    f.AddEmployee(QStringLiteral("A000001"));
    // This sets up the earlier copies that the backup on kDay meets.
    switch (before) {
    case Before::Nothing:
        break;
    case Before::SameDay:
        QVERIFY(backup::Backup(f.Dir(), kDay).ok());
        break;
    case Before::DayBefore:
    case Before::ThirteenFiles:
        QVERIFY(backup::Backup(f.Dir(), kDayBefore).ok());
        if (before == Before::ThirteenFiles)
            QVERIFY(QFile::remove(f.Path(QStringLiteral("202634_vuvadovudor20.db"))));
        break;
    case Before::TwoGenerations:
        QVERIFY(backup::Backup(f.Dir(), kDayBefore).ok());
        // The extra generation under "2026214" has no record.
        f.CopyGeneration(QStringLiteral("202634"), QStringLiteral("2026214"));
        break;
    case Before::HotJournal:
        f.AddHistory(100000, 3000);
        break;
    }
    f.AddEmployee(QStringLiteral("A000002"));
    f.WriteSettings("2");
    // The live content is taken before the crash. Copies that equal it show that the unfinished
    // change was not carried into them.
    const QMap<QString, QString> live = f.Content();
    if (before == Before::HotJournal)
        f.CrashHistoryCommit();

    ProgressLog progress;
    const backup::Result result = backup::Backup(f.Dir(), kDay, progress.Callback());
    QCOMPARE(result.status, Status::Ok);
    QVERIFY(progress.Rising());
    QVERIFY(progress.Finished());

    // Only the kDay generation remains. A same-day one was replaced, and each older or incomplete
    // one was deleted.
    const backup::Listing listing = backup::List(f.Dir());
    QCOMPARE(listing.copies, copiesOf(kPrefix));
    QCOMPARE(listing.generations.size(), 1);
    QCOMPARE(listing.generations.first().fileNames, backup::DataFileNames());
    QCOMPARE(listing.liveFiles.size(), 14);
    QCOMPARE(f.Content(kPrefix), live);
    for (const QString &table : backup::TableFileNames())
        QCOMPARE(integrity(f.Path(backup::CopyName(kPrefix, table))), QStringLiteral("ok"));
    // The generation's record: size and SHA-256 of each of the fourteen copies; no other record is left.
    QCOMPARE(listing.records, QStringList{backup::RecordName(kPrefix)});
    QVERIFY(listing.generations.first().hasRecord);
    QCOMPARE(readAll(f.Path(backup::RecordName(kPrefix))), recordOf(f.Dir(), kPrefix));
    VerifyNoLeftovers(f.Dir());
    QVERIFY(!QFile::exists(f.Path(backup::JournalName())));
    // The folder holds 14 live files, 14 copies and the record, 29 entries. So even the hot
    // journal of that case is gone.
    QCOMPARE(QDir(f.Dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 29);
}

// A directory where the backup needs a file holds for any user, root included.
enum class Block { TemporaryName, CopyName, SameDaySetAside, DamagedLiveTable };

void TestBackupFiles::backupFailing_data()
{
    QTest::addColumn<Block>("block");
    QTest::addColumn<QString>("file");
    QTest::newRow("temporary name in the way") << Block::TemporaryName << "kovsystemdb23.db";
    QTest::newRow("copy name in the way, after twelve are in place") << Block::CopyName << "kovsystem02.kov";
    QTest::newRow("same-day copy cannot be set aside") << Block::SameDaySetAside << "kovsystem03.kov";
    QTest::newRow("live table damaged") << Block::DamagedLiveTable << "kovsystemdb25.db";
}

void TestBackupFiles::backupFailing()
{
    QFETCH(Block, block);
    QFETCH(QString, file);
    DataFolder f;
    f.AddEmployee(QStringLiteral("A000001"));
    // Only the set-aside case has a same-day generation to move out of the way. The others start
    // from the day-before generation.
    QVERIFY(backup::Backup(f.Dir(), block == Block::SameDaySetAside ? kDay : kDayBefore).ok());
    f.AddEmployee(QStringLiteral("A000002"));
    f.WriteSettings("2");
    switch (block) {
    case Block::TemporaryName:
        // A directory at the copy's ".tmp" name keeps that copy from being written.
        mkdir(f.Dir(), backup::CopyName(kPrefix, file) + ".tmp");
        break;
    case Block::CopyName:
        // A directory at the copy's own name makes the final rename of this file fail.
        mkdir(f.Dir(), backup::CopyName(kPrefix, file));
        break;
    case Block::SameDaySetAside:
        // A directory at the ".old" name keeps the same-day copy from being set aside.
        mkdir(f.Dir(), backup::CopyName(kPrefix, file) + ".old");
        break;
    case Block::DamagedLiveTable:
        // Two hundred 'Z' bytes over the start of the file replace the SQLite header, so the table
        // cannot be read.
        overwrite(f.Path(file), 0, QByteArray(200, 'Z'));
        break;
    }
    const Snapshot before = FolderSnapshot(f.Dir());

    ProgressLog progress;
    const backup::Result result = backup::Backup(f.Dir(), kDay, progress.Callback());
    QCOMPARE(result.status, Status::WriteFailed);
    QCOMPARE(result.file, file);
    QVERIFY(!result.detail.isEmpty());
    QVERIFY(!progress.Finished());
    // The failed backup leaves the folder exactly as it was, the earlier generation included, and
    // progress never reaches 100.
    QCOMPARE(FolderSnapshot(f.Dir()), before);
}

// SQLite reads a table's journal before it copies the table: a FIFO there
// fails the backup as a file in the way does, rather than holding it for
// good, and so does a link, which SQLite does not open.
void TestBackupFiles::backupRefusesWhatIsNoFileAtAJournal_data()
{
    QTest::addColumn<QString>("put");
    QTest::newRow("a FIFO") << "FIFO";
    QTest::newRow("a link to a file") << "link to a file";
}
void TestBackupFiles::backupRefusesWhatIsNoFileAtAJournal()
{
    QFETCH(QString, put);
    DataFolder f;
    f.AddEmployee(QStringLiteral("A000001"));
    const QString journal = f.Path(QStringLiteral("kovsystemdb25.db-journal"));
    // The link's target lies outside the start folder.
    QTemporaryDir elsewhere;
    if (put == QLatin1String("FIFO")) {
        QVERIFY(PutOtherThanAFile(journal, QStringLiteral("FIFO")));
    } else {
        const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("journal"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(target, journal));
    }
    const Snapshot before = FolderSnapshot(f.Dir());

    QString said;
    // The backup runs in a child process limited to kHangWatchdogMs. A backup stuck opening the
    // FIFO then fails this check instead of stopping the test run. The child reports status, file,
    // detail and the notAFile mark as one string.
    QVERIFY2(RunInChildWithin(
                 kHangWatchdogMs,
                 [&] {
                     const backup::Result r = backup::Backup(f.Dir(), kDay);
                     return QStringLiteral("%1 %2 %3 (%4)")
                         .arg(int(r.status))
                         .arg(r.file, r.detail, r.notAFile ? QStringLiteral("no file") : QString());
                 },
                 &said),
             "the backup did not end");
    // The detail is the journal's full path, then ": not a regular file".
    QCOMPARE(said, QStringLiteral("%1 kovsystemdb25.db %2: not a regular file (no file)")
                       .arg(int(Status::WriteFailed))
                       .arg(journal));
    QCOMPARE(FolderSnapshot(f.Dir()), before);
}

void TestBackupFiles::backupRefused()
{
    DataFolder f;
    // With one live settings file gone, the backup names it, gives no detail, and writes nothing.
    QVERIFY(QFile::remove(f.Path(QStringLiteral("kovsystem02.kov"))));
    const Snapshot before = FolderSnapshot(f.Dir());
    const backup::Result missing = backup::Backup(f.Dir(), kDay);
    QCOMPARE(missing.status, Status::LiveFileMissing);
    QCOMPARE(missing.file, QStringLiteral("kovsystem02.kov"));
    QVERIFY(missing.detail.isEmpty() && !missing.notAFile);
    QCOMPARE(FolderSnapshot(f.Dir()), before);

    QTemporaryDir empty;
    // A folder with none of the live files gives NoLiveFiles and stays empty.
    QCOMPARE(backup::Backup(empty.path(), kDay).status, Status::NoLiveFiles);
    QCOMPARE(QDir(empty.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// What lies beside the live files when the restore starts.
enum class Restoring { AllFourteen, SettingsCopyMissing, HotJournal, WithoutRecord };

void TestBackupFiles::restoreBringsBack_data()
{
    QTest::addColumn<Restoring>("situation");
    QTest::newRow("all fourteen copies") << Restoring::AllFourteen;
    // Only a generation without a record may lack a copy (one with a record is refused).
    QTest::newRow("no record: a settings copy missing") << Restoring::SettingsCopyMissing;
    QTest::newRow("hot journal beside a live table") << Restoring::HotJournal;
    QTest::newRow("generation made before records were kept") << Restoring::WithoutRecord;
}

void TestBackupFiles::restoreBringsBack()
{
    QFETCH(Restoring, situation);
    DataFolder f;
    f.AddEmployee(QStringLiteral("A000001"));
    // Ten history rows are backed up. The 3000 added later are enough for the crashed commit to
    // reach the file.
    f.AddHistory(100000, 10);
    QVERIFY(backup::Backup(f.Dir(), kDay).ok());
    // The restore must bring back exactly the live content at backup time.
    QMap<QString, QString> expected = f.Content();

    f.AddEmployee(QStringLiteral("A000002"));
    f.AddHistory(200000, 3000);
    f.WriteSettings("2");
    const QString kept = QStringLiteral("kovsystem02.kov");
    if (situation == Restoring::SettingsCopyMissing) {
        QVERIFY(QFile::remove(f.Path(backup::CopyName(kPrefix, kept))));
        // No copy of this file is left, so it is expected to keep its live tag "2" content.
        expected[kept] = f.Content().value(kept);
    }
    if (situation == Restoring::HotJournal)
        f.CrashHistoryCommit();
    // A generation without a record is checked without hashes. That is the only way a restore may
    // go ahead with a copy missing.
    if (situation == Restoring::WithoutRecord || situation == Restoring::SettingsCopyMissing)
        QVERIFY(QFile::remove(f.Path(backup::RecordName(kPrefix))));
    // The copies and this generation's record are compared before and after. They must come
    // through the restore unchanged, so the restore does not move or use up its copies.
    auto copies = [&] {
        Snapshot s = FolderSnapshot(f.Dir());
        for (const QString &name : s.keys())
            if (!backup::ParseCopyName(name) && name != backup::RecordName(kPrefix))
                s.remove(name);
        return s;
    };
    const Snapshot copiesBefore = copies();

    ProgressLog progress;
    const backup::Result result = backup::Restore(f.Dir(), progress.Callback());
    QCOMPARE(result.status, Status::Ok);
    QVERIFY(progress.Rising());
    QVERIFY(progress.Finished());
    VerifyNoLeftovers(f.Dir());
    QCOMPARE(f.Content(), expected);
    // The tables must be sound after the restore, even where a live table had a hot journal beside
    // it.
    for (const QString &table : backup::TableFileNames())
        QCOMPARE(integrity(f.Path(table)), QStringLiteral("ok"));
    QCOMPARE(copies(), copiesBefore);
}

// What is wrong with the copies when the restore is asked for.
enum class Fault {
    NoCopies,
    TwoGenerations,
    GarbageCopy,
    DamagedPage,
    OtherTableInCopy,
    TableCopyMissing,
    SettingsCopyMissing,
    UnrecordedTableCopyMissing,
    TemporaryInTheWay,
    ValueChanged,
    SettingsChanged,
    RecordDamaged,
    UnrecordedDamagedPage,
    UnrecordedSettingsCutShort,
    UnrecordedSettingsOverwritten,
    LiveSetAsideInTheWay,
    LinkAtTable,
};

void TestBackupFiles::restoreRefused_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("file");
    QTest::newRow("no copies") << Fault::NoCopies << Status::NoCopies << "";
    // A second generation next to the first is refused before any file is chosen, so no file is
    // named.
    QTest::newRow("two generations") << Fault::TwoGenerations << Status::SeveralGenerations << "";
    QTest::newRow("copy is no database") << Fault::GarbageCopy << Status::CopyDamaged << "vuvadovudor20b.db";
    QTest::newRow("copy with a damaged page") << Fault::DamagedPage << Status::CopyDamaged << "kovsystemdb01.db";
    QTest::newRow("copy holds another table") << Fault::OtherTableInCopy << Status::CopyDamaged << "kovsystemdb21.db";
    // A copy its record lists is damaged when it is gone, a table's or a settings file's alike.
    QTest::newRow("summaries copy missing") << Fault::TableCopyMissing << Status::CopyDamaged << "vuvadovudor20.db";
    QTest::newRow("work period copy missing") << Fault::SettingsCopyMissing << Status::CopyDamaged << "kovsystem02.kov";
    // Without a record, a missing table copy gives TableCopyMissing rather than CopyDamaged.
    QTest::newRow("no record: summaries copy missing") << Fault::UnrecordedTableCopyMissing << Status::TableCopyMissing
                                                       << "vuvadovudor20.db";
    // The blocking directory stands at the live file's temporary name, not at a copy's.
    QTest::newRow("last settings file blocked") << Fault::TemporaryInTheWay << Status::WriteFailed << "kovsystem03.kov";
    QTest::newRow("a stored value changed, file still sound") << Fault::ValueChanged << Status::CopyDamaged
                                                              << "kovsystemdb01.db";
    QTest::newRow("settings copy changed") << Fault::SettingsChanged << Status::CopyDamaged << "kovsystem02.kov";
    QTest::newRow("record damaged") << Fault::RecordDamaged << Status::CopyDamaged << "kovsystem.sha256";
    QTest::newRow("no record: damaged page") << Fault::UnrecordedDamagedPage << Status::CopyDamaged << "kovsystemdb23.db";
    QTest::newRow("no record: settings copy cut short") << Fault::UnrecordedSettingsCutShort << Status::CopyDamaged
                                                        << "kovsystem01.kov";
    QTest::newRow("no record: settings copy overwritten") << Fault::UnrecordedSettingsOverwritten << Status::CopyDamaged
                                                          << "kovsystem03.kov";
    QTest::newRow("a live file set aside by an older run") << Fault::LiveSetAsideInTheWay << Status::WriteFailed
                                                           << "kovsystemdb22.db";
    // The restore renames regular files only: it says that a link stopped it.
    QTest::newRow("a link to a copy of the table at its name") << Fault::LinkAtTable << Status::WriteFailed
                                                               << "kovsystemdb22.db";
}

void TestBackupFiles::restoreRefused()
{
    QFETCH(Fault, fault);
    QFETCH(Status, status);
    QFETCH(QString, file);
    DataFolder f;
    QTemporaryDir elsewhere;
    f.AddEmployee(QStringLiteral("A000001"));
    if (fault != Fault::NoCopies)
        QVERIFY(backup::Backup(f.Dir(), kDay).ok());
    f.AddEmployee(QStringLiteral("A000002"));
    f.WriteSettings("2");
    // For rows with an empty file name this path is not used.
    const QString copy = f.Path(backup::CopyName(kPrefix, file));
    switch (fault) {
    case Fault::NoCopies:
        break;
    case Fault::TwoGenerations:
        // The second generation, "202634", has no record of its own.
        f.CopyGeneration(kPrefix, QStringLiteral("202634"));
        break;
    case Fault::GarbageCopy:
        // Text repeated over the start of the file leaves no SQLite header.
        overwrite(copy, 0, QByteArray("this is no database").repeated(20));
        break;
    case Fault::DamagedPage:
        // The second page is the table's own; a page type SQLite does not know.
        overwrite(copy, 4096, QByteArray(16, '\xee'));
        break;
    case Fault::OtherTableInCopy:
        QVERIFY(QFile::remove(copy));
        // A sound database of the wrong table sits under this copy's name.
        QVERIFY(QFile::copy(f.Path(backup::CopyName(kPrefix, QStringLiteral("kovsystemdb22.db"))), copy));
        break;
    case Fault::TableCopyMissing:
    case Fault::SettingsCopyMissing:
        QVERIFY(QFile::remove(copy));
        break;
    case Fault::UnrecordedTableCopyMissing:
        QVERIFY(QFile::remove(copy));
        QVERIFY(QFile::remove(f.Path(backup::RecordName(kPrefix))));
        break;
    case Fault::TemporaryInTheWay:
        // This directory stands at the live settings file's ".tmp" name in the start folder.
        mkdir(f.Dir(), file + ".tmp");
        break;
    case Fault::ValueChanged:
        changeStoredValue(copy);
        break;
    case Fault::SettingsChanged:
        // The settings copy gets tag "3", so its bytes no longer match the record.
        f.WriteFile(backup::CopyName(kPrefix, file), "kovsystem02.kov,3,");
        break;
    case Fault::RecordDamaged:
        // The record is replaced by 100 bytes, which no longer list the copies as they are.
        f.WriteFile(backup::RecordName(kPrefix), readAll(copy).left(100));
        break;
    case Fault::UnrecordedDamagedPage:
    case Fault::UnrecordedSettingsCutShort:
    case Fault::UnrecordedSettingsOverwritten:
        QVERIFY(QFile::remove(f.Path(backup::RecordName(kPrefix))));
        if (fault == Fault::UnrecordedDamagedPage)
            overwrite(copy, 4096, QByteArray(16, '\xee'));
        else if (fault == Fault::UnrecordedSettingsCutShort)
            f.WriteFile(backup::CopyName(kPrefix, file), "kovsystem01.ko");
        else
            overwrite(copy, 0, QByteArray(8, '\0'));
        break;
    case Fault::LiveSetAsideInTheWay:
        // Without a journal, it may be all that is left of a table: never removed, never replaced.
        f.WriteFile(file + ".old", "older");
        break;
    case Fault::LinkAtTable: {
        // The live table is moved outside the folder, and a symbolic link to it is left at its
        // name.
        const QString away = QDir(elsewhere.path()).filePath(file);
        QVERIFY(QFile::copy(f.Path(file), away));
        QVERIFY(QFile::remove(f.Path(file)));
        QVERIFY(QFile::link(away, f.Path(file)));
        break;
    }
    }
    const Snapshot before = FolderSnapshot(f.Dir());

    ProgressLog progress;
    const backup::Result result = backup::Restore(f.Dir(), progress.Callback());
    QCOMPARE(result.status, status);
    QCOMPARE(result.file, file);
    if (fault == Fault::LinkAtTable) {
        QVERIFY(result.notAFile);
        QCOMPARE(result.detail, f.Path(file) + QStringLiteral(": a symbolic link; only regular files are renamed"));
    }
    QVERIFY(!progress.Finished());
    // Every refusal leaves the folder as it was, and progress never reaches 100.
    QCOMPARE(FolderSnapshot(f.Dir()), before);
}

// Back up, add an employee, restore, start again: the employee is gone, and
// registering the next one meets no leftover of him.
void TestBackupFiles::restoreInTheProgram()
{
    TestApp app;
    app.Start();
    app.Connect();
    QCOMPARE(MainState->DbConnected, 1);
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000001"));
    // This reads the rows of each defined table straight from its file, not through the running
    // program.
    auto content = [&] {
        QMap<QString, QList<QStringList>> c;
        for (const db::TableDef &def : tables::Definitions())
            c.insert(def.name, FileRows(app.FilePath(def.fileName), def.name, true));
        return c;
    };
    const auto atBackup = content();
    const QByteArray departments = app.ReadFile(QStringLiteral("kovsystem01.kov"));
    // The backup is dated by the program's own calendar.
    QVERIFY(backup::Backup(app.StartDir(), MainState->CCalendar1->Date()).ok());

    RegisterEmployeeRows(DataModule1, QStringLiteral("A000002"));
    app.WriteFile(QStringLiteral("kovsystem01.kov"), "営業,");
    // After the backup, the summaries table holds two employees, and the departments file holds
    // other text.
    QCOMPARE(FileRowCount(app.FilePath(QStringLiteral("vuvadovudor20.db")), QStringLiteral("vuvadovudor20")), 2);
    // The program is stopped before the restore replaces the files under it.
    app.Stop();

    QCOMPARE(backup::Restore(app.StartDir()).status, Status::Ok);
    QCOMPARE(content(), atBackup);
    QCOMPARE(app.ReadFile(QStringLiteral("kovsystem01.kov")), departments);

    app.Start();
    app.Connect();
    QCOMPARE(MainState->DbConnected, 1);
    QCOMPARE(DataModule1->kovsystemdb01->UnfilteredRecordCount(), 1);
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000002"));
    // Two rows, not three: the earlier A000002 left nothing behind that the second registration
    // meets.
    QCOMPARE(FileRowCount(app.FilePath(QStringLiteral("vuvadovudor20.db")), QStringLiteral("vuvadovudor20")), 2);
}

enum class Target {
    Empty,
    SameNamesThere,
    NameInTheWay,
    StartFolder,
    Missing,
    NoCopies,
    DamagedCopy,
    RecordedCopyMissing,
    WithoutRecord,
    HeldByAProgram
};

void TestBackupFiles::copyOut_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Status>("status");
    QTest::newRow("empty folder") << Target::Empty << Status::Ok;
    QTest::newRow("older files of the same names replaced") << Target::SameNamesThere << Status::Ok;
    QTest::newRow("a folder in the way of a name") << Target::NameInTheWay << Status::WriteFailed;
    QTest::newRow("the start folder itself") << Target::StartFolder << Status::TargetUnusable;
    QTest::newRow("missing folder") << Target::Missing << Status::TargetUnusable;
    QTest::newRow("no copies") << Target::NoCopies << Status::NoCopies;
    QTest::newRow("a copy differs from the record") << Target::DamagedCopy << Status::CopyDamaged;
    QTest::newRow("a copy the record lists is gone") << Target::RecordedCopyMissing << Status::CopyDamaged;
    QTest::newRow("the data folder of a running program") << Target::HeldByAProgram << Status::TargetUnusable;
    QTest::newRow("generation made before records were kept") << Target::WithoutRecord << Status::Ok;
}

void TestBackupFiles::copyOut()
{
    QFETCH(Target, target);
    QFETCH(Status, status);
    DataFolder f;
    f.AddEmployee(QStringLiteral("A000001"));
    if (target != Target::NoCopies)
        QVERIFY(backup::Backup(f.Dir(), kDay).ok());
    QTemporaryDir elsewhere;
    // The target is a fresh empty folder unless a case below changes it.
    QString to = elsewhere.path();
    switch (target) {
    case Target::SameNamesThere:
        // Every copy name in the target first holds a settings file's bytes. The copy-out must
        // replace them.
        for (const QString &name : copiesOf(kPrefix))
            QVERIFY(QFile::copy(f.Path(QStringLiteral("kovsystem02.kov")), QDir(to).filePath(name)));
        break;
    case Target::NameInTheWay:
        QVERIFY(QFile::copy(f.Path(QStringLiteral("kovsystem02.kov")), QDir(to).filePath(backup::CopyName(kPrefix, "kovsystemdb01.db"))));
        // One name holds an older file and another a directory. The copy-out fails, and the older
        // file is left in place as well.
        mkdir(to, backup::CopyName(kPrefix, QStringLiteral("kovsystemdb24.db")));
        break;
    case Target::StartFolder:
        to = f.Dir();
        break;
    case Target::Missing:
        // This is a subfolder that does not exist.
        to = QDir(to).filePath(QStringLiteral("gone"));
        break;
    case Target::DamagedCopy:
        // A settings copy with tag "9" no longer matches the record.
        f.WriteFile(backup::CopyName(kPrefix, QStringLiteral("kovsystem03.kov")), "kovsystem03.kov,9,");
        break;
    case Target::RecordedCopyMissing:
        QVERIFY(QFile::remove(f.Path(backup::CopyName(kPrefix, QStringLiteral("kovsystemdb24.db")))));
        break;
    case Target::WithoutRecord:
        QVERIFY(QFile::remove(f.Path(backup::RecordName(kPrefix))));
        break;
    default:
        break;
    }
    core::TFolderLock running;
    if (target == Target::HeldByAProgram)
        QCOMPARE(running.Take(to), core::TFolderLock::Outcome::Held);
    const Snapshot startBefore = FolderSnapshot(f.Dir());
    const Snapshot targetBefore = FolderSnapshot(to);

    // The empty progress callback means no progress is reported.
    const backup::Result result = backup::CopyOut(f.Dir(), to, {});
    QCOMPARE(result.status, status);
    if (target == Target::RecordedCopyMissing)
        QCOMPARE(result.file, QStringLiteral("kovsystemdb24.db"));
    // The start folder never changes, whatever the outcome.
    QCOMPARE(FolderSnapshot(f.Dir()), startBefore);
    if (status != Status::Ok) {
        QCOMPARE(FolderSnapshot(to), targetBefore);
        return;
    }
    // The record goes along with the copies.
    QStringList names = copiesOf(kPrefix);
    if (target != Target::WithoutRecord)
        names << backup::RecordName(kPrefix);
    Snapshot expected;
    for (const QString &name : names)
        expected.insert(name, startBefore.value(name));
    // The target then holds the fourteen copies and, where there is one, the record, byte for byte
    // as in the start folder, and nothing else.
    QCOMPARE(FolderSnapshot(to), expected);
}

enum class Refused { OneMove, MoveAndItsUndo };

void TestBackupFiles::failedMoveIsUndone_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<Refused>("refused");
    QTest::newRow("restore: undone") << true << Refused::OneMove;
    QTest::newRow("same-day backup: undone") << false << Refused::OneMove;
    QTest::newRow("restore, undoing refused too: the next start completes it") << true << Refused::MoveAndItsUndo;
}

// The system refuses a rename once half of the files are set aside: the
// files set aside go back. When undoing is refused as well, the journal stays,
// and the next start finishes the restore from it.
void TestBackupFiles::failedMoveIsUndone()
{
    QFETCH(bool, restore);
    QFETCH(Refused, refused);
    DataFolder f;
    f.AddEmployee(QStringLiteral("A000001"));
    QVERIFY(backup::Backup(f.Dir(), kDay).ok());
    const QMap<QString, QString> atBackup = f.Content();
    f.AddEmployee(QStringLiteral("A000002"));
    f.WriteSettings("2");
    const Snapshot before = FolderSnapshot(f.Dir());

    int failedAt = 0;
    // The hook gets each file operation's number and refuses it by returning false. The operation
    // under way once seven ".old" files exist is refused. With MoveAndItsUndo the next one (its
    // undo) is refused too, and every later one is allowed.
    backup::SetOperationHook([&](int number) {
        if (failedAt == 0 && FilesIn(f.Dir(), QStringLiteral("*.old")).size() == 7)
            failedAt = number;
        return failedAt == 0 || number > failedAt + (refused == Refused::MoveAndItsUndo ? 1 : 0);
    });
    const backup::Result result = restore ? backup::Restore(f.Dir()) : backup::Backup(f.Dir(), kDay);
    // The hook is cleared, so FinishInterrupted below runs with nothing refused.
    backup::SetOperationHook({});
    // If seven files were never set aside, the hook never refused anything, and the test would
    // prove nothing.
    QVERIFY(failedAt > 0);
    if (refused == Refused::OneMove) {
        QCOMPARE(result.status, Status::WriteFailed);
        QVERIFY(result.detail.contains(QStringLiteral("operation refused")));
        // The undo puts back every file set aside, so the second employee and the tag "2" settings
        // are live again.
        QCOMPARE(FolderSnapshot(f.Dir()), before);
        return;
    }
    QCOMPARE(result.status, Status::PutBackFailed);
    QVERIFY(QFile::exists(f.Path(backup::JournalName())));
    // With the journal kept, FinishInterrupted completes the restore forward to the backed-up
    // content, then removes the journal.
    QCOMPARE(backup::FinishInterrupted(f.Dir()).status, Status::Ok);
    QCOMPARE(f.Content(), atBackup);
    QVERIFY(!QFile::exists(f.Path(backup::JournalName())));
    VerifyNoLeftovers(f.Dir());
}

// With no journal, what a killed run left is only spare: temporaries and
// set-aside copies go. A live file set aside is kept (it may be all there is
// of it), and so is anything that is not the program's.
void TestBackupFiles::leftoversWithoutJournal()
{
    DataFolder f;
    QVERIFY(backup::Backup(f.Dir(), kDay).ok());
    const Snapshot clean = FolderSnapshot(f.Dir());
    // These are temporaries and set-aside files of the program's own names. With no journal, all
    // of them are removed.
    const QStringList spare{QStringLiteral("kovsystemdb01.db.tmp"), QStringLiteral("kovsystem02.kov.tmp"),
                            QStringLiteral("202635_kovsystemdb21.db.tmp"), QStringLiteral("202634_kovsystem03.kov.tmp"),
                            QStringLiteral("202635_kovsystem.sha256.tmp"), QStringLiteral("kovsystem.journal.tmp"),
                            QStringLiteral("202635_kovsystemdb22.db.old"), QStringLiteral("202635_kovsystem.sha256.old"),
                            // SQLite's journal of a copy being written, with and without its copy
                            QStringLiteral("202635_kovsystemdb21.db.tmp-journal"),
                            QStringLiteral("202635_kovsystemdb25.db.tmp-journal"),
                            QStringLiteral("dienvo.copytarget.tmp")};
    // A set-aside live table and its journal are kept, and so are names that are not the
    // program's, such as kovsystemdb99.db.tmp.
    const QStringList kept{QStringLiteral("kovsystemdb23.db.old"), QStringLiteral("kovsystemdb23.db-journal.old"),
                           QStringLiteral("notes.tmp"), QStringLiteral("kovsystemdb99.db.tmp")};
    for (const QString &name : spare + kept)
        f.WriteFile(name, "left");
    // A directory at a temporary's name is kept. The snapshot lists it with a trailing "/".
    mkdir(f.Dir(), QStringLiteral("202635_kovsystemdb24.db.tmp"));
    // A link of a leftover's name goes as a name; what it points to stays.
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("outside"));
    QVERIFY(QFile::copy(f.Path(QStringLiteral("kovsystem02.kov")), outside));
    // A symbolic link at a temporary copy's name is removed as a name. Its target outside is left
    // as it is.
    QVERIFY(QFile::link(outside, f.Path(QStringLiteral("202635_kovsystemdb23.db.tmp"))));

    // FinishInterrupted with no journal only clears the spare files and reports Ok.
    QCOMPARE(backup::FinishInterrupted(f.Dir()).status, Status::Ok);
    QVERIFY(QFile::exists(outside));
    Snapshot expected = clean;
    for (const QString &name : kept)
        expected.insert(name, "left");
    expected.insert(QStringLiteral("202635_kovsystemdb24.db.tmp/"), QByteArray());
    QCOMPARE(FolderSnapshot(f.Dir()), expected);
}

enum class Journal { Damaged, NotAFile, SetAsideGone };

void TestBackupFiles::startRefusesWhatItCannotFinish_data()
{
    QTest::addColumn<Journal>("journal");
    QTest::addColumn<QString>("named");
    QTest::newRow("journal with a changed byte") << Journal::Damaged << backup::JournalName();
    QTest::newRow("journal is a folder") << Journal::NotAFile << backup::JournalName();
    // Neither way: a temporary is no longer whole, and what a replaced table
    // held was removed.
    QTest::newRow("a set-aside table gone, undoing needed") << Journal::SetAsideGone << "kovsystemdb01.db.old";
}

// A journal the start cannot read: the program says so and ends before any
// window is made, touching nothing.
void TestBackupFiles::startRefusesWhatItCannotFinish()
{
    QFETCH(Journal, journal);
    QFETCH(QString, named);
    TestApp app;
    app.Start();
    app.Connect();
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000001"));
    // The program is stopped before the backup, so the backup sees files no running program holds.
    app.Stop();
    QVERIFY(backup::Backup(app.StartDir(), kDay).ok());
    // A restore stopped with its journal written, half of the files moved.
    int failedAt = 0;
    // From the seventh set-aside on, every operation is refused, the undo included. The restore
    // ends with PutBackFailed and its journal kept.
    backup::SetOperationHook([&](int number) {
        if (failedAt == 0 && FilesIn(app.StartDir(), QStringLiteral("*.old")).size() == 7)
            failedAt = number;
        return failedAt == 0;
    });
    QCOMPARE(backup::Restore(app.StartDir()).status, Status::PutBackFailed);
    backup::SetOperationHook({});
    const QString path = app.FilePath(backup::JournalName());
    if (journal == Journal::Damaged) {
        QByteArray bytes = app.ReadFile(backup::JournalName());
        // The character five after the start of "move 1" is the '1' itself, so the journal then
        // reads "move 0".
        bytes[bytes.indexOf("move 1") + 5] = '0';
        app.WriteFile(backup::JournalName(), bytes);
    } else if (journal == Journal::NotAFile) {
        QVERIFY(QFile::remove(path));
        // A folder now stands at the journal's name.
        QVERIFY(QDir().mkdir(path));
    } else {
        const QString temp = FilesIn(app.StartDir(), QStringLiteral("*.tmp")).first();
        // One temporary gets an extra byte and kovsystemdb01.db.old is removed. The restore can
        // then be neither finished nor undone.
        app.WriteFile(temp, app.ReadFile(temp) + "x");
        QVERIFY(QFile::remove(app.FilePath(QStringLiteral("kovsystemdb01.db.old"))));
    }
    const Snapshot before = FolderSnapshot(app.StartDir());

    int code = 0;
    try {
        // The start ends by throwing ProcessExit. Its code is the exit status the program gives.
        app.Start();
    } catch (const ProcessExit &e) {
        code = e.code;
    }
    QCOMPARE(code, 1);
    QCOMPARE(app.ShownTexts().size(), 1);
    QVERIFY(app.ShownTexts().first().startsWith(
        core::InterruptedFileWorkMessage(QString()).section(QStringLiteral("\r\n"), 0, 0)));
    QVERIFY(app.ShownTexts().first().contains(named));
    // No main state exists, because the start ended before making it.
    QVERIFY(!MainState);
    QCOMPARE(FolderSnapshot(app.StartDir()), before);
}

TEST_MAIN(TestBackupFiles)
#include "tst_backup_files.moc"
