// Start-up, the connection step, recovery and shut-down of the main window,
// and the shared progress, log and help windows.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTextEdit>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

#include "TestMain.h"
#include "app/AppObjects.h"
#include "TestSupport.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "core/UnitHelp.h"
#include "core/UnitLog.h"
#include "app/UnitMain.h"
#include "core/Recovery.h"
#include "master/UnitMmasta.h"
#include "core/UnitPasswd.h"
#include "core/UnitPwdBreak.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace {

// True as soon as one table in the data module's open order is active, false for an empty order;
// the tests use it to check that a failed step or a shut-down leaves every table closed.
bool anyTableOpen()
{
    for (db::TTable *t : DataModule1->OpenOrder())
        if (t->Active())
            return true;
    return false;
}

// Checks the menu headings and then the search pop-up items against one expected state, returning
// false at the first action that differs; true checks that all are enabled, false that all are
// disabled, and empty lists pass either way.
bool headingsEnabled(bool expected)
{
    for (QAction *a : FormMain->Headings())
        if (a->isEnabled() != expected)
            return false;
    for (QAction *a : FormMain->SearchPopupItems())
        if (a->isEnabled() != expected)
            return false;
    return true;
}

// The text that follows the bracketed code in the connection step's error message; the expected
// message in missingTableFileStopsTheStep is built as code plus this tail, so a change in the
// program's wording has to be made here too.
const QString kTail = QStringLiteral("\r\n\r\nアプリケーション実行時エラー，開発元にご連絡ください．．．");

// Starts the built program in the folder, in the environment, as a child that
// goes with the test and leaves no core file behind should it abort.
bool StartProgram(QProcess &program, const QProcessEnvironment &env, const QString &dir)
{
    // Environment and folder only take effect on a process that has not started yet, so they are
    // set first.
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir);
    // The modifier runs in the child before exec: PR_SET_PDEATHSIG has the kernel kill the child
    // with SIGKILL when the test process dies, and a core limit of zero (soft and hard) keeps an
    // abort from writing a core file into the working folder, which the no-display test expects to
    // stay empty.
    program.setChildProcessModifier([] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
    });
    program.start(QStringLiteral(DIENVO_PROGRAM), QStringList());
    // False when the process has not started within ten seconds; callers wrap the call in QVERIFY.
    return program.waitForStarted(10000);
}

// A display no server answers: a number far above those a display server
// started here takes (the lowest free), with no server's lock or socket.
QString DisplayWithoutServer()
{
    // Tries 97, then 98 and so on, returning the first number with neither a lock file nor a
    // socket; if /tmp/.X97-lock exists the result is ":98" at the earliest; the loop has no upper
    // bound.
    for (int n = 97;; ++n)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            return QStringLiteral(":%1").arg(n);
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // The whole list is compared with ApplicationObjectNames, then a few positions are checked by
    // name, so a reordering shows which slot moved.
    void createsTheObjectsInOrder()
    {
        TestApp app;
        app.Start();
        const QList<QObject *> objects = ApplicationObjects();
        // The expected number of application objects right after start.
        QCOMPARE(objects.size(), 46);
        QStringList names;
        for (QObject *o : objects)
            names << o->objectName();
        QCOMPARE(names, ApplicationObjectNames());
        QCOMPARE(names.at(0), QStringLiteral("FormMain"));
        QCOMPARE(names.at(2), QStringLiteral("DataModule1"));
        QCOMPARE(names.at(9), QStringLiteral("AboutBox"));
        QCOMPARE(FormMain->Caption(), TFormMain::StartCaption());
        QVERIFY(headingsEnabled(false));
        QCOMPARE(FormMain->DbConnected, 0);
        // The backup folder lies one level above the start folder and has to exist as soon as the
        // program has started.
        QVERIFY(QDir(app.StartDir() + QStringLiteral("/../BackUp_KOVｽｹｼﾞｭｰﾙ")).exists());
        QCOMPARE(FormMain->StartDir, app.StartDir());
        QVERIFY(app.ShownTexts().isEmpty());
    }

    // Which file stops the step, and with which message, is the connection
    // step's own rule (tests/core); here, what the main window shows then.
    void missingTableFileStopsTheStep()
    {
        const QString message = QStringLiteral("【E-KOF22DB】") + kTail;
        TestApp app(false);
        // Only these two table files exist in the folder, so the connection step meets a missing
        // file.
        app.CreateTables({QStringLiteral("kovsystemini2.db"), QStringLiteral("kovsystemdb22.db")});
        app.Start();
        FormMain->Show();
        // Showing the main window arms the connection timer; the test then calls the timer's
        // handler itself instead of waiting for it to fire.
        QVERIFY(FormMain->TimerDBcon->Enabled());
        FormMain->TimerDBconTimer();
        QCOMPARE(app.ShownTexts(), QStringList{message});
        QCOMPARE(ui::Dialogs::Instance().Shown().first().type, ui::MsgType::Error);
        // After the failure the timer is off, so the step is not tried again, and the window is
        // left exactly as at start: no table open, menus disabled, start caption, DbConnected 0.
        QVERIFY(!FormMain->TimerDBcon->Enabled());
        QVERIFY(!anyTableOpen());
        QVERIFY(headingsEnabled(false));
        QCOMPARE(FormMain->Caption(), TFormMain::StartCaption());
        QCOMPARE(FormMain->DbConnected, 0);
    }

    void connectionOpensTablesAndEnablesMenus()
    {
        TestApp app;
        app.Start();
        FormMain->Show();
        // Here the timer fires on its own, so the check waits up to three seconds for DbConnected
        // to become 1.
        QTRY_COMPARE_WITH_TIMEOUT(FormMain->DbConnected, 1, 3000);  // the real one-second timer
        QVERIFY(app.ShownTexts().isEmpty());
        QCOMPARE(FormMain->Caption(), QStringLiteral("【勤務スケジュール支援ソフトウェア】  Dienvo Ver.1.0  - Marlune -"));
        QVERIFY(headingsEnabled(true));
        for (db::TTable *t : DataModule1->OpenOrder())
            QVERIFY2(t->Active(), qPrintable(t->TableName()));
        for (db::TDataSource *s : DataModule1->DataSourceOrder())
            QVERIFY(s->Enabled());
        QCOMPARE(FormMain->Image1->toolTip(), QStringLiteral("右ｸﾘｯｸ・ﾒﾆｭｰ"));
        QCOMPARE(FormMain->TimePatternCount, 0);
        // No time-pattern rows were seeded, so TimePatternCount is 0 and the first four columns of
        // every grid row stay empty.
        for (int r = 0; r < FormData->StringGrid1->RowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                QVERIFY(FormData->StringGrid1->Cells(c, r).isEmpty());

        // Shown again while connected: no second connection step.
        FormMain->Hide();
        // With DbConnected already 1, a new show leaves the connection timer off.
        FormMain->Show();
        QVERIFY(!FormMain->TimerDBcon->Enabled());
    }

    // The look-up rows as read by the connection step reach the master
    // form's choices and the data window's time patterns; what the rows
    // become is the step's own rule (tests/core).
    void connectionFillsTheLookupControls()
    {
        TestApp app;
        app.SeedRows(QStringLiteral("kovsystemini1"), {{"東京都", "中央区", "銀座", "104", "0061"},
                                                       {"大阪府", "北区", "梅田", "530", "0001"}});
        app.SeedRows(QStringLiteral("kovsystemini2"), {{"東京都", "中央区"}, {"東京都", "港区"}});
        app.SeedRows(QStringLiteral("kovsystemini3"), {{"9", "0", "18", "30"}, {"22", "5", "6", "0"}, {"10", "45", "19", "15"}});
        app.Start();
        // Stale content put in before connecting (a combo item, a grid cell far below the seeded
        // rows) must be gone afterwards, so the step clears before it fills.
        FormMmasta->ComboBoxZip3->addItem(QStringLiteral("stale"));
        FormData->StringGrid1->SetCell(3, 50, QStringLiteral("leftover"));
        app.Connect();
        QStringList zip3, zip2;
        for (int i = 0; i < FormMmasta->ComboBoxZip3->count(); ++i)
            zip3 << FormMmasta->ComboBoxZip3->itemText(i);
        for (int i = 0; i < FormMmasta->ComboBoxZip2->count(); ++i)
            zip2 << FormMmasta->ComboBoxZip2->itemText(i);
        // ComboBoxZip3 gets the third field of each kovsystemini1 row and ComboBoxZip2 the second
        // field of the kovsystemini2 rows.
        QCOMPARE(zip3, (QStringList{"銀座", "梅田"}));
        QCOMPARE(zip2, (QStringList{"港区", "中央区"}));
        QCOMPARE(FormMain->TimePatternCount, 3);
        // Each number from kovsystemini3 is shown with two digits: "9" becomes "09", "5" becomes
        // "05", "0" becomes "00"; two-digit values stay as they are.
        const QStringList expected[] = {{"09", "00", "18", "30"}, {"22", "05", "06", "00"}, {"10", "45", "19", "15"}};
        for (int r = 0; r < 3; ++r)
            QCOMPARE(FormData->StringGrid1->Row(r), expected[r]);
        QVERIFY(FormData->StringGrid1->Cells(3, 50).isEmpty());
    }

    void connectionArmsThePasswordLock_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("locked");
        // A stored password must arm the lock (1); with no password the lock stays 0.
        QTest::newRow("registered") << QStringLiteral("secret") << 1;
        QTest::newRow("none") << QString() << 0;
    }
    void connectionArmsThePasswordLock()
    {
        QFETCH(QString, password);
        QFETCH(int, locked);
        TestApp app;
        app.Start();
        FormPasswd->SavePassword->SetCaption(password);
        // Locked starts at the opposite of the expected value, so each row can only pass if the
        // connection step actually writes it.
        FormPwdBreak->Locked = 1 - locked;
        app.Connect();
        QCOMPARE(int(FormPwdBreak->Locked), locked);
    }

    void recoveryReconnectsThroughTheMainWindow()
    {
        TestApp app;
        app.Start();
        FormPasswd->SavePassword->SetCaption(QStringLiteral("secret"));
        FormMain->Show();
        app.Connect();
        FormPwdBreak->Locked = 0;  // unlocked by the user
        FormMain->Hide();
        FormMmasta->Show();

        // Called from the master form with two of the data module's tables.
        DatabaseProtectionRecovery(FormMmasta, {DataModule1->kovsystemdb01, DataModule1->kovsystemini1});
        QCOMPARE(app.ShownTexts(), QStringList{QStringLiteral(
            "データベース保護のため，一旦当該ソフトウェアを終了することを推奨します．．．\r\n\r\nメインフォームに戻ります．")});
        // kovsystemdb01, one of the tables passed, is closed, while vuvadovudor20, which was not
        // passed, stays open.
        QVERIFY(!DataModule1->kovsystemdb01->Active());
        QVERIFY(DataModule1->vuvadovudor20->Active());
        QVERIFY(!FormMmasta->isVisible());
        QVERIFY(FormMain->isVisible());
        // Recovery hides the calling form, shows the main window and puts DbConnected back to 0
        // with the timer armed, so that the next tick reconnects.
        QCOMPARE(FormMain->DbConnected, 0);
        QVERIFY(FormMain->TimerDBcon->Enabled());

        FormMain->TimerDBconTimer();
        QCOMPARE(FormMain->DbConnected, 1);
        QVERIFY(DataModule1->kovsystemdb01->Active());
        QVERIFY(DataModule1->kovsystemini1->Active());
        // The password is still stored, so reconnecting locks again what the user had unlocked.
        QCOMPARE(int(FormPwdBreak->Locked), 1);
    }

    void shutDownClosesEverything()
    {
        TestApp app;
        app.Start();
        FormMain->Show();
        app.Connect();
        // The log, the memo and Timer3 are each given state here so that the shut-down has
        // something to clear in each of them.
        FormLog->AddLine(QStringLiteral("【従業員マスタ新規追加】 A000001"));
        FormMain->Memo1->show();
        FormMain->Timer3->SetEnabled(true);
        TRIGGER(FormMain, "Nexit");
        QVERIFY(!FormMain->isVisible());
        QVERIFY(!anyTableOpen());
        QVERIFY(!DataModule1->Database1->Connected());
        for (db::TDataSource *s : DataModule1->DataSourceOrder())
            QVERIFY(!s->Enabled());
        QVERIFY(FormLog->Lines().isEmpty());
        QVERIFY(!FormMain->Memo1->isVisible());
        QVERIFY(!FormMain->Timer3->Enabled());
    }

    // The program's teardown hides every window while it is whole: its own
    // hide runs, and no handler runs on a window half destroyed (Qt's base
    // destructor closes a window still shown, the focus leaves its field).
    void teardownHidesEachWindowWhole()
    {
        TestApp app;
        app.Start();
        FormMain->Show();
        app.Connect();
        // N28 opens further windows, so that FormUser and others are still shown when the teardown
        // runs.
        TRIGGER(FormMain, "N28");
        QStringList shown, hiddenWhole;
        for (QObject *o : ApplicationObjects()) {
            auto *form = qobject_cast<ui::TForm *>(o);
            if (!form || !form->isVisible())
                continue;
            shown << form->objectName();
            // The name is added only when a form's own hide runs; a form that is destroyed without
            // being hidden never adds itself, and the comparison below then fails.
            connect(form, &ui::TForm::hidden, [&hiddenWhole, form] { hiddenWhole << form->objectName(); });
        }
        QVERIFY(shown.contains(QStringLiteral("FormUser")));
        app.Stop();
        // Both lists are sorted so that they are compared as sets; the order in which the teardown
        // hides the forms is not checked.
        std::sort(shown.begin(), shown.end());
        std::sort(hiddenWhole.begin(), hiddenWhole.end());
        QCOMPARE(hiddenWhole, shown);
    }

    void progressWindow()
    {
        TestApp app;
        app.Start();
        FormBar->Show();
        // The first show sets the bar to 4 and starts Timer1; a second show leaves it at 4.
        QCOMPARE(FormBar->ProgressBar1->value(), 4);
        QVERIFY(FormBar->Timer1->Enabled());
        FormBar->Show();
        QCOMPARE(FormBar->ProgressBar1->value(), 4);
        FormBar->ProgressBar1->setValue(100);
        // On a full bar (100) the timer handler starts it again from 4.
        FormBar->Timer1Timer();
        QCOMPARE(FormBar->ProgressBar1->value(), 4);
        // Hidden with no window shown after it, the bar goes once the
        // handler gives the event loop back.
        FormBar->Hide();
        QVERIFY(FormBar->isVisible());
        QTRY_VERIFY(!FormBar->isVisible());
        // Hiding keeps the value that was set, stops the timer, and leaves the window at its fixed
        // size.
        QCOMPARE(FormBar->ProgressBar1->value(), 100);
        QVERIFY(!FormBar->Timer1->Enabled());
        QCOMPARE(FormBar->size(), QSize(268, 19));
    }

    void logKeepsEntriesAndCopiesSelection()
    {
        TestApp app;
        app.Start();
        FormLog->AddLine(QStringLiteral("【所属部門（部署）登録】 総務"));
        FormLog->Show();
        FormLog->Close();  // closing hides it and brings the main window back
        QVERIFY(FormMain->isVisible());
        // Lines added while the log is hidden are kept after those added before.
        FormLog->AddLine(QStringLiteral("【所属部門（部署）削除】 総務"));
        QCOMPARE(FormLog->Lines(), (QStringList{"【所属部門（部署）登録】 総務", "【所属部門（部署）削除】 総務"}));

        FormLog->Show();
        QTextCursor cursor = FormLog->RichEdit1->textCursor();
        cursor.setPosition(0);
        // Twelve characters from the start cover the bracketed heading of the first line, which is
        // what Ncopy is expected to put on the clipboard.
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 12);
        FormLog->RichEdit1->setTextCursor(cursor);
        TRIGGER(FormLog, "Ncopy");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("【所属部門（部署）登録】"));
        TRIGGER(FormLog, "Ncut");  // read-only: nothing is removed
        QCOMPARE(FormLog->Lines().size(), 2);
    }

    void logKeepsLinesAsWritten_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("markup in a name") << QStringList{QStringLiteral("【所属部門（部署）登録】 <b>営業</b>")};
        QTest::newRow("entity and spaces") << QStringList{QStringLiteral("【所属部門（部署）登録】 &lt;A&gt;  B")};
        QTest::newRow("empty first line") << QStringList{QString(), QStringLiteral("【ｽｹｼﾞｭｰﾙ作成済】")};
    }
    void logKeepsLinesAsWritten()
    {
        QFETCH(QStringList, lines);
        TestApp app;
        app.Start();
        for (const QString &line : lines)
            FormLog->AddLine(line);
        QCOMPARE(FormLog->Lines(), lines);
        // The plain text must equal the lines joined with newlines: markup and entities stay
        // literal instead of being rendered, double spaces stay, and an empty first line stays an
        // empty line.
        QCOMPARE(FormLog->RichEdit1->toPlainText(), lines.join(QLatin1Char('\n')));
        // After the shut-down's clearing the next line is the first again.
        FormLog->RichEdit1->clear();
        QVERIFY(FormLog->Lines().isEmpty());
        FormLog->AddLine(QStringLiteral("x"));
        QCOMPARE(FormLog->Lines(), QStringList{QStringLiteral("x")});
    }

    void helpOpensOnTheFirstTab()
    {
        TestApp app;
        app.Start();
        // Ten tabs; tab indexes count from 0 and RichEdit numbers from 1, so TabSheet(8) holds
        // RichEdit9, and every RichEdit from 1 to 10 must have text.
        QCOMPARE(FormHelp->PageControl1->count(), 10);
        QCOMPARE(FormHelp->PageControl1->tabText(7), QStringLiteral("機能"));
        QCOMPARE(FormHelp->TabSheet(8)->findChild<QTextEdit *>()->objectName(), QStringLiteral("RichEdit9"));
        for (int t = 1; t <= 10; ++t)
            QVERIFY2(!FormHelp->RichEdit(t)->toPlainText().trimmed().isEmpty(), qPrintable(QString::number(t)));
        // Any tab chosen before the window is shown is put back to the first one by Show.
        FormHelp->PageControl1->setCurrentIndex(4);
        FormHelp->Show();
        QCOMPARE(FormHelp->PageControl1->currentIndex(), 0);
        FormHelp->Close();
        QVERIFY(!FormHelp->isVisible());
        QVERIFY(FormMain->isVisible());
    }

    // The display server ends under the program (a logout with the program
    // open): Qt's display plugin ends the process with exit(1), which must
    // run its exit handlers without a fault.
    void endsWhenTheDisplayGoesAway()
    {
        // xwininfo is used to see the server's windows; without it, or without Xvfb, the test is
        // skipped instead of failing.
        if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
            QSKIP("no xwininfo on this machine");
        TestApp app;
        QProcess xvfb;
        const QString display = OpenDisplayServer(xvfb, QStringLiteral("1024x768x24"));
        if (display.isEmpty())
            QSKIP("no display server (Xvfb) on this machine");
        // The server is stopped on every way out of the test, an early return after a failed check
        // included.
        const auto stopServer = qScopeGuard([&xvfb] { StopDisplayServer(xvfb); });

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        // xcb makes the program use the X display of the Xvfb started here, whatever the test
        // process itself runs on.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QVERIFY(StartProgram(program, env, app.StartDir()));
        // Kills the program if it is still running when the test leaves, so that a failed check
        // does not leave it behind.
        const auto stopProgram = qScopeGuard([&program] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished(5000);
            }
        });

        // Up and connected: the server has the main window under its connected caption.
        auto mainWindowUp = [&display] {
            QProcess xwininfo;
            xwininfo.start(QStringLiteral("xwininfo"),
                           {QStringLiteral("-display"), display, QStringLiteral("-root"), QStringLiteral("-tree")});
            xwininfo.waitForFinished(5000);
            const QString windows = QString::fromUtf8(xwininfo.readAllStandardOutput());
            // xwininfo prints window names in quotes, and the connected caption only appears once
            // the connection step has succeeded, so this finds the main window both up and
            // connected.
            return windows.contains(QLatin1Char('"') + TFormMain::ConnectedCaption() + QLatin1Char('"'));
        };
        QDeadlineTimer up(30000);
        // Polls every 200 ms for up to 30 seconds, and stops early if the program has already
        // ended.
        while (!mainWindowUp() && program.state() == QProcess::Running && !up.hasExpired())
            QThread::msleep(200);
        QVERIFY2(mainWindowUp(), qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));

        // The server goes away while the program is still running.
        StopDisplayServer(xvfb);
        QVERIFY2(program.waitForFinished(30000), "the program did not end within 30 s of its display's end");
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(err));
        // A normal exit with code 1 means the program left through exit(1) and was not ended by a
        // signal.
        QVERIFY2(program.exitCode() == 1, qPrintable(err));

        // The folder as after any end of the process: free, its tables whole.
        app.Start();
        app.Connect();
        QCOMPARE(FormMain->DbConnected, 1);
        QVERIFY(app.ShownTexts().isEmpty());
    }

    // Started where no display answers, the program ends as when its display
    // goes away later: Qt says why, and the status is 1, not an abort.
    void endsWhenNoDisplayAnswersAtTheStart()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString display = DisplayWithoutServer();
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        // Qt picks its platform itself, as on a desktop: X, there being no Wayland.
        for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        // A new, empty temporary folder, so that anything the program writes, a core file
        // included, shows up in the last check.
        QVERIFY(StartProgram(program, env, dir.path()));
        const auto stopProgram = qScopeGuard([&program] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished(5000);
            }
        });

        // The program has to end by itself within the watchdog time; the guard above kills it if
        // it does not.
        QVERIFY2(program.waitForFinished(kHangWatchdogMs), "the program did not end without a display");
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(err));
        QVERIFY2(program.exitCode() == 1, qPrintable(err));
        // Qt names the display it could not reach, so the exit is known to come from the missing
        // display and not from some other failure.
        QVERIFY2(err.contains(QStringLiteral("could not connect to display ") + display), qPrintable(err));
        // The folder must still be empty after the program ends.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

TEST_MAIN(TestStartup)
#include "tst_startup.moc"
