// The employee master form itself: its controls, show, hide, close and back,
// navigation, the edited-record blink, print and printer commands, the field
// entry aids and the address assist.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>

#include "TestMain.h"
#include "master/UnitSupport.h"
#include "platform/host/Printer.h"
#include "tst_mmasta_fixture.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Typing.h"

using namespace mt;

namespace {

// The message the form shows for each refused move or filter switch while the shown record holds
// unsaved typing. Several tests expect it once for every refused command, for example three times
// after Next, Tail and N_back.
const QString kEditMode = QStringLiteral("★ 編集モードです．編集時登録完了してください！");
// The message a printable key pressed in a selection-only choice brings up. keyGuardRefusesTyping
// expects it once for each key it presses.
const QString kGuard = QStringLiteral("▼ キー入力禁止！選択入力厳守！");
// The message that choosing a birth month or day brings up while no birth year is stored.
// birthMonthAndDayNeedAYear expects it once for each refused choice.
const QString kAskYear = QStringLiteral("☆ 西暦何年生まれでしょうか．．．任意入力項目．");

// The form's record navigation buttons by name: Head, Tail, Back or Next.
void clickNavigation(TFormMmasta *f, const QString &button)
{
    // Any text other than Head, Tail or Back falls through to SpeedBtnNext. A data row with a
    // misspelled button name therefore clicks Next rather than failing in this helper.
    if (button == QLatin1String("Head"))
        CLICK(f, "SpeedBtnHead");
    else if (button == QLatin1String("Tail"))
        CLICK(f, "SpeedBtnTail");
    else if (button == QLatin1String("Back"))
        CLICK(f, "SpeedBtnBack");
    else
        CLICK(f, "SpeedBtnNext");
}

}  // namespace

// Every slot builds a fresh program through MasterProgram or TestApp, except navigation, whose
// rows share one through RowsShare. Slots with a _data twin run once for each row that twin adds.
class TestMmastaForm : public QObject {
    Q_OBJECT
private slots:
    // Compares the form's built-in layout with the three-employee seed. The grid has 3 rows, one
    // for each seeded employee, and 23 columns. The first name edit shows 青木 because the form
    // opens on record 0.
    void controlsAsDesigned()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        // The grab block below also resizes the form back to 875x680 after its larger picture, so
        // the later checks in that block see this size again.
        QCOMPARE(f->size(), QSize(875, 680));
        QCOMPARE(f->InputGroups().size(), 10);
        QCOMPARE(f->KeyedEdits().size(), 15);
        QCOMPARE(f->SpeedBtnEditRec->text(), QStringLiteral("Edit Rec"));
        QCOMPARE(f->SpeedBtnNext->text(), QStringLiteral("Next⇒"));
        QCOMPARE(f->SpeedBtnSearch->toolTip(), QStringLiteral("姓名（氏名）検索"));
        QCOMPARE(f->N_back->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        QCOMPARE(f->DBRadioGroup1->Items(), (QStringList{QStringLiteral("就業中"), QStringLiteral("退社済")}));
        QCOMPARE(f->ComboBoxZip1->count(), 47);
        // The 47 prefecture items run from index 0 to 46. The first item is padded with spaces,
        // and the checks compare that padding as it is.
        QCOMPARE(f->ComboBoxZip1->itemText(0), QStringLiteral("愛知県  "));
        QCOMPARE(f->ComboBoxZip1->itemText(46), QStringLiteral("和歌山県"));
        // Before anything is chosen, the prefecture choice shows its prompt text instead of an
        // item.
        QCOMPARE(f->ComboBoxZip1->currentText(), QStringLiteral("都道府県"));
        QCOMPARE(f->CmbBoxIdHead->count(), 11);
        // Read-only edits: pale cyan, nothing typed reaches them.
        for (ui::TDBEdit *e : {f->DBEditTel, f->DBEditFax, f->DBEditHandy, f->DBEditID, f->DBEditSex, f->DBEditYear,
                               f->DBEditMonth, f->DBEditDay, f->DBEditTrafic, f->DBEditSect, f->DBEditKind, f->DBEditEnter}) {
            // QVERIFY2 carries the object name, so a failure names the edit that was writable.
            QVERIFY2(e->ReadOnly(), qPrintable(e->objectName()));
            QCOMPARE(e->palette().color(QPalette::Base), QColor(200, 255, 255));
        }
        // The year box accepts four characters. The birthYear rows and the pasted year in
        // enterInTheYearBoxRunsTheCheck rely on this limit.
        QCOMPARE(ui::LineLimit(f->DBEditSect).max, 20);
        QCOMPARE(ui::LineLimit(f->MaskEditYear).max, 4);
        QVERIFY(f->DBGrid1->ReadOnly());
        // One grid row for each employee seeded by ThreeEmployees.
        QCOMPARE(f->DBGrid1->model()->rowCount(), 3);
        QCOMPARE(f->DBGrid1->model()->columnCount(), 23);
        QCOMPARE(f->DBEditName1->text(), QStringLiteral("青木"));

        // A picture for a person to look at, on request.
        const QString grab = qEnvironmentVariable("MMASTA_GRAB");
        // Runs only when MMASTA_GRAB holds a file name. It saves three pictures: record 2 at the
        // designed size, then at 1100x850 with "-large" added before ".png", then new-record mode
        // with prefix MA with "-new" added. For example, shot.png also gives shot-large.png and
        // shot-new.png.
        if (!grab.isEmpty()) {
            CLICK(f, "SpeedBtnNext");
            // Lets the move to the next record repaint before the grab.
            QCoreApplication::processEvents();
            f->grab().save(grab);
            f->resize(1100, 850);
            QCoreApplication::processEvents();
            f->grab().save(QString(grab).replace(QStringLiteral(".png"), QStringLiteral("-large.png")));
            f->resize(875, 680);
            CLICK(f, "SpeedBtnClear");
            // The result is ignored here because the step only sets up a picture, not a check.
            choose(f->CmbBoxIdHead, QStringLiteral("MA"));
            QCoreApplication::processEvents();
            f->grab().save(QString(grab).replace(QStringLiteral(".png"), QStringLiteral("-new.png")));
        }
    }

    // Starts on an empty master, then restarts on the three-employee seed, and checks which
    // commands each state enables.
    void showSwitchesCommandsByTheMaster()
    {
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        // Empty master: new-record mode; the status display "Non" in black.
        QVERIFY(f->SpeedBtnNewRec->isEnabled() && f->CmbBoxIdHead->isEnabled());
        // The pointers are of different button types, so the braced list needs the explicit
        // std::initializer_list<QWidget *> to deduce a single element type.
        for (QWidget *w : std::initializer_list<QWidget *>{f->SpeedBtnClear, f->SpeedBtnEditRec, f->SpeedBtnHead,
                                                           f->SpeedBtnTail, f->SpeedBtnBack, f->SpeedBtnNext,
                                                           f->SpeedBtnSearch, f->ToolBtnSearch, f->ToolBtnCleanUp,
                                                           f->SpeedBtnSmasta})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(f->PanelStatus->Caption(), QStringLiteral("Non"));
        QCOMPARE(f->PanelStatus->palette().color(QPalette::WindowText), QColor(Qt::black));
        // Timer1 runs even on an empty master. It drives the Edit Rec blink that blinkWhileEdited
        // steps.
        QVERIFY(f->Timer1->Enabled());

        // The next start finds three employees.
        threeEmployees(b);
        // threeEmployees stops the program and shows a new form, so f must be read from FormMmasta
        // again. The old pointer would refer to the replaced form.
        f = FormMmasta;
        QVERIFY(!f->SpeedBtnNewRec->isEnabled() && !f->CmbBoxIdHead->isEnabled());
        QVERIFY(f->SpeedBtnClear->isEnabled() && f->SpeedBtnSmasta->isEnabled() && f->ToolBtnCleanUp->isEnabled());
        // After a show the panel reads "No. 1", with the prefix. After a navigation click it holds
        // the bare number, as the navigation slot checks.
        QCOMPARE(f->StatusPanel(1), QStringLiteral("No. 1"));
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 3"));
        QCOMPARE(f->PanelStatus->Caption(), QStringLiteral("就業中"));
        // The status caption of an employed record is drawn in green (0, 128, 0). The "Non" of an
        // empty master is drawn in black.
        QCOMPARE(f->PanelStatus->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QVERIFY(!f->StatusTouchedFlag() && !f->JustRegisteredFlag());
    }

    // Each row gives a button, the 0-based record to start on, the record expected afterwards, and
    // the single message expected, where empty means none. For example, "next on the last" starts
    // on record 2 and stays there with the end message. "head always" shows the begin message even
    // though it moved.
    void navigation_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("startAt");
        QTest::addColumn<int>("endAt");
        QTest::addColumn<QString>("message");
        const QString begin = QStringLiteral("↑ DATA RECORD BEGIN．．．");
        const QString end = QStringLiteral("⇔ DATA RECORD END．．．");
        QTest::newRow("head always") << "Head" << 1 << 0 << begin;
        QTest::newRow("head on the first") << "Head" << 0 << 0 << begin;
        QTest::newRow("tail always") << "Tail" << 0 << 2 << end;
        QTest::newRow("back moves") << "Back" << 2 << 1 << QString();
        QTest::newRow("back on the first") << "Back" << 0 << 0 << begin;
        QTest::newRow("next moves") << "Next" << 0 << 1 << QString();
        QTest::newRow("next on the last") << "Next" << 2 << 2 << end;
    }
    // The rows share one program. Each row therefore moves to startAt itself, and only then clears
    // the shown texts, so that only the click's messages are compared.
    void navigation()
    {
        QFETCH(QString, button);
        QFETCH(int, startAt);
        QFETCH(int, endAt);
        QFETCH(QString, message);
        // The rows only move: they share the three employees.
        MasterProgram &b = RowsShare<MasterProgram>([] { return std::make_unique<MasterProgram>(ThreeEmployees()); });
        TFormMmasta *f = FormMmasta;
        master()->MoveTo(startAt);
        b.clearShown();
        clickNavigation(f, button);
        QCOMPARE(master()->RecNo(), endAt);
        QCOMPARE(b.shown(), message.isEmpty() ? QStringList() : QStringList{message});
        // The record number alone, without "No. ".
        QCOMPARE(f->StatusPanel(1), QString::number(endAt + 1));
        // The caption is built from the current record's surname and given name, so it must follow
        // every move.
        QCOMPARE(f->Caption(), QStringLiteral("従業員マスタ登録 ．．．．．⇒ ") + field(QStringLiteral("苗字"))
                                   + QLatin1Char(' ') + field(QStringLiteral("名前")));
        QCOMPARE(f->PanelStatus->Caption(), field(QStringLiteral("就業状態")));
    }

    // Each navigation button has its own error code, which follows the connection message after
    // "Error-Code:".
    void navigationFailure_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("code");
        QTest::newRow("head") << "Head" << "SDBN-H";
        QTest::newRow("tail") << "Tail" << "SDBN-T";
        QTest::newRow("back") << "Back" << "SDBN-B";
        QTest::newRow("next") << "Next" << "SDBN-N";
    }
    // With the master closed beforehand, each navigation click fails. The test expects exactly one
    // message ending in the row's code, and the form, the connection flag and the caption left as
    // they were.
    void navigationFailure()
    {
        QFETCH(QString, button);
        QFETCH(QString, code);
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        master()->Close();
        const QString caption = f->Caption();
        clickNavigation(f, button);
        QCOMPARE(b.shown(), QStringList{QStringLiteral("データベース接続異常！\r\n\r\nError-Code:") + code});
        // Nothing else: the form stays, the connection flag too.
        QVERIFY(f->isVisible());
        // The flag stays at 1 here. In contrast, a failed show in
        // failedShowEndsInTheProtectionRecovery drops it to 0.
        QCOMPARE(int(MainState->DbConnected), 1);
        QCOMPARE(f->Caption(), caption);
    }

    // Typing into the kana edit puts the form into edit mode. Next, Tail and N_back are then each
    // refused with kEditMode, and the record stays at 0.
    void unsavedTypingRefusesToLeaveTheRecord()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        type(f->DBEditKana, QStringLiteral("アオキ"));
        QVERIFY(f->EditMode());
        CLICK(f, "SpeedBtnNext");
        CLICK(f, "SpeedBtnTail");
        TRIGGER(f, "N_back");
        QCOMPARE(b.shown(), (QStringList{kEditMode, kEditMode, kEditMode}));
        QCOMPARE(master()->RecNo(), 0);
        QVERIFY(f->isVisible());

        // The close box drops the change with its message.
        b.clearShown();
        // The close box is not refused like the other commands. It shows the discard message,
        // hides the form and brings back the main window.
        f->close();
        QCOMPARE(b.shown(), QStringList{QStringLiteral("★ 編集モード中のため，編集時登録が拒否されました．．．\r\n\r\n"
                                                       "☆ 編集が反映登録されませんでした．．．登録無効！")});
        QVERIFY(!f->isVisible());
        QVERIFY(MainWindow()->isVisible());
        // "Nothing" is the seeded kana value. The check looks at both the open table and the
        // stored file, so the typed アオキ must have reached neither.
        QCOMPARE(field(QStringLiteral("フリガナ")), QStringLiteral("Nothing"));
        QCOMPARE(FileRecords(b.file(QStringLiteral("kovsystemdb01")), QStringLiteral("kovsystemdb01")).first().value(
                     QStringLiteral("フリガナ")),
                 QStringLiteral("Nothing"));
        QVERIFY(master()->Active());
        // The table stays open after the close, but Timer1 stops, so no blink runs while the form
        // is hidden.
        QVERIFY(!f->Timer1->Enabled());
    }

    // Browsing under the NworkOn filter and then leaving shows no message. The hide resets the
    // filter choice and blanks the status panel to a single space.
    void backLeavesABrowsedForm()
    {
        MasterProgram b(ThreeEmployees());
        TRIGGER(FormMmasta, "NworkOn");
        TRIGGER(FormMmasta, "N_back");
        QVERIFY(b.shown().isEmpty());
        QVERIFY(!FormMmasta->isVisible());
        QVERIFY(MainWindow()->isVisible());
        // The hide ticks 全件表示 again and ends the filter.
        QVERIFY(FormMmasta->Ndefault->isChecked() && !FormMmasta->NworkOn->isChecked());
        QVERIFY(!master()->Filtered());
        QCOMPARE(FormMmasta->PanelStatus->Caption(), QStringLiteral(" "));
    }

    // Shown again, the form is on the first record: its caption names no
    // employee browsed before.
    void reopenedFormNamesNoEarlierRecord()
    {
        // Next moves to record 1 and sets a caption with the employee's name. After leaving and
        // reopening through Nmasta1, the form must be back on record 0 with the plain caption.
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        CLICK(f, "SpeedBtnNext");
        QVERIFY(f->Caption().contains(QStringLiteral("⇒")));
        TRIGGER(f, "N_back");
        TRIGGER(MainWindow(), "Nmasta1");
        QVERIFY(f->isVisible());
        QCOMPARE(master()->RecNo(), 0);
        QCOMPARE(f->StatusPanel(1), QStringLiteral("No. 1"));
        QCOMPARE(f->Caption(), QStringLiteral("従業員マスタ登録"));
        QVERIFY(b.shown().isEmpty());
    }

    // The timer handlers are called directly rather than waited for, so each colour step is
    // checked deterministically. In browse mode a Timer1 tick gives blue and keeps Timer1 running.
    // In edit mode a Timer1 tick gives yellow and hands over to Timer2, whose tick gives red and
    // hands back. After Edit Rec, the colour returns to blue.
    void blinkWhileEdited()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        f->Timer1Timer();
        QCOMPARE(f->EditRecColor(), QColor(Qt::blue));
        QVERIFY(f->Timer1->Enabled());

        choose(f->ComboBoxSex, QStringLiteral("女♀"));
        QVERIFY(f->EditMode());
        f->Timer1Timer();
        QCOMPARE(f->EditRecColor(), QColor(Qt::yellow));
        QVERIFY(!f->Timer1->Enabled() && f->Timer2->Enabled());
        f->Timer2Timer();
        QCOMPARE(f->EditRecColor(), QColor(Qt::red));
        QVERIFY(f->Timer1->Enabled() && !f->Timer2->Enabled());

        CLICK(f, "SpeedBtnEditRec");
        f->Timer1Timer();
        QCOMPARE(f->EditRecColor(), QColor(Qt::blue));
    }

    // Clear puts the table into Insert state with a pending row. The test checks that neither
    // N_back nor the close box ends this mode, and that showing the form again resumes it.
    void newRecordModeSurvivesHiding()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        CLICK(f, "SpeedBtnClear");
        QCOMPARE(f->Caption(), QStringLiteral("紹介者マスタ登録 ．．．⇒ 新規登録モード．．．"));
        QCOMPARE(f->StatusPanel(1), QStringLiteral("New!"));
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 3"));
        // In new-record mode every input group is disabled until an ID is given.
        for (QWidget *g : f->InputGroups())
            QVERIFY(!g->isEnabled());
        QVERIFY(f->SpeedBtnNewRec->isEnabled() && !f->SpeedBtnClear->isEnabled());
        QCOMPARE(master()->GetState(), db::TTable::State::Insert);
        // An empty new row is no edit; once it is filled the Edit Rec caption blinks.
        f->Timer1Timer();
        QCOMPARE(f->EditRecColor(), QColor(Qt::blue));
        // Giving the ID prefix and tail fills the row, so it now counts as an edit and the next
        // tick turns the caption yellow.
        choose(f->CmbBoxIdHead, QStringLiteral("KA"));
        CLICK(f, "BitBtnIdTail");
        f->Timer1Timer();
        QCOMPARE(f->EditRecColor(), QColor(Qt::yellow));

        TRIGGER(f, "N_back");
        QCOMPARE(b.lastShown(), QStringLiteral("★ 新規レコード登録モードです．\r\n\r\n☆ 登録完了未遂中．．．"));
        QVERIFY(f->isVisible());

        // The close box hides the form but keeps the Insert state. It disables the listed main
        // menu commands, leaving only Nmasta enabled to return.
        f->close();
        QCOMPARE(b.lastShown(), QStringLiteral("★ 新規レコード登録モード中です．．．\r\n\r\n☆ 登録完了未遂中．．．新規登録状態継続中．．．"));
        for (const char *name : {"Naction", "Ninit", "Nschedu", "Nsearch", "Nprint", "Nfunc", "Nkovinfo", "NmastaView",
                                 "NIDSearch", "NSCSearch", "NDBStatus", "NSchedule"})
            QVERIFY2(!MainState->Item(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(MainState->Item(QStringLiteral("Nmasta"))->isEnabled());
        QCOMPARE(master()->GetState(), db::TTable::State::Insert);

        b.clearShown();
        f->Show();
        // Showing the form again repeats the new-record message with an extra line asking the user
        // to finish the registration.
        QCOMPARE(b.shown(), QStringList{QStringLiteral("★ 新規レコード登録モードです．\r\n\r\n☆ 登録完了未遂中．．．\r\n\r\n"
                                                       "▽ 新規データ登録を完了してください！")});
        QCOMPARE(master()->GetState(), db::TTable::State::Insert);
        // Finishing the registration frees the main menu again on leaving.
        b.registerEmployee(QStringLiteral("WA"), QStringLiteral("和田"), QStringLiteral("四郎"));
        TRIGGER(f, "N_back");
        QVERIFY(MainState->Item(QStringLiteral("Nsearch"))->isEnabled());
        QVERIFY(MainState->Item(QStringLiteral("NmastaView"))->isEnabled());
    }

    // A pending new row is in place when the protection recovery runs. The recovery closes the
    // table, hides the form and leaves new-record mode, with the input groups enabled again.
    void recoveryHideLeavesTheTablesClosed()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        CLICK(f, "SpeedBtnClear");  // new-record mode with a pending row
        DatabaseProtectionRecovery(f, {master()});
        QCOMPARE(b.shown(), QStringList{DatabaseProtectionMessage()});
        QVERIFY(!master()->Active());
        QVERIFY(!f->isVisible());
        // The pending row went with the closed table, and new-record mode with it.
        QVERIFY(!f->SpeedBtnNewRec->isEnabled());
        for (QWidget *g : f->InputGroups())
            QVERIFY(g->isEnabled());
        QVERIFY(MainState->Item(QStringLiteral("NmastaView"))->isEnabled());
        // After reconnecting, the show brings no message and the total is still 3, so the pending
        // row never reached the file.
        b.app.Connect();
        b.clearShown();
        f->Show();
        QVERIFY(b.shown().isEmpty());
        QVERIFY(f->SpeedBtnClear->isEnabled());
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 3"));
    }

    // The department list is refilled while the form is hidden. On the next show no item is
    // selected, while the place choice shows its prompt text.
    void departmentChoiceStartsUnselected()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        f->Hide();
        f->ComBoxSection->clear();
        f->ComBoxSection->addItem(QStringLiteral("営業部"));
        f->ComBoxSection->addItem(QStringLiteral("総務部"));
        f->Show();
        QCOMPARE(f->ComBoxSection->currentIndex(), -1);
        QCOMPARE(f->ComBoxSection->currentText(), QString());
        QCOMPARE(f->ComboBoxZip3->currentText(), QStringLiteral("所在地"));
    }

    // Deleting the master file while the form is hidden makes the next show fail. The test expects
    // the protection message and a return to the main window with the connection flag at 0.
    void failedShowEndsInTheProtectionRecovery()
    {
        MasterProgram b(ThreeEmployees());
        FormMmasta->Hide();
        QVERIFY(QFile::remove(b.file(QStringLiteral("kovsystemdb01"))));
        b.clearShown();
        FormMmasta->Show();
        QCOMPARE(b.shown(), QStringList{DatabaseProtectionMessage()});
        QVERIFY(!FormMmasta->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QCOMPARE(int(MainState->DbConnected), 0);
        QVERIFY(!master()->Active());
    }

    // The master file gone, or replaced by an empty file of other columns,
    // after the connection: the form's first show, a later show and its hide
    // each end in the protection recovery with the tables they touched, and
    // the program runs on. The next connection step names the file; put
    // back, it serves again.
    void tableFileLostAfterTheConnection_data()
    {
        // The two loops make six rows, 2 file states times 3 moments, all on kovsystemdb01 with
        // the same code. The rows are named, for example, "master gone, hide".
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("otherColumns");
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("code");
        for (bool other : {false, true}) {
            const char *how = other ? "other columns" : "gone";
            for (const char *when : {"first show", "later show", "hide"})
                QTest::addRow("master %s, %s", how, when) << QStringLiteral("kovsystemdb01") << other
                                                         << QString::fromLatin1(when) << QStringLiteral("【E-KOF01DB】");
        }
    }
    // This slot uses TestApp directly, because the main window must stay shown and the form must
    // be opened through Nmasta1, which MasterProgram does not do.
    void tableFileLostAfterTheConnection()
    {
        QFETCH(QString, table);
        QFETCH(bool, otherColumns);
        QFETCH(QString, when);
        QFETCH(QString, code);
        TestApp app;
        app.Seed(ThreeEmployees());
        app.Start();
        MainWindow()->Show();
        app.Connect();
        const QString file = app.FilePath(table + QStringLiteral(".db"));
        // For "first show", the form has not been opened when the file is lost. For "later show",
        // it was opened and left. For "hide", it stays open until the failing N_back.
        if (when != QLatin1String("first show")) {
            TRIGGER(MainWindow(), "Nmasta1");
            QCOMPARE(FormMmasta->StatusPanel(2), QStringLiteral("Total 3"));
            if (when == QLatin1String("later show"))
                TRIGGER(FormMmasta, "N_back");
        }
        // The file is renamed rather than removed so that it can be put back at the end.
        QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
        if (otherColumns)
            ExecSqlChecked(file, QStringLiteral("CREATE TABLE %1 (管理ID TEXT, 苗字 TEXT);").arg(table));
        app.ClearShown();
        if (when == QLatin1String("hide"))
            TRIGGER(FormMmasta, "N_back");
        else
            TRIGGER(MainWindow(), "Nmasta1");
        QCOMPARE(app.ShownTexts(), QStringList{DatabaseProtectionMessage()});
        QVERIFY(!FormMmasta->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QCOMPARE(int(MainState->DbConnected), 0);
        QVERIFY(!master()->Active());
        // Only a failing hide is expected to close the four tables the leaving step touches.
        if (when == QLatin1String("hide"))
            for (db::TTable *t : {DataModule1->vuvadovudor20, DataModule1->kovsystemdb21, DataModule1->kovsystemdb22,
                                  DataModule1->kovsystemdb23})
                QVERIFY2(!t->Active(), qPrintable(t->TableName()));
        // The main window's connection step names the file.
        app.ClearShown();
        // A new connection attempt now shows the row's code with the runtime error text, and the
        // flag stays at 0.
        app.Connect();
        QCOMPARE(app.ShownTexts(), QStringList{code + QStringLiteral("\r\n\r\nアプリケーション実行時エラー，開発元にご連絡ください．．．")});
        QCOMPARE(int(MainState->DbConnected), 0);
        // Put back, the file serves again.
        QFile::remove(file);
        QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
        app.ClearShown();
        // With the file back, the connection, the show and the leave all run without messages, and
        // the first record is 青木 again.
        app.Connect();
        QCOMPARE(int(MainState->DbConnected), 1);
        TRIGGER(MainWindow(), "Nmasta1");
        QVERIFY(app.ShownTexts().isEmpty());
        QVERIFY(FormMmasta->isVisible());
        QCOMPARE(FormMmasta->StatusPanel(2), QStringLiteral("Total 3"));
        QCOMPARE(FormMmasta->DBEditName1->text(), QStringLiteral("青木"));
        TRIGGER(FormMmasta, "N_back");
        QVERIFY(app.ShownTexts().isEmpty());
        QVERIFY(MainWindow()->isVisible());
    }

    // Leaving the form moves the summary and slot tables to their first row;
    // not read yet, they are not read for it (their reading will leave them
    // there). Their files gone meanwhile show nothing on the way out.
    void leavingReadsNoTableNotYetRead()
    {
        // The four tables are renamed only after the form is shown. The N_back then must show
        // nothing and keep the flag at 1, because tables not yet read are not read for it.
        TestApp app;
        app.Seed(ThreeEmployees());
        app.Start();
        MainWindow()->Show();
        app.Connect();
        TRIGGER(MainWindow(), "Nmasta1");
        QCOMPARE(FormMmasta->StatusPanel(2), QStringLiteral("Total 3"));
        for (const char *table : {"vuvadovudor20", "kovsystemdb21", "kovsystemdb22", "kovsystemdb23"})
            QVERIFY(QFile::rename(app.FilePath(QString::fromLatin1(table) + QStringLiteral(".db")),
                                  app.FilePath(QString::fromLatin1(table) + QStringLiteral(".away"))));
        app.ClearShown();

        TRIGGER(FormMmasta, "N_back");

        QVERIFY(app.ShownTexts().isEmpty());
        QVERIFY(!FormMmasta->isVisible());
        QCOMPARE(int(MainState->DbConnected), 1);
    }

    // The master file gone while its rows are read in the background: the
    // slices say nothing, and the first handler that needs the rows takes
    // the protection recovery.
    void readingErrorGoesToTheFirstHandler()
    {
        TestApp app;
        app.Seed(ThreeEmployees());
        app.Start();
        MainWindow()->Show();
        app.Connect();
        db::TDatabase *database = DataModule1->Database1;
        // Right after Connect, background reading still has work pending. The master file is then
        // moved away before any slice runs.
        QVERIFY(database->ReadingLeft());
        QVERIFY(QFile::rename(app.FilePath(QStringLiteral("kovsystemdb01.db")), app.FilePath(QStringLiteral("away.db"))));
        int slices = 0;
        // The slices are drained until ReadSlice returns false. slices > 0 shows that reading ran
        // after the file was gone without raising a message, so the error waits for Nmasta1.
        while (database->ReadSlice())
            ++slices;
        QVERIFY(slices > 0);
        QVERIFY(app.ShownTexts().isEmpty());
        QCOMPARE(int(MainState->DbConnected), 1);

        TRIGGER(MainWindow(), "Nmasta1");

        QCOMPARE(app.ShownTexts(), QStringList{DatabaseProtectionMessage()});
        QCOMPARE(int(MainState->DbConnected), 0);
    }

    void printHandsOver()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        // The printer is not ready at this point, so Nprint shows one error-type message.
        TRIGGER(f, "Nprint");
        QCOMPARE(b.shown(), QStringList{QStringLiteral("プリンタを有効 （動作可能状態） にしてください．．．\r\n\r\n- Marlune -")});
        QCOMPARE(ui::Dialogs::Instance().Shown().last().type, ui::MsgType::Error);

        // Cancelled set-up without a ready printer: two boxes.
        b.clearShown();
        // The queued answer is consumed by the next dialog, so it must be queued before the
        // trigger. Cancel while not ready shows two messages and leaves PrinterReady at 0. OK sets
        // it to 1. Cancel while ready shows nothing and keeps it at 1.
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        TRIGGER(f, "N23");
        QCOMPARE(b.shown(), (QStringList{QStringLiteral("プリンタを有効（動作可能状態）にしてください・・・"),
                                         QStringLiteral("プリンタ未設定．．．")}));
        QCOMPARE(int(MainState->PrinterReady), 0);
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        TRIGGER(f, "N23");
        QCOMPARE(int(MainState->PrinterReady), 1);
        // Cancelled while ready: nothing.
        b.clearShown();
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        TRIGGER(f, "N23");
        QVERIFY(b.shown().isEmpty());
        QCOMPARE(int(MainState->PrinterReady), 1);

        // With the printer ready the record sheet goes out, without a message.
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("sheet.pdf"));
        // The PDF target is set only around the click and cleared afterwards. The sheet for the
        // current record must come out as one page.
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        CLICK(f, "SpeedBtnSmasta");
        host::SetPdfOutput(nullptr);
        QVERIFY(b.shown().isEmpty());
        QVERIFY(f->ReportCreatedFlag());
        QCOMPARE(PdfPageCount(pdf), 1);
    }

    void supportButtonOpensThePhoneAssist()
    {
        MasterProgram b(ThreeEmployees());
        CLICK(FormMmasta, "BitBtnSupprt");
        // SupportMode 3 is the mode the master form opens the phone assist in. Both forms stay
        // visible.
        QCOMPARE(int(FormSupport->SupportMode), 3);
        QVERIFY(FormSupport->isVisible());
        QVERIFY(FormMmasta->isVisible());
        // A number set there shows here at once, as an unsaved change.
        FormSupport->MaskEditTel1->setText(QStringLiteral("012"));
        FormSupport->MaskEditTel2->setText(QStringLiteral("345"));
        FormSupport->MaskEditTel3->setText(QStringLiteral("6789"));
        CLICK(FormSupport, "BitBtnTel");
        // The three number parts are joined with hyphens, "012" + "345" + "6789" giving
        // "012-345-6789".
        QCOMPARE(FormMmasta->DBEditTel->text(), QStringLiteral("012-345-6789"));
        QVERIFY(FormMmasta->EditMode());
        CLICK(FormSupport, "BitBtnExit");
        QVERIFY(FormMmasta->isVisible());
        // Edit Rec stores the change. first() is the 青木 row, because the form is still on record
        // 0.
        CLICK(FormMmasta, "SpeedBtnEditRec");
        QCOMPARE(FileRecords(b.file(QStringLiteral("kovsystemdb01")), QStringLiteral("kovsystemdb01")).first().value(
                     QStringLiteral("電話番号")),
                 QStringLiteral("012-345-6789"));
    }

    // The phone assist leaves its number in the record unposted. Set under a
    // search, it survives the filter switches the form refuses meanwhile (a
    // switch would drop it) and reaches Edit Rec, which stores it in that
    // employee's row and no other.
    void phoneNumberSetUnderASearchReachesEditRec()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        const QString file = b.file(QStringLiteral("kovsystemdb01"));
        // The file is snapshotted before any change. Afterwards only the 携帯番号 of the SA000003 row
        // is edited, and the whole file is compared, so a change to any other row fails the check.
        QList<QHash<QString, QString>> expected = FileRecords(file, QStringLiteral("kovsystemdb01"));
        // Answers the ID1 input prompt with SA000003, which filters the master down to that
        // employee.
        ui::Dialogs::Instance().QueueInput(QStringLiteral("SA000003"));
        TRIGGER(f, "ID1");
        QCOMPARE(f->DBEditID->text(), QStringLiteral("SA000003"));
        QVERIFY(master()->Filtered());

        CLICK(f, "BitBtnSupprt");
        TYPE_AND_LEAVE(FormSupport, "MaskEditHandy1", "090");
        TYPE_AND_LEAVE(FormSupport, "MaskEditHandy2", "1234");
        TYPE_AND_LEAVE(FormSupport, "MaskEditHandy3", "5678");
        CLICK(FormSupport, "BitBtnHandy");
        CLICK(FormSupport, "BitBtnExit");
        QCOMPARE(f->DBEditHandy->text(), QStringLiteral("090-1234-5678"));

        b.clearShown();
        // Each of the four commands is refused with kEditMode, the filter stays on, and the
        // unsaved number is still shown.
        for (const char *command : {"ID1", "NworkOn", "Ndefault", "N15"})
            TRIGGER(f, QString::fromLatin1(command));
        QCOMPARE(b.shown(), QStringList(4, kEditMode));
        QVERIFY(master()->Filtered());
        QCOMPARE(f->DBEditHandy->text(), QStringLiteral("090-1234-5678"));

        CLICK(f, "SpeedBtnEditRec");
        // Still four messages: Edit Rec added none.
        QCOMPARE(b.shown().size(), 4);  // stored without a word
        for (QHash<QString, QString> &row : expected)
            if (row.value(QStringLiteral("管理ID")) == QLatin1String("SA000003"))
                row[QStringLiteral("携帯番号")] = QStringLiteral("090-1234-5678");
        QCOMPARE(FileRecords(file, QStringLiteral("kovsystemdb01")), expected);
    }

    void keyGuardRefusesTyping()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        // A letter key is refused with kGuard, and the seeded sex value "×" stays untouched, so
        // the form does not enter edit mode.
        QTest::keyClick(f->ComboBoxSex, Qt::Key_A);
        QCOMPARE(b.shown(), QStringList{kGuard});
        QCOMPARE(f->ComboBoxSex->currentText(), QString());
        QCOMPARE(field(QStringLiteral("性別")), QStringLiteral("×"));
        QVERIFY(!f->EditMode());
        // Every choice has the guard; the prefecture keeps its selection.
        f->ComboBoxZip1->setCurrentIndex(3);
        b.clearShown();
        QTest::keyClick(f->ComboBoxZip1, Qt::Key_X);
        QCOMPARE(b.shown(), QStringList{kGuard});
        QCOMPARE(f->ComboBoxZip1->currentIndex(), 3);
        // Arrow keys still choose.
        b.clearShown();
        // Arrow keys pass the guard and write the chosen item's text into the field.
        QTest::keyClick(f->ComboBoxTrafic, Qt::Key_Down);
        QVERIFY(b.shown().isEmpty());
        QCOMPARE(field(QStringLiteral("通勤手段")), QStringLiteral("徒歩"));
    }

    void choicesWriteTheirFields_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("stored");
        // Each row names a choice, the item to pick, the field it writes and the value expected
        // there. In every row here the stored value equals the item text.
        QTest::newRow("sex") << "ComboBoxSex" << "女♀" << "性別" << "女♀";
        QTest::newRow("commuting") << "ComboBoxTrafic" << "電車＋自転車" << "通勤手段" << "電車＋自転車";
        QTest::newRow("type") << "ComBoxKind" << "正社員" << "従業員種別" << "正社員";
        QTest::newRow("department") << "ComBoxSection" << "営業部" << "所属部門" << "営業部";
        QTest::newRow("month") << "ComboBoxMonth" << "12" << "誕生日月" << "12";
        QTest::newRow("day") << "ComboBoxDay" << "31" << "誕生日日" << "31";
    }
    void choicesWriteTheirFields()
    {
        QFETCH(QString, combo);
        QFETCH(QString, item);
        QFETCH(QString, fieldName);
        QFETCH(QString, stored);
        MasterProgram b(ThreeEmployees());
        // The department list is empty under this seed, so one item is added for the department
        // row to pick. The other rows do not touch it.
        FormMmasta->ComBoxSection->addItem(QStringLiteral("営業部"));
        auto *c = FormMmasta->findChild<QComboBox *>(combo);
        choose(c, item);
        QCOMPARE(field(fieldName), stored);
        // After writing its field, the choice resets to no selection and empty text, so the value
        // lives only in the record.
        QCOMPARE(c->currentIndex(), -1);
        QCOMPARE(c->currentText(), QString());
        QVERIFY(FormMmasta->EditMode());
        QVERIFY(b.shown().isEmpty());
    }

    void choicesMoveTheFocus()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        // Each choice hands the focus to a fixed next widget: sex to commuting, type to its
        // read-only edit, day to the sex edit.
        choose(f->ComboBoxSex, QStringLiteral("男♂"));
        QCOMPARE(QApplication::focusWidget(), f->ComboBoxTrafic);
        choose(f->ComBoxKind, QStringLiteral("パート"));
        QCOMPARE(QApplication::focusWidget(), f->DBEditKind);
        choose(f->ComboBoxDay, QStringLiteral("5"));
        QCOMPARE(QApplication::focusWidget(), f->DBEditSex);
        // Leaving a choice blanks its text but keeps the chosen item.
        f->ComboBoxZip1->setFocus();
        // The prefix spaces in the item text must match exactly, or choose finds no item.
        choose(f->ComboBoxZip1, QStringLiteral("北海道  "));
        QCOMPARE(QApplication::focusWidget(), f->DBEditStay1);
        QCOMPARE(f->ComboBoxZip1->currentText(), QString());
        QCOMPARE(f->ComboBoxZip1->currentIndex(), f->ComboBoxZip1->findText(QStringLiteral("北海道  ")));
        // The second address line hands the focus to the phone assist button.
        f->DBEditStay2->setFocus();
        f->DBEditName1->setFocus();
        QCOMPARE(QApplication::focusWidget(), f->BitBtnSupprt);
    }

    void birthMonthAndDayNeedAYear()
    {
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        // The empty master starts in new-record mode, so a prefix and the tail button are enough
        // to get a row to write to.
        choose(f->CmbBoxIdHead, QStringLiteral("A"));
        CLICK(f, "BitBtnIdTail");
        choose(f->ComboBoxMonth, QStringLiteral("2"));
        choose(f->ComboBoxDay, QStringLiteral("3"));
        // With no year stored, both choices are refused with kAskYear and the month field stays
        // empty.
        QCOMPARE(b.shown(), (QStringList{kAskYear, kAskYear}));
        QCOMPARE(field(QStringLiteral("誕生日月")), QString());
        QCOMPARE(f->ComboBoxMonth->currentIndex(), -1);
        TYPE_AND_LEAVE(f, "MaskEditYear", QStringLiteral("1980"));
        choose(f->ComboBoxMonth, QStringLiteral("2"));
        QCOMPARE(field(QStringLiteral("誕生日月")), QStringLiteral("2"));
        // After year 1980 the month is accepted without a new message, so the count stays at 2.
        QCOMPARE(b.shown().size(), 2);
    }

    void birthYear_data()
    {
        // The columns are the typed text, the single expected message (empty for none), the text
        // left in the box, and the stored year. For example, "before 1900" keeps 1899 in the box
        // with its message while the field stays 1975, and "valid" stores 1900 and empties the
        // box.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<QString>("year");
        const QString length = QStringLiteral("■ エラー．．．不正数値入力検出！！\r\n\r\n☆ 西暦：数値入力厳守！");
        // One row for each answer of the rule (mmasta::CheckBirthYear, whose
        // cases are in tst_master_rules): the message and what is kept.
        QTest::newRow("empty") << "" << "" << "" << "1975";
        // Four full-width digits get the length message, not the not-a-number one.
        QTest::newRow("wrong length") << "１９８０" << length << "" << "1975";
        QTest::newRow("not a number") << "19a0" << "■ 生年月日入力時エラー" << "" << "1975";
        QTest::newRow("before 1900") << "1899"
                                     << "■ エラー．．．不正数値入力検出！！\r\n\r\n☆ 生誕年度入力が不正" << "1899" << "1975";
        QTest::newRow("valid") << "1900" << "" << "" << "1900";
    }
    void birthYear()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, boxAfter);
        QFETCH(QString, year);
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        // 1975 is stored first so that every rejecting row can show that the earlier year survives
        // in both the field and its display edit.
        TYPE_AND_LEAVE(f, "MaskEditYear", QStringLiteral("1975"));
        b.clearShown();
        TYPE_AND_LEAVE(f, "MaskEditYear", typed);
        QCOMPARE(b.shown(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(f->MaskEditYear->text(), boxAfter);
        QCOMPARE(field(QStringLiteral("誕生日年")), year);
        QCOMPARE(f->DBEditYear->text(), year);
    }

    void enterInTheYearBoxRunsTheCheck()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        QVERIFY(ActivateWindow(f));
        f->MaskEditYear->setFocus();
        type(f->MaskEditYear, QStringLiteral("1985"));
        QTest::keyClick(f->MaskEditYear, Qt::Key_Return);
        // Return runs the same check as leaving the box: the focus moves on, the year is stored
        // and the box empties.
        QVERIFY(QApplication::focusWidget() != f->MaskEditYear);
        QCOMPARE(field(QStringLiteral("誕生日年")), QStringLiteral("1985"));
        QCOMPARE(f->MaskEditYear->text(), QString());
        // A year copied from a cell: its line break does not count against
        // the four digits.
        f->MaskEditYear->setFocus();
        // A copied cell brings a leading line break. The paste keeps only "1986", which passes the
        // four-character limit.
        QGuiApplication::clipboard()->setText(QStringLiteral("\r\n1986"));
        QTest::keyClick(f->MaskEditYear, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->MaskEditYear->text(), QStringLiteral("1986"));
        QTest::keyClick(f->MaskEditYear, Qt::Key_Return);
        QCOMPARE(field(QStringLiteral("誕生日年")), QStringLiteral("1986"));
        QVERIFY(b.shown().isEmpty());
    }

    void registrationDateButton()
    {
        MasterProgram b;
        TFormMmasta *f = FormMmasta;
        // On a blank new row: set at once from the clock.
        choose(f->CmbBoxIdHead, QStringLiteral("A"));
        CLICK(f, "BitBtnIdTail");
        // On a blank new row BitBtn1 asks nothing. Both this check and the one after OK expect
        // 2024/04/01 from the clock.
        CLICK(f, "BitBtn1");
        QVERIFY(b.shown().isEmpty());
        QCOMPARE(f->DBEditEnter->text(), QStringLiteral("2024/04/01"));

        // The blank row registered, two more after it.
        b.registerEmployee(QStringLiteral("A"), QStringLiteral("青木"), QStringLiteral("一郎"));
        b.registerEmployee(QStringLiteral("KA"), QStringLiteral("加藤"), QStringLiteral("二郎"), 1);
        b.registerEmployee(QStringLiteral("SA"), QStringLiteral("佐藤"), QStringLiteral("三郎"));
        FormMmasta->Hide();
        FormMmasta->Show();
        b.clearShown();
        CLICK(f, "SpeedBtnNext");
        // An entry date of an earlier day, stored.
        writeField(QStringLiteral("入社日"), QStringLiteral("2020-10-01"));
        master()->Post();
        master()->CommitUpdates();
        QCOMPARE(f->DBEditEnter->text(), QStringLiteral("2020/10/01"));
        const QString ask = QStringLiteral("■ 登録日（＝入社日）を本当に変更しますか？\r\n\r\n□ 登録日の変更は過去に遡って修正できません．");
        // Cancel shows the warning-type question and then the cancel notice, and keeps the date.
        // OK shows only the question and resets the date to the clock date.
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        CLICK(f, "BitBtn1");
        QCOMPARE(b.shown(), (QStringList{ask, QStringLiteral("☆ 登録日（＝入社日）の変更をキャンセルしました．．．")}));
        QCOMPARE(ui::Dialogs::Instance().Shown().first().type, ui::MsgType::Warning);
        QCOMPARE(f->DBEditEnter->text(), QStringLiteral("2020/10/01"));
        b.clearShown();
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        CLICK(f, "BitBtn1");
        QCOMPARE(b.shown(), QStringList{ask});
        QCOMPARE(f->DBEditEnter->text(), QStringLiteral("2024/04/01"));
    }

    void keysInTheEditsResetThePlaceChoice()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        f->ComboBoxZip3->addItem(QStringLiteral("大通"));
        f->ComboBoxZip3->setCurrentIndex(0);
        // Any key typed into an edit resets the place choice to no selection, so it shows its
        // prompt text again.
        type(f->DBEditName1, QStringLiteral("x"));
        QCOMPARE(f->ComboBoxZip3->currentIndex(), -1);
        QCOMPARE(f->ComboBoxZip3->currentText(), QStringLiteral("所在地"));
        // Enter moves on and is swallowed, also in a read-only edit.
        QVERIFY(ActivateWindow(f));
        f->DBEditTel->setFocus();
        // Return in the read-only phone edit moves the focus on and leaves the field's seeded
        // "Nothing" unchanged.
        QTest::keyClick(f->DBEditTel, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != f->DBEditTel);
        QCOMPARE(field(QStringLiteral("電話番号")), QStringLiteral("Nothing"));
    }

    // The grid starts enabled, and the first mouse move over its viewport disables it. Hiding the
    // form enables it again.
    void gridGoesInertOnTheFirstMouseMove()
    {
        MasterProgram b(ThreeEmployees());
        TFormMmasta *f = FormMmasta;
        QVERIFY(f->DBGrid1->isEnabled());
        QTest::mouseMove(f->DBGrid1->viewport(), QPoint(40, 30));
        QVERIFY(!f->DBGrid1->isEnabled());
        f->Hide();
        QVERIFY(f->DBGrid1->isEnabled());
    }
};

// Expands to the test program's entry point for this class. The moc include below supplies the
// Q_OBJECT code for the class defined in this file.
TEST_MAIN(TestMmastaForm)
#include "tst_mmasta_form.moc"
