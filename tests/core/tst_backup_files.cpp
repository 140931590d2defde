// Dated backup copies of the fourteen data files: backup, restore and the
// manual copy, over real table files in temporary start folders.
#include <QDir>
#include <QFile>
#include <QtTest>

#include <sqlite3.h>

#include "core/BackupFiles.h"
#include "TestSupport.h"
#include "core/UnitDataModule.h"
#include "core/Tables.h"
#include "core/MainState.h"
#include "platform/ui/Calendar.h"

using backup::Status;

Q_DECLARE_METATYPE(backup::Status)

namespace {

const QDate kDay(2026, 3, 5);      // prefix "202635"
const QDate kDayBefore(2026, 3, 4);  // prefix "202634"
const QString kPrefix = QStringLiteral("202635");

void mkdir(const QString &dir, const QString &name) { QVERIFY(QDir(dir).mkdir(name)); }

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
    sqlite3_finalize(st);
    sqlite3_close(h);
    return answer;
}

// A start folder with the eleven tables made by the table layer and the three
// settings files.
class Folder {
public:
    Folder()
    {
        dm_.Database1->SetDirectory(app_.StartDir());
        WriteSettings("1");
    }

    QString Dir() const { return app_.StartDir(); }
    QString Path(const QString &name) const { return app_.FilePath(name); }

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
        QList<QStringList> rows;
        for (int n = first; n < first + count; ++n)
            rows << QStringList{QString::number(n), QStringLiteral("A000001"), QStringLiteral("2026")};
        seed::Folder(Dir()).AddRows(QStringLiteral("vuvadovudor20b"), rows);
    }

    void CrashHistoryCommit()
    {
        CrashMidCommit(Path(QStringLiteral("vuvadovudor20b.db")),
                       QStringLiteral("UPDATE vuvadovudor20b SET 管理ID = 管理ID || '%1'").arg(QString(200, QLatin1Char('x'))));
    }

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
    backup::Progress Callback()
    {
        return [this](int p) { values << p; };
    }
    bool Rising() const { return std::is_sorted(values.cbegin(), values.cend()); }
    bool Finished() const { return !values.isEmpty() && values.last() == 100; }
};

QStringList copiesOf(const QString &prefix)
{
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
    void backupRefused();

    void restoreBringsBack_data();
    void restoreBringsBack();
    void restoreRefused_data();
    void restoreRefused();
    void restoreInTheProgram();

    void copyOut_data();
    void copyOut();
};

void TestBackupFiles::dataFiles()
{
    const QStringList names = backup::DataFileNames();
    QCOMPARE(names.size(), 14);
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
    QTest::newRow("no prefix") << "_kovsystem01.kov" << "" << "";
    QTest::newRow("letters in prefix") << "2026a5_kovsystem01.kov" << "" << "";
    QTest::newRow("unknown file") << "202635_kovsystem04.kov" << "" << "";
    QTest::newRow("other case") << "202635_KOVSYSTEMDB01.DB" << "" << "";
    QTest::newRow("live file") << "kovsystemdb01.db" << "" << "";
}

void TestBackupFiles::copyNames()
{
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    QFETCH(QString, file);
    QString gotPrefix, gotFile;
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
    Folder f;
    f.AddEmployee(QStringLiteral("A000001"));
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
        f.CopyGeneration(QStringLiteral("202634"), QStringLiteral("2026214"));
        break;
    case Before::HotJournal:
        f.AddHistory(100000, 3000);
        break;
    }
    f.AddEmployee(QStringLiteral("A000002"));
    f.WriteSettings("2");
    const QMap<QString, QString> live = f.Content();
    if (before == Before::HotJournal)
        f.CrashHistoryCommit();

    ProgressLog progress;
    const backup::Result result = backup::Backup(f.Dir(), kDay, progress.Callback());
    QCOMPARE(result.status, Status::Ok);
    QVERIFY(progress.Rising());
    QVERIFY(progress.Finished());

    const backup::Listing listing = backup::List(f.Dir());
    QCOMPARE(listing.copies, copiesOf(kPrefix));
    QCOMPARE(listing.generations.size(), 1);
    QCOMPARE(listing.generations.first().fileNames, backup::DataFileNames());
    QCOMPARE(listing.liveFiles.size(), 14);
    QCOMPARE(f.Content(kPrefix), live);
    for (const QString &table : backup::TableFileNames())
        QCOMPARE(integrity(f.Path(backup::CopyName(kPrefix, table))), QStringLiteral("ok"));
    VerifyNoLeftovers(f.Dir());
    QCOMPARE(QDir(f.Dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 28);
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
    Folder f;
    f.AddEmployee(QStringLiteral("A000001"));
    QVERIFY(backup::Backup(f.Dir(), block == Block::SameDaySetAside ? kDay : kDayBefore).ok());
    f.AddEmployee(QStringLiteral("A000002"));
    f.WriteSettings("2");
    switch (block) {
    case Block::TemporaryName:
        mkdir(f.Dir(), backup::CopyName(kPrefix, file) + ".tmp");
        break;
    case Block::CopyName:
        mkdir(f.Dir(), backup::CopyName(kPrefix, file));
        break;
    case Block::SameDaySetAside:
        mkdir(f.Dir(), backup::CopyName(kPrefix, file) + ".old");
        break;
    case Block::DamagedLiveTable:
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
    QCOMPARE(FolderSnapshot(f.Dir()), before);
}

void TestBackupFiles::backupRefused()
{
    Folder f;
    QVERIFY(QFile::remove(f.Path(QStringLiteral("kovsystem02.kov"))));
    const Snapshot before = FolderSnapshot(f.Dir());
    const backup::Result missing = backup::Backup(f.Dir(), kDay);
    QCOMPARE(missing.status, Status::LiveFileMissing);
    QCOMPARE(missing.file, QStringLiteral("kovsystem02.kov"));
    QCOMPARE(FolderSnapshot(f.Dir()), before);

    QTemporaryDir empty;
    QCOMPARE(backup::Backup(empty.path(), kDay).status, Status::NoLiveFiles);
    QCOMPARE(QDir(empty.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// What lies beside the live files when the restore starts.
enum class Restoring { AllFourteen, SettingsCopyMissing, HotJournal };

void TestBackupFiles::restoreBringsBack_data()
{
    QTest::addColumn<Restoring>("situation");
    QTest::newRow("all fourteen copies") << Restoring::AllFourteen;
    QTest::newRow("a settings copy missing") << Restoring::SettingsCopyMissing;
    QTest::newRow("hot journal beside a live table") << Restoring::HotJournal;
}

void TestBackupFiles::restoreBringsBack()
{
    QFETCH(Restoring, situation);
    Folder f;
    f.AddEmployee(QStringLiteral("A000001"));
    f.AddHistory(100000, 10);
    QVERIFY(backup::Backup(f.Dir(), kDay).ok());
    QMap<QString, QString> expected = f.Content();

    f.AddEmployee(QStringLiteral("A000002"));
    f.AddHistory(200000, 3000);
    f.WriteSettings("2");
    const QString kept = QStringLiteral("kovsystem02.kov");
    if (situation == Restoring::SettingsCopyMissing) {
        QVERIFY(QFile::remove(f.Path(backup::CopyName(kPrefix, kept))));
        expected[kept] = f.Content().value(kept);
    }
    if (situation == Restoring::HotJournal)
        f.CrashHistoryCommit();
    auto copies = [&] {
        Snapshot s = FolderSnapshot(f.Dir());
        for (const QString &name : s.keys())
            if (!backup::ParseCopyName(name))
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
    for (const QString &table : backup::TableFileNames())
        QCOMPARE(integrity(f.Path(table)), QStringLiteral("ok"));
    QCOMPARE(copies(), copiesBefore);
}

// What is wrong with the copies when the restore is asked for.
enum class Fault { NoCopies, TwoGenerations, GarbageCopy, DamagedPage, OtherTableInCopy, TableCopyMissing, TemporaryInTheWay };

void TestBackupFiles::restoreRefused_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("file");
    QTest::newRow("no copies") << Fault::NoCopies << Status::NoCopies << "";
    QTest::newRow("two generations") << Fault::TwoGenerations << Status::SeveralGenerations << "";
    QTest::newRow("copy is no database") << Fault::GarbageCopy << Status::CopyDamaged << "vuvadovudor20b.db";
    QTest::newRow("copy with a damaged page") << Fault::DamagedPage << Status::CopyDamaged << "kovsystemdb01.db";
    QTest::newRow("copy holds another table") << Fault::OtherTableInCopy << Status::CopyDamaged << "kovsystemdb21.db";
    QTest::newRow("summaries copy missing") << Fault::TableCopyMissing << Status::TableCopyMissing << "vuvadovudor20.db";
    QTest::newRow("last settings file blocked") << Fault::TemporaryInTheWay << Status::WriteFailed << "kovsystem03.kov";
}

void TestBackupFiles::restoreRefused()
{
    QFETCH(Fault, fault);
    QFETCH(Status, status);
    QFETCH(QString, file);
    Folder f;
    f.AddEmployee(QStringLiteral("A000001"));
    if (fault != Fault::NoCopies)
        QVERIFY(backup::Backup(f.Dir(), kDay).ok());
    f.AddEmployee(QStringLiteral("A000002"));
    f.WriteSettings("2");
    const QString copy = f.Path(backup::CopyName(kPrefix, file));
    switch (fault) {
    case Fault::NoCopies:
        break;
    case Fault::TwoGenerations:
        f.CopyGeneration(kPrefix, QStringLiteral("202634"));
        break;
    case Fault::GarbageCopy:
        overwrite(copy, 0, QByteArray("this is no database").repeated(20));
        break;
    case Fault::DamagedPage:
        // The second page is the table's own; a page type SQLite does not know.
        overwrite(copy, 4096, QByteArray(16, '\xee'));
        break;
    case Fault::OtherTableInCopy:
        QVERIFY(QFile::remove(copy));
        QVERIFY(QFile::copy(f.Path(backup::CopyName(kPrefix, QStringLiteral("kovsystemdb22.db"))), copy));
        break;
    case Fault::TableCopyMissing:
        QVERIFY(QFile::remove(copy));
        break;
    case Fault::TemporaryInTheWay:
        mkdir(f.Dir(), file + ".tmp");
        break;
    }
    const Snapshot before = FolderSnapshot(f.Dir());

    ProgressLog progress;
    const backup::Result result = backup::Restore(f.Dir(), progress.Callback());
    QCOMPARE(result.status, status);
    QCOMPARE(result.file, file);
    QVERIFY(!progress.Finished());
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
    auto content = [&] {
        QMap<QString, QList<QStringList>> c;
        for (const db::TableDef &def : tables::Definitions())
            c.insert(def.name, FileRows(app.FilePath(def.fileName), def.name, true));
        return c;
    };
    const auto atBackup = content();
    const QByteArray departments = app.ReadFile(QStringLiteral("kovsystem01.kov"));
    QVERIFY(backup::Backup(app.StartDir(), MainState->CCalendar1->Date()).ok());

    RegisterEmployeeRows(DataModule1, QStringLiteral("A000002"));
    app.WriteFile(QStringLiteral("kovsystem01.kov"), "営業,");
    QCOMPARE(FileRowCount(app.FilePath(QStringLiteral("vuvadovudor20.db")), QStringLiteral("vuvadovudor20")), 2);
    app.Stop();

    QCOMPARE(backup::Restore(app.StartDir()).status, Status::Ok);
    QCOMPARE(content(), atBackup);
    QCOMPARE(app.ReadFile(QStringLiteral("kovsystem01.kov")), departments);

    app.Start();
    app.Connect();
    QCOMPARE(MainState->DbConnected, 1);
    QCOMPARE(DataModule1->kovsystemdb01->UnfilteredRecordCount(), 1);
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000002"));
    QCOMPARE(FileRowCount(app.FilePath(QStringLiteral("vuvadovudor20.db")), QStringLiteral("vuvadovudor20")), 2);
}

enum class Target { Empty, SameNamesThere, NameInTheWay, StartFolder, Missing, NoCopies };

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
}

void TestBackupFiles::copyOut()
{
    QFETCH(Target, target);
    QFETCH(Status, status);
    Folder f;
    f.AddEmployee(QStringLiteral("A000001"));
    if (target != Target::NoCopies)
        QVERIFY(backup::Backup(f.Dir(), kDay).ok());
    QTemporaryDir elsewhere;
    QString to = elsewhere.path();
    switch (target) {
    case Target::SameNamesThere:
        for (const QString &name : copiesOf(kPrefix))
            QVERIFY(QFile::copy(f.Path(QStringLiteral("kovsystem02.kov")), QDir(to).filePath(name)));
        break;
    case Target::NameInTheWay:
        QVERIFY(QFile::copy(f.Path(QStringLiteral("kovsystem02.kov")), QDir(to).filePath(backup::CopyName(kPrefix, "kovsystemdb01.db"))));
        mkdir(to, backup::CopyName(kPrefix, QStringLiteral("kovsystemdb24.db")));
        break;
    case Target::StartFolder:
        to = f.Dir();
        break;
    case Target::Missing:
        to = QDir(to).filePath(QStringLiteral("gone"));
        break;
    default:
        break;
    }
    const Snapshot startBefore = FolderSnapshot(f.Dir());
    const Snapshot targetBefore = FolderSnapshot(to);

    const backup::Result result = backup::CopyOut(f.Dir(), to, {});
    QCOMPARE(result.status, status);
    QCOMPARE(FolderSnapshot(f.Dir()), startBefore);
    if (status != Status::Ok) {
        QCOMPARE(FolderSnapshot(to), targetBefore);
        return;
    }
    Snapshot expected;
    for (const QString &name : copiesOf(kPrefix))
        expected.insert(name, startBefore.value(name));
    QCOMPARE(FolderSnapshot(to), expected);
}

QTEST_MAIN(TestBackupFiles)
#include "tst_backup_files.moc"
