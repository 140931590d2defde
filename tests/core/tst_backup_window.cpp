// The data file backup tool as the user drives it: its buttons, the texts it
// shows, what it leaves in the start folder, and the end of the program after
// every command.
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/BackupFiles.h"
#include "core/UnitBackUp.h"
#include "core/UnitDataModule.h"
#include "core/MainState.h"
#include "platform/ui/Calendar.h"
#include "core/UnitPasswd.h"
#include "master/UnitSection.h"
#include "master/UnitSetDay.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/StringGrid.h"

namespace {

// The fixed calendar day each Program starts on; backups made without a date carry it, so their
// copies get kPrefix.
const QDate kDay(2026, 3, 5);
// The copy prefix for kDay is the year, month and day run together without padding, so 5 March
// 2026 gives "202635" and 4 March gives "202634". The expected texts such as
// 202635_kovsystemdb01.db show the prefix, an underscore and the live file name.
const QString kPrefix = QStringLiteral("202635");

// These texts are compared whole against what the dialogs recorded, so any change to the program's
// wording must also be made here.
const QString kBackupDone = QStringLiteral(
    "★ 勤務スケジュール作成支援ソフトウェア,データファイル・バックアップ成功！！\r\n\r\n★ KOV Data Files Back Up Success，OK！！");
const QString kRestoreDone = QStringLiteral(
    "★ 勤務スケジュール作成支援ソフトウェア,データファイル・リストア成功！！\r\n\r\n★ KOV Data Files Restore Success，OK！！");
// Builds the closing notice shown after a command that ends the program, with the given command
// word inserted, for example the backup, restore and copy words used below.
QString closing(const QString &what)
{
    return QStringLiteral("■□□ 当該") + what +
           QStringLiteral("実行完了と同時に，本ソフトウェアを一旦終了します．．．\r\n\r\n□■□ 正常終了．．．\r\n\r\n"
                          "□□■ 必要に応じて再起動してください．．．");
}
// Asked when an older generation holds a different number of copies than there are live data
// files; the test answers it from the queued answers.
const QString kBackupCount = QStringLiteral(
    "▼ 正規使用テーブルファイル数とバックアップファイル数が，一致しません．．．．．\r\n\r\n■□□ このままバック・アップ処理を続けますか？");
// Shown after the backup count question is cancelled; the program ends right after it.
const QString kBackupStopped = QStringLiteral(
    "▽ バックアップ処理を中断しました．．．本ソフトウェアを終了します（正常終了）．\r\n\r\n■□□ 開発元にご連絡ください．．．");
// The first question of every restore. Rows that queue no answer still reach the restore-done
// notice, so with an empty queue it proceeds.
const QString kRestoreConfirm = QStringLiteral(
    "【確認】\r\n\r\n最も最近のバックアップ・データファイルで復元します．それ以降のデータ内容の追加・変更等は欠如しますが，"
    "\r\n\r\nよろしいですか？\r\n\r\n▲ 本当によろしいですか？");
// The restore counterpart of kBackupCount, asked only for a generation that has no record file.
const QString kRestoreCount = QStringLiteral(
    "▼ 正規使用テーブルファイル数とリストア・ファイル数が，一致しません．．．．．\r\n\r\n■□□ このままリストア処理を続けますか？");
// Shown when the restore count question is cancelled; the program then ends.
const QString kRestoreStopped = QStringLiteral(
    "▽ リストア処理を中断しました．．．本ソフトウェアを終了します（正常終了）．\r\n\r\n■□□ 開発元にご連絡ください．．．");
// Shown when a live settings file is missing. Nothing is copied and the window stays open.
const QString kFilesMissing = QStringLiteral("◆ ＜KOV System Files and Used Files＞ バックアップファイルがありません");

// A started and connected program on 5 March 2026 with one employee.
struct Program {
    // Holds the started program, its start folder, the file helpers and the list of dialog texts
    // that were shown.
    TestApp app;
    // Watches the main window's closed signal; a count of one means the program ended. A new spy
    // is made on every start.
    std::unique_ptr<QSignalSpy> ended;

    Program() { Start(); }
    // The date is set before connecting, and the spy is attached only after the connection is
    // confirmed, so it watches this start's main window.
    void Start()
    {
        app.Start();
        MainState->CCalendar1->SetDate(kDay);
        app.Connect();
        QCOMPARE(MainState->DbConnected, 1);
        ended = std::make_unique<QSignalSpy>(MainWindow(), &ui::TForm::closed);
    }
    void Restart()
    {
        // The spy is destroyed before Stop, so a close during shutdown is not counted against the
        // next start. Start then attaches a new spy that begins at zero.
        ended.reset();
        app.Stop();
        Start();
    }
    QString Dir() const { return app.StartDir(); }
    QString Path(const QString &name) const { return app.FilePath(name); }
    // Path of kPrefix's copy of a live file; for example, kovsystemdb01.db maps to
    // 202635_kovsystemdb01.db in the start folder.
    QString CopyPath(const QString &name) const { return Path(backup::CopyName(kPrefix, name)); }
    // Makes a generation through the backup module directly, with no window or dialogs, dated kDay
    // unless another date is given.
    void Backup(const QDate &date = kDay) { QVERIFY(backup::Backup(Dir(), date).ok()); }

    // Shows the main window, fires the action named N44 and requires the backup window to appear.
    // ClearShown then empties the text record, so later checks see only the texts of the command
    // under test.
    void OpenTool()
    {
        MainWindow()->Show();
        TRIGGER(MainWindow(), "N44");
        QVERIFY(FormBackUp->isVisible());
        app.ClearShown();
    }
    void Click(const char *button) { ClickButton(FormBackUp, QString::fromLatin1(button), __FILE__, __LINE__); }
    // True only for exactly one close, so a second closed signal also fails the check.
    bool Ended() const { return ended->count() == 1; }
    // Enabled states in a fixed order: SpeedBtnBackUp, SpeedBtnMoveSave, SpeedBtnRestore. Tests
    // compare the whole list against three-element literals.
    QList<bool> ButtonsEnabled() const
    {
        QList<bool> on;
        for (const char *name : {"SpeedBtnBackUp", "SpeedBtnMoveSave", "SpeedBtnRestore"})
            on << FormBackUp->findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled();
        return on;
    }
};

// Expected names of one generation's copies: each live data file name with the prefix, sorted
// case-insensitively. The file list and backup::List are compared against this order.
QStringList copyNames(const QString &prefix)
{
    QStringList names;
    for (const QString &name : backup::DataFileNames())
        names << backup::CopyName(prefix, name);
    names.sort(Qt::CaseInsensitive);
    return names;
}

// The live data files only: what a refused or failed restore must leave alone.
Snapshot liveFiles(const QString &dir)
{
    // A name missing from the folder yields a default-constructed value, so a live file absent
    // both before and after still compares equal.
    Snapshot all = FolderSnapshot(dir);
    Snapshot live;
    for (const QString &name : backup::DataFileNames())
        live.insert(name, all.value(name));
    return live;
}

// Changes one character of a value stored in the employee master's row.
void changeStoredValue(const QString &path)
{
    // Opened for read and write in place, so the file keeps its length and every byte but one.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // The UTF-8 bytes of the stored text that holds employee A000001, whom every caller registers
    // before backing up.
    const QByteArray value = QStringLiteral("値A000001").toUtf8();
    const qsizetype at = bytes.indexOf(value);
    QVERIFY(at >= 0);
    // Seeks to the last byte of the match and overwrites it, so the final "1" of A000001 becomes
    // "7". As the restore rows show, SQLite still finds the file sound and only the backup record
    // shows the change.
    QVERIFY(f.seek(at + value.size() - 1));
    QCOMPARE(f.write("7"), 1);
}

}  // namespace

// Every test row builds its own Program. Questions take answers queued on ui::Dialogs, and the
// texts shown are read back through ShownTexts.
class TestBackupWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and row, so dialogs are in test mode before the program
    // starts.
    void init() { ui::Dialogs::Instance().SetTestMode(true); }

    void openingButtons_data();
    void openingButtons();
    void backup_data();
    void backup();
    void restore_data();
    void restore();
    void restoreStartsAgainWithTheBackup();
    void restoreEndsWithoutWritingWhatMemoryHeld();
    void manualCopy_data();
    void manualCopy();
};

void TestBackupWindow::openingButtons_data()
{
    // Whether one generation of copies exists before the window opens.
    QTest::addColumn<bool>("copies");
    QTest::newRow("no copies: restore and manual copy disabled") << false;
    QTest::newRow("one generation: all three enabled") << true;
}

void TestBackupWindow::openingButtons()
{
    QFETCH(bool, copies);
    Program p;
    if (copies)
        p.Backup();
    p.OpenTool();
    // Backup is always available. Restore and the copy button depend on a generation being
    // present.
    QCOMPARE(p.ButtonsEnabled(), (QList<bool>{true, copies, copies}));
    // With a generation, the list shows exactly its copies; without one, it is empty.
    QCOMPARE(FormBackUp->FileListBox1->Items(), copies ? copyNames(kPrefix) : QStringList());
    QVERIFY(FormBackUp->PanelMsg->Caption().isEmpty());
    QVERIFY(!FormBackUp->ProgressBar1->isVisible());

    // Leaving the window without any command ends the program, whether it is closed or hidden.
    if (copies)
        FormBackUp->Hide();
    else
        FormBackUp->Close();
    QVERIFY(p.Ended());
    // The employee master table is closed once the program has ended.
    QVERIFY(!DataModule1->kovsystemdb01->Active());
    // Leaving without a command shows no text at all.
    QVERIFY(p.app.ShownTexts().isEmpty());
}

// What is arranged in the folder before the backup button is pressed.
enum class Before { Nothing, SameDay, OtherDayCountDiffers, OtherDayCountDiffersCancelled, CopyNameInTheWay, SettingsFileMissing };
Q_DECLARE_METATYPE(Before)

void TestBackupWindow::backup_data()
{
    QTest::addColumn<Before>("before");
    // Answers are queued before the click and used in order by the questions asked. Texts is the
    // exact sequence shown, and made says whether a new generation exists afterwards.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("made");

    const QStringList done{kBackupDone, closing(QStringLiteral("バックアップ"))};
    QTest::newRow("first backup") << Before::Nothing << QList<int>() << done << true;
    QTest::newRow("second backup on the same day") << Before::SameDay << QList<int>() << done << true;
    // One copy of the 4 March generation is removed, so its count differs and kBackupCount is
    // asked; OK continues to the normal success texts.
    QTest::newRow("older incomplete generation, go on") << Before::OtherDayCountDiffers << QList<int>{ui::mrOk}
                                                         << QStringList{kBackupCount, done[0], done[1]} << true;
    QTest::newRow("older incomplete generation, cancel")
        << Before::OtherDayCountDiffersCancelled << QList<int>{ui::mrCancel} << QStringList{kBackupCount, kBackupStopped}
        << false;
    // Here no question is asked. Only the error text appears, and the folder must be as it was, so
    // no partial copies remain.
    QTest::newRow("failing half-way") << Before::CopyNameInTheWay << QList<int>()
                                      << QStringList{QStringLiteral("▽ バック・アップエラー！")} << false;
    QTest::newRow("a settings file missing") << Before::SettingsFileMissing << QList<int>() << QStringList{kFilesMissing}
                                             << false;
}

void TestBackupWindow::backup()
{
    QFETCH(Before, before);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, texts);
    QFETCH(bool, made);
    Program p;
    // One employee in the live data before any arrangement.
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000001"));
    switch (before) {
    case Before::Nothing:
        break;
    case Before::SameDay:
        p.Backup();
        // A second employee after the same-day backup, so the new generation must replace the
        // earlier copies with the changed content, as the content check below requires.
        RegisterEmployeeRows(DataModule1, QStringLiteral("A000002"));
        break;
    case Before::OtherDayCountDiffers:
    case Before::OtherDayCountDiffersCancelled:
        // An older generation dated 4 March. On success only kPrefix copies are listed afterwards,
        // so the backup replaces it.
        p.Backup(QDate(2026, 3, 4));
        QVERIFY(QFile::remove(p.Path(QStringLiteral("202634_vuvadovudor20.db"))));
        break;
    case Before::CopyNameInTheWay:
        p.Backup(QDate(2026, 3, 4));
        // A directory takes the name that one of today's copies needs, so writing that copy fails
        // partway through the backup.
        QVERIFY(QDir(p.Dir()).mkdir(backup::CopyName(kPrefix, QStringLiteral("kovsystem02.kov"))));
        break;
    case Before::SettingsFileMissing:
        // A live settings file is removed, which the backup reports with kFilesMissing before it
        // copies anything.
        QVERIFY(QFile::remove(p.Path(QStringLiteral("kovsystem03.kov"))));
        break;
    }
    // Taken before the window opens, for the check that a failed backup changes nothing.
    const Snapshot folderBefore = FolderSnapshot(p.Dir());
    p.OpenTool();
    for (int a : answers)
        ui::Dialogs::Instance().QueueAnswer(a);
    p.Click("SpeedBtnBackUp");

    QCOMPARE(p.app.ShownTexts(), texts);
    VerifyNoLeftovers(p.Dir());
    // The program ends at once on success and on a cancelled count question. For example, "failing
    // half-way" has made false and a different situation, so the window must stay open.
    const bool endsAtOnce = made || before == Before::OtherDayCountDiffersCancelled;
    QCOMPARE(p.Ended(), endsAtOnce);
    if (made) {
        // Exactly one set of fourteen copies, the summaries among them, holding the live data.
        QCOMPARE(backup::List(p.Dir()).copies, copyNames(kPrefix));
        QCOMPARE(DataFilesContent(p.Dir(), kPrefix), DataFilesContent(p.Dir()));
        // The panel names the date of the newest generation, here kDay.
        QCOMPARE(FormBackUp->PanelMsg->Caption(), QStringLiteral("最終版⇒ 2026年3月5日"));
        QCOMPARE(FormBackUp->ProgressBar1->value(), 100);
        QCOMPARE(FormBackUp->FileListBox1->currentRow(), 0);
        return;
    }
    // Every file in the start folder, copies and live files alike, is unchanged by a backup that
    // made nothing.
    QCOMPARE(FolderSnapshot(p.Dir()), folderBefore);
    if (!endsAtOnce) {
        // Stopped on the way: the window stays with its buttons off, and closing it ends the program.
        QVERIFY(FormBackUp->isVisible());
        QCOMPARE(p.ButtonsEnabled(), (QList<bool>{false, false, false}));
        QVERIFY(!FormBackUp->ProgressBar1->isVisible());
        FormBackUp->Close();
        QVERIFY(p.Ended());
    }
}

// What is arranged between the backup and the restore click; every situation also changes the live
// data after the backup.
enum class Restoring {
    EmployeeAdded,
    HotJournal,
    DamagedCopy,
    ValueChangedInCopy,
    SettingsCopyChanged,
    TwoGenerations,
    Cancelled,
    SettingsCopyMissing,
    TableCopyMissing,
    UnrecordedSettingsCopyMissingCancelled
};
Q_DECLARE_METATYPE(Restoring)

void TestBackupWindow::restore_data()
{
    QTest::addColumn<Restoring>("situation");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("texts");
    // Whether the program has ended after the last text.
    QTest::addColumn<bool>("ends");

    const QStringList done{kRestoreConfirm, kRestoreDone, closing(QStringLiteral("リストア"))};
    // No answers are queued, so the confirmation is accepted and the restore goes through.
    QTest::newRow("employee added after the backup") << Restoring::EmployeeAdded << QList<int>() << done << true;
    QTest::newRow("hot journal beside a live table") << Restoring::HotJournal << QList<int>() << done << true;
    QTest::newRow("damaged copy")
        << Restoring::DamagedCopy << QList<int>()
        << QStringList{kRestoreConfirm,
                       QStringLiteral("▼ バックアップファイル〔202635_kovsystemdb01.db〕が破損しています．．．．．（リストア実行拒否！）"
                                      "\r\n\r\n■□□ 現在のファイルは変更されていません．")}
        << false;
    // SQLite finds the copy sound; its record tells it is not what was backed up.
    QTest::newRow("a stored value changed in a copy")
        << Restoring::ValueChangedInCopy << QList<int>()
        << QStringList{kRestoreConfirm,
                       QStringLiteral("▼ バックアップファイル〔202635_kovsystemdb01.db〕が破損しています．．．．．（リストア実行拒否！）"
                                      "\r\n\r\n■□□ 現在のファイルは変更されていません．")}
        << false;
    QTest::newRow("a settings copy changed")
        << Restoring::SettingsCopyChanged << QList<int>()
        << QStringList{kRestoreConfirm,
                       QStringLiteral("▼ バックアップファイル〔202635_kovsystem01.kov〕が破損しています．．．．．（リストア実行拒否！）"
                                      "\r\n\r\n■□□ 現在のファイルは変更されていません．")}
        << false;
    // A refusal that still ends the program, unlike the damaged-copy refusals.
    QTest::newRow("copies of two dates")
        << Restoring::TwoGenerations << QList<int>()
        << QStringList{kRestoreConfirm,
                       QStringLiteral("▼ 日付の異なるバックアップファイルが混在しています．．．．．（リストア実行拒否！）\r\n\r\n"
                                      "■□□ どの日付のファイルが一組か判断できません．使用しない日付のファイルを別のフォルダへ移してから，"
                                      "再度実行してください．．．")}
        << true;
    QTest::newRow("confirmation cancelled")
        << Restoring::Cancelled << QList<int>{ui::mrCancel}
        << QStringList{kRestoreConfirm, QStringLiteral("▽ データ・リストア実行キャンセル．．．")} << false;
    // A copy its record lists and the folder lacks is refused before the count question.
    QTest::newRow("a settings copy missing")
        << Restoring::SettingsCopyMissing << QList<int>()
        << QStringList{kRestoreConfirm,
                       QStringLiteral("▼ バックアップファイル〔202635_kovsystem03.kov〕が破損しています．．．．．（リストア実行拒否！）"
                                      "\r\n\r\n■□□ 現在のファイルは変更されていません．")}
        << false;
    QTest::newRow("a table copy missing")
        << Restoring::TableCopyMissing << QList<int>()
        << QStringList{kRestoreConfirm,
                       QStringLiteral("▼ バックアップファイル〔202635_kovsystemdb23.db〕が破損しています．．．．．（リストア実行拒否！）"
                                      "\r\n\r\n■□□ 現在のファイルは変更されていません．")}
        << false;
    // A generation made before records were kept still meets the count question.
    QTest::newRow("no record: a settings copy missing, cancelled")
        << Restoring::UnrecordedSettingsCopyMissingCancelled << QList<int>{ui::mrOk, ui::mrCancel}
        << QStringList{kRestoreConfirm, kRestoreCount, kRestoreStopped} << true;
}

void TestBackupWindow::restore()
{
    QFETCH(Restoring, situation);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, texts);
    QFETCH(bool, ends);
    Program p;
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000001"));
    // A live table file in the start folder, which the HotJournal situation fills and then
    // interrupts.
    const QString history = p.Path(QStringLiteral("vuvadovudor20b.db"));
    // Adds count rows numbered first to first+count-1 for employee A000001 and year 2026; for
    // example, (1000, 3000) adds rows 1000 to 3999.
    auto addHistory = [&](int first, int count) {
        QList<QStringList> rows;
        for (int n = first; n < first + count; ++n)
            rows << QStringList{QString::number(n), QStringLiteral("A000001"), QStringLiteral("2026")};
        seed::FolderTables(p.Dir()).AddRows(QStringLiteral("vuvadovudor20b"), rows);
    };
    // The 3000 rows go in before the backup, so the copy holds them and the later update has many
    // rows to rewrite.
    if (situation == Restoring::HotJournal)
        addHistory(1000, 3000);
    p.Backup();
    // The live data files as they were at the backup; a successful restore must reproduce them
    // exactly.
    const QMap<QString, QString> atBackup = DataFilesContent(p.Dir());
    // A second employee and a changed settings file after the backup, so the live data differ from
    // the copies and a restore becomes visible.
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000002"));
    p.app.WriteFile(QStringLiteral("kovsystem01.kov"), "営業,経理,");
    switch (situation) {
    case Restoring::HotJournal:
        addHistory(10000, 10);
        // Ten more rows, then an update cut off mid-commit, which leaves a journal beside the live
        // table. The restore must still produce exactly the backed-up content.
        CrashMidCommit(history, QStringLiteral("UPDATE vuvadovudor20b SET 管理ID = 管理ID || '%1'").arg(QString(200, QLatin1Char('x'))));
        break;
    case Restoring::DamagedCopy:
        // Replaces the copy with 950 bytes of text, 19 characters repeated 50 times, so it is not
        // a database at all.
        p.app.WriteFile(backup::CopyName(kPrefix, QStringLiteral("kovsystemdb01.db")),
                        QByteArray("this is no database").repeated(50));
        break;
    case Restoring::ValueChangedInCopy:
        changeStoredValue(p.CopyPath(QStringLiteral("kovsystemdb01.db")));
        break;
    case Restoring::SettingsCopyChanged:
        // Writes the live file's new content into its settings copy, so the copy differs from what
        // was backed up.
        p.app.WriteFile(backup::CopyName(kPrefix, QStringLiteral("kovsystem01.kov")), "営業,経理,");
        break;
    case Restoring::TwoGenerations:
        // Duplicates every copy under the 4 March prefix, giving two complete generations with
        // different dates.
        for (const QString &name : backup::DataFileNames())
            QVERIFY(QFile::copy(p.CopyPath(name), p.Path(backup::CopyName(QStringLiteral("202634"), name))));
        break;
    case Restoring::SettingsCopyMissing:
        QVERIFY(QFile::remove(p.CopyPath(QStringLiteral("kovsystem03.kov"))));
        break;
    case Restoring::TableCopyMissing:
        QVERIFY(QFile::remove(p.CopyPath(QStringLiteral("kovsystemdb23.db"))));
        break;
    case Restoring::UnrecordedSettingsCopyMissingCancelled:
        QVERIFY(QFile::remove(p.CopyPath(QStringLiteral("kovsystem03.kov"))));
        // Removing the record as well leaves a generation without one, which reaches the count
        // question instead of a refusal.
        QVERIFY(QFile::remove(p.Path(backup::RecordName(kPrefix))));
        break;
    default:
        break;
    }
    // Only the live files are compared, since the arrangement has already changed some copies.
    const Snapshot liveBefore = liveFiles(p.Dir());
    p.OpenTool();
    for (int a : answers)
        ui::Dialogs::Instance().QueueAnswer(a);
    p.Click("SpeedBtnRestore");

    QCOMPARE(p.app.ShownTexts(), texts);
    QCOMPARE(p.Ended(), ends);
    VerifyNoLeftovers(p.Dir());
    // Success is recognised from the texts: three of them, with the restore-done notice second.
    if (texts.size() == 3 && texts[1] == kRestoreDone) {
        QCOMPARE(DataFilesContent(p.Dir()), atBackup);
        // As the backup ends: the file list selects its first entry.
        QCOMPARE(FormBackUp->FileListBox1->currentRow(), 0);
        return;
    }
    // A refused or cancelled restore leaves every live data file exactly as it was before the
    // click.
    QCOMPARE(liveFiles(p.Dir()), liveBefore);
    // When the program has not ended, the window stays open with every button off.
    if (!ends) {
        QVERIFY(FormBackUp->isVisible());
        QCOMPARE(p.ButtonsEnabled(), (QList<bool>{false, false, false}));
    }
}

// Back up, add an employee, restore, start again: the employee is gone,
// everything else is as it was, and the next registration meets no leftover.
void TestBackupWindow::restoreStartsAgainWithTheBackup()
{
    Program p;
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000001"));
    p.OpenTool();
    // A backup started from the window ends the program, so Restart is needed before the next
    // command.
    p.Click("SpeedBtnBackUp");
    QVERIFY(p.Ended());
    const QMap<QString, QString> atBackup = DataFilesContent(p.Dir());

    // Starts again on the same start folder, which now holds the copies.
    p.Restart();
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000002"));
    p.OpenTool();
    p.Click("SpeedBtnRestore");
    QVERIFY(p.Ended());

    p.Restart();
    // After the restore and a fresh start, the live files match the backup, and the master holds
    // only A000001.
    QCOMPARE(DataFilesContent(p.Dir()), atBackup);
    QCOMPARE(DataModule1->kovsystemdb01->UnfilteredRecordCount(), 1);
    // Registering A000002 again must succeed, with two rows in each of the four tables, so nothing
    // of the discarded employee survives in them.
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000002"));
    for (const QString &table : {QStringLiteral("kovsystemdb01"), QStringLiteral("vuvadovudor20"),
                                 QStringLiteral("kovsystemdb21"), QStringLiteral("kovsystemdb25")})
        QCOMPARE(FileRowCount(p.Path(table + QStringLiteral(".db")), table), 2);
}

// What the windows held before the restore is never written over the restored
// files, whichever settings window stores on its way out.
void TestBackupWindow::restoreEndsWithoutWritingWhatMemoryHeld()
{
    Program p;
    p.Backup();
    // The snapshot includes the kPrefix copies that the restored live files are checked against.
    const Snapshot copies = FolderSnapshot(p.Dir());
    // Settings changed in the windows after the backup, as the user left them.
    FormSection->ListBox1->Add(QStringLiteral("経理"));
    FormSetDay->StringGrid1->SetCell(0, 0, QStringLiteral("21"));
    FormPasswd->SavePassword->SetCaption(QStringLiteral("changed"));
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000009"));
    // An extra master row is appended and posted directly, on top of the registered employee.
    DataModule1->kovsystemdb01->Append();
    DataModule1->kovsystemdb01->FieldByName(QStringLiteral("管理ID")).SetAsString(QStringLiteral("A000010"));
    DataModule1->kovsystemdb01->Post();

    p.OpenTool();
    p.Click("SpeedBtnRestore");
    QVERIFY(p.Ended());
    // Showing and closing each settings window runs whatever it stores on its way out, after the
    // restore has ended the program.
    for (ui::TForm *owner : {static_cast<ui::TForm *>(FormSection), static_cast<ui::TForm *>(FormSetDay),
                             static_cast<ui::TForm *>(FormPasswd)}) {
        owner->Show();
        owner->Close();
    }
    // Every table is closed, in the data module's open order.
    for (db::TTable *t : DataModule1->OpenOrder())
        QVERIFY(!t->Active());
    // Each live file must equal its kPrefix copy, so nothing held in memory reached the restored
    // files.
    for (const QString &name : backup::DataFileNames())
        QCOMPARE(FolderSnapshot(p.Dir()).value(name), copies.value(backup::CopyName(kPrefix, name)));
}

// What is arranged before the copy button (SpeedBtnMoveSave) is pressed.
enum class Copying {
    ToFolder,
    Cancelled,
    StartFolderChosen,
    NoDepartmentCopy,
    ChangedCopy,
    RecordedTableCopyMissing,
    RecordedSettingsCopyMissing
};
Q_DECLARE_METATYPE(Copying)

void TestBackupWindow::manualCopy_data()
{
    QTest::addColumn<Copying>("copying");
    QTest::newRow("to a chosen folder") << Copying::ToFolder;
    QTest::newRow("folder dialog cancelled") << Copying::Cancelled;
    QTest::newRow("the start folder chosen") << Copying::StartFolderChosen;
    QTest::newRow("no copy of the department file") << Copying::NoDepartmentCopy;
    QTest::newRow("a copy changed since the backup") << Copying::ChangedCopy;
    QTest::newRow("a table copy the record lists is gone") << Copying::RecordedTableCopyMissing;
    QTest::newRow("a settings copy the record lists is gone") << Copying::RecordedSettingsCopyMissing;
}

void TestBackupWindow::manualCopy()
{
    QFETCH(Copying, copying);
    Program p;
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000001"));
    p.Backup();
    // The target folder for the copies; it is removed when the test ends.
    QTemporaryDir elsewhere;
    switch (copying) {
    case Copying::ToFolder:
        ui::Dialogs::Instance().QueueFolder(elsewhere.path());
        break;
    case Copying::Cancelled:
        // An empty path with false stands for the folder dialog being cancelled.
        ui::Dialogs::Instance().QueueFolder(QString(), false);
        break;
    case Copying::StartFolderChosen:
        ui::Dialogs::Instance().QueueFolder(p.Dir());
        break;
    case Copying::NoDepartmentCopy:
        // No folder is queued, because this case is refused before any folder is chosen.
        QVERIFY(QFile::remove(p.CopyPath(QStringLiteral("kovsystem01.kov"))));
        break;
    case Copying::ChangedCopy:
        ui::Dialogs::Instance().QueueFolder(elsewhere.path());
        // The folder is queued first, but the changed copy is refused before anything is written
        // there.
        changeStoredValue(p.CopyPath(QStringLiteral("kovsystemdb01.db")));
        break;
    // Refused before the folder is asked for.
    case Copying::RecordedTableCopyMissing:
        QVERIFY(QFile::remove(p.CopyPath(QStringLiteral("kovsystemdb22.db"))));
        break;
    case Copying::RecordedSettingsCopyMissing:
        QVERIFY(QFile::remove(p.CopyPath(QStringLiteral("kovsystem02.kov"))));
        break;
    }
    // The start folder before the click, used both for the unchanged check and as the source the
    // target files must match.
    const Snapshot folderBefore = FolderSnapshot(p.Dir());
    p.OpenTool();
    p.Click("SpeedBtnMoveSave");

    const Snapshot target = FolderSnapshot(elsewhere.path());
    // Copying never changes the start folder, whatever the outcome.
    QCOMPARE(FolderSnapshot(p.Dir()), folderBefore);
    switch (copying) {
    case Copying::ToFolder: {
        QCOMPARE(p.app.ShownTexts(),
                 (QStringList{QStringLiteral("★ バックアップファイル（日付付与ファイル）のコピー成功！！\r\n\r\n□ コピー先⇒ ") +
                                  elsewhere.path(),
                              closing(QStringLiteral("コピー"))}));
        QVERIFY(p.Ended());
        // The copies and, along with them, their record.
        QStringList names = copyNames(kPrefix) << backup::RecordName(kPrefix);
        names.sort(Qt::CaseInsensitive);
        QCOMPARE(target.keys(), names);
        // Each file in the target equals the same-named file in the start folder.
        for (const QString &name : target.keys())
            QCOMPARE(target.value(name), folderBefore.value(name));
        break;
    }
    case Copying::Cancelled:
        QCOMPARE(p.app.ShownTexts(), QStringList{QStringLiteral("▼ 本機能，終了状態移行処置実行．．．．．\r\n\r\n□ 正常終了！")});
        QVERIFY(p.Ended());
        QVERIFY(target.isEmpty());
        break;
    case Copying::StartFolderChosen:
        QCOMPARE(p.app.ShownTexts(),
                 QStringList{QStringLiteral("▼ 指定されたフォルダにはコピーできません．．．．．（コピー実行拒否！）\r\n\r\n"
                                            "■□□ 作業フォルダ以外の，存在するフォルダを選択してください．．．")});
        QVERIFY(!p.Ended());
        // Another folder may be chosen.
        QCOMPARE(p.ButtonsEnabled(), (QList<bool>{false, true, false}));
        break;
    case Copying::NoDepartmentCopy:
        QCOMPARE(p.app.ShownTexts(),
                 QStringList{QStringLiteral("▼ ファイルコピー移動（コピー）実行時，常にリストア用ファイル（日付付与ファイル）を完全保存．"
                                            "\r\n\r\n最初に， 【日付付与バックアップ・データファイル作成保存】 を実行してください．．．")});
        QVERIFY(!p.Ended());
        // Unlike the other refusals, this one leaves all three buttons on.
        QCOMPARE(p.ButtonsEnabled(), (QList<bool>{true, true, true}));
        break;
    case Copying::ChangedCopy:
    case Copying::RecordedTableCopyMissing:
    case Copying::RecordedSettingsCopyMissing: {
        // Names the copy each refusal row changed or removed, matching the name in the expected
        // text.
        const QString copy = copying == Copying::ChangedCopy                ? QStringLiteral("kovsystemdb01.db")
                             : copying == Copying::RecordedTableCopyMissing ? QStringLiteral("kovsystemdb22.db")
                                                                            : QStringLiteral("kovsystem02.kov");
        QCOMPARE(p.app.ShownTexts(),
                 QStringList{QStringLiteral("▼ バックアップファイル〔202635_%1〕が破損しています．．．．．（コピー実行拒否！）"
                                            "\r\n\r\n■□□ 現在のファイルは変更されていません．")
                                 .arg(copy)});
        QVERIFY(!p.Ended());
        QVERIFY(target.isEmpty());
        // A damaged or missing copy turns every button off, unlike the start-folder refusal.
        QCOMPARE(p.ButtonsEnabled(), (QList<bool>{false, false, false}));
        break;
    }
    }
}

// Supplies main for this test class. The moc include below is needed because the Q_OBJECT class is
// declared in this .cpp.
TEST_MAIN(TestBackupWindow)
#include "tst_backup_window.moc"
