// Data files as a careless hand leaves them: a table file deleted, or a FIFO
// put in its place, while the program runs. (A file with other columns and
// the leftovers of a killed run are the connection step's own tests.)
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <unistd.h>

#include "TestMain.h"
#include "../master/tst_mmasta_fixture.h"
#include "../schedule/tst_registration_fixture.h"
#include "app/UnitMain.h"
#include "core/BackupFiles.h"
#include "core/Tables.h"
#include "core/UnitBackUp.h"
#include "schedule/UnitTimeChg.h"

namespace {

const QString kTail = QStringLiteral("\r\n\r\nアプリケーション実行時エラー，開発元にご連絡ください．．．");
const QString kFilesMissing = QStringLiteral("◆ ＜KOV System Files and Used Files＞ バックアップファイルがありません");
const QString kRestoreConfirm = QStringLiteral(
    "【確認】\r\n\r\n最も最近のバックアップ・データファイルで復元します．それ以降のデータ内容の追加・変更等は欠如しますが，"
    "\r\n\r\nよろしいですか？\r\n\r\n▲ 本当によろしいですか？");
const QString kRestoreCount = QStringLiteral(
    "▼ 正規使用テーブルファイル数とリストア・ファイル数が，一致しません．．．．．\r\n\r\n■□□ このままリストア処理を続けますか？");
const QString kRestoreError = QStringLiteral("▽ リストア・エラー！");
const QString kSameMonthQuestion = QStringLiteral(
    "■ スケジュール「開始月」と「終了月」が同一月ですか？\r\n\r\n□ 同一月なら 【はい】 を選択．\r\n\r\n□ 異なる月なら 【いいえ】 を選択．");
const QString kDifferentMonths = QStringLiteral("◆ スケジュールの開始・終了 【月】 は異なる月と決定．");
const QString kCorrectionFailed = QStringLiteral("▼ 勤務時間帯修正時実行エラー．．．開発元にご連絡ください．");

void clickButton(QWidget *window, const char *name)
{
    auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QVERIFY2(button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// What a user's steps left: the lines of the standard error output and the
// texts shown.
struct StepsRun {
    QStringList errorLines;
    QStringList shown;
};

// Runs the steps in a child of the test, which a FIFO opened by mistake would
// hold for good: the watchdog ends it. Qt's own message handler writes the
// child's warnings to the standard error output, as in the program, and that
// output goes to a file read back here.
bool RunSteps(const std::function<void()> &steps, StepsRun *run)
{
    QTemporaryFile errors;
    if (!errors.open())
        return false;
    QString said;
    const bool ended = RunInChildWithin(
        kHangWatchdogMs,
        [&] {
            qInstallMessageHandler(nullptr);
            std::fflush(stderr);
            if (::dup2(errors.handle(), STDERR_FILENO) < 0)
                return QStringLiteral("no standard error output");
            steps();
            std::fflush(stderr);
            return ui::Dialogs::Instance().ShownTexts().join(QChar(0x1e));
        },
        &said);
    QFile written(errors.fileName());
    if (!ended || !written.open(QIODevice::ReadOnly))
        return false;
    run->errorLines = QString::fromLocal8Bit(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run->shown = said.isEmpty() ? QStringList() : said.split(QChar(0x1e));
    return true;
}

}  // namespace

class TestDataFiles : public QObject {
    Q_OBJECT
private slots:
    void newRecOnADeletedTableFileCreatesNothing()
    {
        mt::MasterProgram b;
        TFormMmasta *f = FormMmasta;
        if (!f->SpeedBtnNewRec->isEnabled())
            clickButton(f, "SpeedBtnClear");
        mt::choose(f->CmbBoxIdHead, QStringLiteral("A"));
        clickButton(f, "BitBtnIdTail");
        mt::type(f->DBEditName1, QStringLiteral("山田"));
        mt::type(f->DBEditName2, QStringLiteral("太郎"));
        CLICK(f, f->DBRadioGroup1->Button(0)->objectName());
        // Deleted by hand while the program runs.
        const QString gone = b.file(QStringLiteral("kovsystemdb01"));
        QVERIFY(QFile::remove(gone));
        b.clearShown();
        clickButton(f, "SpeedBtnNewRec");
        QCOMPARE(b.shown(), QStringList{QStringLiteral(
                                "＜ERROR-CONNECT OUT＞KOVデータベース接続エラー\r\n\r\n開発者に連絡！\r\n\r\nError-Code:SDBN-NR")});
        QVERIFY(!f->isVisible());
        QCOMPARE(FormMain->DbConnected, 0);
        QVERIFY(!QFile::exists(gone));
        for (const QString &t : mt::kScheduleTables)
            QCOMPARE(FileRowCount(b.file(t), t), 0);
        // The next start names the missing file instead of failing on an empty one.
        b.clearShown();
        b.app.Stop();
        b.app.Start();
        b.app.Connect();
        QCOMPARE(b.shown(), QStringList{QStringLiteral("【E-KOF01DB】") + kTail});
        QVERIFY(!QFile::exists(gone));
    }

    // The recovery shows the main window, whose connection step then finds
    // the file gone: the window goes back to its unconnected look, with no
    // command left that would open a window on the closed tables.
    void failedReconnectionLeavesTheMenusOff()
    {
        seed::Employee e;
        e.id = QStringLiteral("A000001");
        mt::MasterProgram b({e});
        const QString gone = b.file(QStringLiteral("kovsystemdb01"));
        QVERIFY(QFile::remove(gone));
        TYPE_AND_LEAVE(FormMmasta, "DBEditName1", QStringLiteral("山本"));
        b.clearShown();
        CLICK(FormMmasta, "SpeedBtnEditRec");
        QVERIFY(FormMain->isVisible());
        QVERIFY(FormMain->TimerDBcon->Enabled());
        b.clearShown();
        FormMain->TimerDBconTimer();  // the main window's one-second step
        QCOMPARE(b.shown(), QStringList{QStringLiteral("【E-KOF01DB】") + kTail});
        QCOMPARE(FormMain->DbConnected, 0);
        QCOMPARE(FormMain->Caption(), TFormMain::StartCaption());
        for (QAction *a : FormMain->Headings() + FormMain->SearchPopupItems())
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        // The picture's menu keeps only what works unconnected.
        QVERIFY(FormMain->Item(QStringLiteral("NReset"))->isEnabled());
    }

    // A FIFO put at a table file's name while the program runs: the backup
    // and the restore refuse it with their boxes for a missing file and a
    // failed write, the correction with its failure; the standard error output
    // says what stood there. Nothing is made or replaced, and what was put
    // stays. A link at a table's journal, through which SQLite writes no
    // journal, fails the correction and is named the same way; so does what
    // stands at the summary's or the history's name or journal, where the
    // correction writes its totals in its unit.
    void otherThanAFileNamedOnStderr_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("put");  // what is put at the file's name
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("backup") << "backup" << "kovsystemdb01.db" << "FIFO" << QStringList{kFilesMissing};
        QTest::newRow("restore") << "restore" << "kovsystemdb01.db" << "FIFO"
                                 << QStringList{kRestoreConfirm, kRestoreCount, kRestoreError};
        QTest::newRow("correction of a day") << "correction" << "kovsystemdb22.db" << "FIFO"
                                             << QStringList{kCorrectionFailed};
        QTest::newRow("correction opened again after it failed")
            << "correction again" << "kovsystemdb22.db" << "FIFO"
            << QStringList{kSameMonthQuestion, kDifferentMonths, kCorrectionFailed};
        QTest::newRow("correction of a day, a link to a file at the journal")
            << "correction" << "kovsystemdb22.db-journal" << "link to a file" << QStringList{kCorrectionFailed};
        // What stands at the names of the totals fails the correction's
        // totals, with their own box.
        QTest::newRow("correction and its totals, a FIFO at the summary")
            << "correction and totals" << "vuvadovudor20.db" << "FIFO" << QStringList{fixture::kWorkBrokenOff};
        QTest::newRow("correction and its totals, a link to a file at the history's journal")
            << "correction and totals" << "vuvadovudor20b.db-journal" << "link to a file"
            << QStringList{fixture::kWorkBrokenOff};
    }
    void otherThanAFileNamedOnStderr()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(QString, put);
        QFETCH(QStringList, shown);
        fixture::ScheduleProgram p;
        const QString dir = p.app.StartDir();
        const QString path = p.app.FilePath(file);
        const QString aside = path + QStringLiteral(".aside");
        const QString line = path + QStringLiteral(": not a regular file");
        const bool fifo = put == QLatin1String("FIFO");
        const auto putThere = [&] {
            if (fifo)
                return QFile::rename(path, aside) && PutOtherThanAFile(path, QStringLiteral("FIFO"));
            QFile target(aside);
            return target.open(QIODevice::WriteOnly) && QFile::link(aside, path);
        };
        const auto openCorrection = [] {
            ui::Dialogs::Instance().QueueAnswer(ui::mrNo);
            TriggerAction(FormTarget, QStringLiteral("N10"), __FILE__, __LINE__);
        };
        const auto correctADay = [] {
            fixture::ClickTick(FormTimeChg->DayBox(TFormTimeChg::EndMonth, 10));
            PickChoice(FormTimeChg, QStringLiteral("ComboBox1"), QStringLiteral("08:00 - 17:00"), __FILE__, __LINE__);
            ClickButton(FormTimeChg, QStringLiteral("SpeedButtonGo"), __FILE__, __LINE__);
        };
        std::function<void()> steps;
        if (command.startsWith(QLatin1String("correction"))) {
            // 山田 太郎's schedule stored, the correction form opened on it.
            OPEN_CREATION_FORM();
            FormSetDay->TakeValues({QStringLiteral("26"), QStringLiteral("25"), QStringLiteral("オン")});
            fixture::GoFor(0, {"2024", "4", "28", "2024", "5", "20"});
            fixture::Finish();
            FormTarget->TimerWorkChgTimer();
            TRIGGER(FormTarget, "N4");
            OPEN_CREATION_FORM();
            fixture::ChooseEmployee(0);
            openCorrection();
            QVERIFY(FormTimeChg->isVisible());
            QVERIFY(putThere());
            steps = correctADay;
            if (command == QLatin1String("correction and totals"))
                steps = [correctADay] {
                    correctADay();
                    FormTimeChg->close();
                    if (FormTarget->TimerWorkChg->Enabled())
                        FormTarget->TimerWorkChgTimer();
                };
            if (command == QLatin1String("correction again")) {
                QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
                correctADay();
                QVERIFY(!FormTimeChg->isVisible());
                steps = openCorrection;
            }
        } else {
            if (command == QLatin1String("restore"))
                QVERIFY(backup::Backup(dir, TestApp::Today()).ok());
            TRIGGER(MainWindow(), "N44");
            QVERIFY(FormBackUp->isVisible());
            QVERIFY(putThere());
            steps = [command] {
                if (command == QLatin1String("backup")) {
                    ClickButton(FormBackUp, QStringLiteral("SpeedBtnBackUp"), __FILE__, __LINE__);
                    return;
                }
                ui::Dialogs::Instance().QueueAnswer(ui::mrOk);  // restore
                ui::Dialogs::Instance().QueueAnswer(ui::mrOk);  // with a file fewer than the copies
                ClickButton(FormBackUp, QStringLiteral("SpeedBtnRestore"), __FILE__, __LINE__);
            };
        }
        const Snapshot before = FolderSnapshot(dir);
        p.app.ClearShown();

        StepsRun run;
        QVERIFY2(RunSteps(steps, &run), "the command did not end");
        QCOMPARE(run.shown, shown);
        QCOMPARE(run.errorLines.filter(QStringLiteral("not a regular file")), QStringList{line});
        QCOMPARE(FolderSnapshot(dir), before);
        if (fifo)
            QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
        else
            QCOMPARE(QFileInfo(path).symLinkTarget(), aside);

        QVERIFY(QFile::remove(path));
        QVERIFY(fifo ? QFile::rename(aside, path) : QFile::remove(aside));
    }
};

TEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
