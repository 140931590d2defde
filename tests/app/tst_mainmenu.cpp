// The main window's menus: the menu map, heading checks, the password gate,
// the function launchers and the quick displays.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <QtTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/UnitBackUp.h"
#include "core/UnitDataModule.h"
#include "search/UnitEditor.h"
#include "schedule/UnitEndList.h"
#include "charts/UnitGraph2.h"
#include "charts/UnitGraph3.h"
#include "charts/UnitGraph4.h"
#include "core/UnitHelp.h"
#include "core/UnitLog.h"
#include "app/UnitMain.h"
#include "master/UnitMmasta.h"
#include "core/UnitPasswd.h"
#include "master/UnitPrint.h"
#include "core/UnitPwdBreak.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitSchedule3.h"
#include "master/UnitSection.h"
#include "master/UnitSetDay.h"
#include "schedule/UnitTarget.h"
#include "master/UnitTimeSet.h"
#include "core/UnitUser.h"
#include "master/UnitView01.h"
#include "master/UnitZip.h"
#include "platform/host/Printer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Gauge.h"
#include "platform/ui/Panel.h"

namespace {

// The refusal shown when no employee master record exists; emptyMasterRefusals expects it once for
// each refusal.
const QString kEmptyMaster = QStringLiteral("■ 従業員マスタ登録が１件もされてません．．．当該機能実行拒否！");
// The refusal shown when no schedule summary row exists, which scheduleHeadingNeedsASummaryRow
// expects.
const QString kEmptySchedule = QStringLiteral("■ スケジュール作成登録が１件もされてません．．．当該機能実行拒否！");

// A registered employee; his summary row lost when asked.
seed::Employee employee(const QString &id, const QString &status = QStringLiteral("就業中"))
{
    seed::Employee e;
    e.id = id;
    // Only the id and status are set here. quickPanelsAndTheirReset passes 退社済 for its second
    // employee.
    e.status = status;
    return e;
}

}  // namespace

// Each test gets a fresh TestApp from init, so no test depends on state another left behind.
class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    // ClearShown comes last, so it drops the texts raised while starting and connecting and
    // ShownTexts holds only the test's own.
    void init()
    {
        app_.reset(new TestApp);
        app_->Start();
        FormMain->Show();
        app_->Connect();
        app_->ClearShown();
    }
    void cleanup() { app_.reset(); }

    // Every item of the main menu and the two pop-up menus does something:
    // a table entry without its handler would be a dead item.
    void everyItemIsWired()
    {
        // receivers() is protected; its member pointer, named through a
        // derived class, reaches it on any action without a false downcast.
        struct Listened : QAction {
            static int Count(const QAction *a)
            {
                return (a->*(&Listened::receivers))(SIGNAL(triggered(bool)));
            }
        };
        auto listeners = [](QAction *a) { return Listened::Count(a); };
        // What a menu itself attaches to its items is not a handler.
        const int bare = listeners(FormMain->SubMenu(QStringLiteral("Naction"))->addAction(QStringLiteral("spare")));
        auto wired = [&](QAction *a) { return listeners(a) > bare; };
        QStringList names;
        int items = 0;
        // The walk skips unnamed actions, separators and the actions that stand for sub-menus,
        // since those carry no handler of their own.
        for (QAction *a : FormMain->findChildren<QAction *>()) {
            if (a->objectName().isEmpty() || a->isSeparator() || a->menu())
                continue;
            names << a->objectName();
            ++items;
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));  // connected: all usable
            QVERIFY2(wired(a), qPrintable(a->objectName()));
        }
        QVERIFY(items > 40);  // the walk reached the menus
        // If the size is unchanged after duplicates are dropped, no two items share an object
        // name, so each name passed to Item picks out one item.
        names.removeDuplicates();
        QCOMPARE(names.size(), items);
    }

    // The menu bar holds the eight headings in order, enabled once connected.
    void headings()
    {
        QStringList shown;
        // The bar's actions come back in bar order, and init's connect must have enabled each of
        // them.
        for (QAction *a : FormMain->MainMenu1->actions()) {
            QVERIFY(a->isEnabled());
            shown << a->objectName();
        }
        QCOMPARE(shown, (QStringList{"Naction", "Ninit", "Nmasta", "Nschedu", "Nsearch", "Nprint", "Nfunc", "Nkovinfo"}));
        // Headings must return exactly the bar's own actions, in the same order.
        QCOMPARE(FormMain->Headings(), FormMain->MainMenu1->actions());
    }

    // A mistyped name is a programming error and says so, not a null item.
    void unknownNamesThrow()
    {
        // Nmasta2 names no item at all.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, FormMain->Item(QStringLiteral("Nmasta2")));
        // Nmasta1 is an item and not a sub-menu, so SubMenu throws for it too.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, FormMain->SubMenu(QStringLiteral("Nmasta1")));
        // The lookup is case sensitive, so "nmasta" is unknown even though the heading Nmasta
        // exists.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, MainState->SetItemEnabled(QStringLiteral("nmasta"), true));
    }

    void emptyMasterRefusals_data()
    {
        QTest::addColumn<QString>("command");  // a menu item, or a heading opened
        QTest::addColumn<QStringList>("messages");
        const QStringList once{kEmptyMaster};
        QTest::newRow("search heading") << "Nsearch" << once;
        QTest::newRow("print heading") << "Nprint" << once;
        QTest::newRow("function heading") << "Nfunc" << once;
        QTest::newRow("schedule heading") << "Nschedu" << once;
        // N19 is a sub-heading, so it refuses when its menu opens rather than when an item is
        // triggered.
        QTest::newRow("staff sub-heading") << "N19" << once;
        QTest::newRow("list view") << "NmastaView" << once;
        // The heading 機能 refuses as it opens, and its item refuses again.
        QTest::newRow("maintenance") << "N42" << (QStringList{kEmptyMaster, kEmptyMaster});
        // The ID search panel uses its own wording of the refusal, not kEmptyMaster.
        QTest::newRow("ID search panel") << "NIDSearch"
                                         << QStringList{QStringLiteral("従業員マスタ登録が１件もされていません．．．機能実行拒否！")};
    }
    void emptyMasterRefusals()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, messages);
        // use returns false when the command could not be opened or triggered, and the row's
        // checks stop there.
        if (!use(command))
            return;
        // The whole list is compared, so an extra or a repeated refusal fails the row.
        QCOMPARE(app_->ShownTexts(), messages);
        // After a refusal the main window stays up, and none of the windows or the panel that
        // these commands open is showing.
        QVERIFY(FormMain->isVisible());
        QVERIFY(!FormView01->isVisible());
        QVERIFY(!FormUser->isVisible());
        QVERIFY(!FormMain->PnlSetTargetID->isVisible());
    }

    void scheduleHeadingNeedsASummaryRow()
    {
        seed::Employee e = employee(QStringLiteral("A000001"));
        // Without its summary row, the employee does not count as a schedule, so the schedule
        // heading refuses with kEmptySchedule.
        e.lost = {seed::Row::Summary};
        app_->Seed({e});
        OPEN_MENU(FormMain, "Nschedu");
        QCOMPARE(app_->ShownTexts(), QStringList{kEmptySchedule});
        app_->ClearShown();
        // Once A000001 has a row in vuvadovudor20, the heading no longer refuses. NIDSearch is
        // used first, and after the heading opens, its panel must be hidden.
        app_->SeedRows(QStringLiteral("vuvadovudor20"), {{QStringLiteral("A000001")}});
        TRIGGER(FormMain, "NIDSearch");
        OPEN_MENU(FormMain, "Nschedu");  // passes: the quick view is reset
        QVERIFY(app_->ShownTexts().isEmpty());
        QVERIFY(!FormMain->PnlSetTargetID->isVisible());
    }

    void passwordGate_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("gate");  // where the lock stops the user: the item or its sub-heading
        QTest::newRow("master") << "Nmasta1" << "FormMmasta" << "";
        QTest::newRow("list view") << "NmastaView" << "FormView01" << "";
        QTest::newRow("departments") << "N17" << "FormSection" << "";
        QTest::newRow("roster print") << "NMprintCrl" << "FormPrint" << "";
        QTest::newRow("backup") << "N44" << "FormBackUp" << "";
        QTest::newRow("maintenance") << "N42" << "FormUser" << "";
        // The schedule settings sit under the sub-heading N30 and the charts under N19, so for
        // these items the prompt comes from the sub-heading.
        QTest::newRow("work period") << "Nsche1" << "FormSetDay" << "N30";
        QTest::newRow("time patterns") << "Nsche2" << "FormTimeSet" << "N30";
        QTest::newRow("type chart") << "Nkind" << "FormGraph2" << "N19";
        QTest::newRow("department chart") << "Nsection" << "FormGraph4" << "N19";
        QTest::newRow("age chart") << "Nage" << "FormGraph3" << "N19";
    }
    void passwordGate()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, gate);
        // One employee is seeded so that the empty-master refusal does not stop the command before
        // the gate is reached.
        app_->Seed({employee(QStringLiteral("A000001"))});
        // A stored password together with Locked = 1 puts the gate in force.
        FormPasswd->SavePassword->SetCaption(QStringLiteral("stored"));
        FormPwdBreak->Locked = 1;
        QWidget *target = findWindow(window);
        QVERIFY(target);

        if (gate.isEmpty())
            TRIGGER(FormMain, item);
        else
            OPEN_MENU(FormMain, gate);  // the prompt comes as the sub-menu opens
        QVERIFY(FormPwdBreak->isVisible());
        QVERIFY(!target->isVisible());
        QVERIFY(FormMain->isVisible());
        // The prompt is hidden so that the unlocked half can check that it stays hidden.
        FormPwdBreak->Hide();

        FormPwdBreak->Locked = 0;  // the right password was given
        app_->ClearShown();
        // Once unlocked, the item opens its window and hides the main window, and no prompt
        // appears.
        TRIGGER(FormMain, item);
        QVERIFY(!FormPwdBreak->isVisible());
        QVERIFY(target->isVisible());
        QVERIFY(!FormMain->isVisible());
    }

    void gatedSubHeadingsOnlyShowThePrompt()
    {
        // Seeded so that the sub-headings reach the password gate instead of the empty-master
        // refusal.
        app_->Seed({employee(QStringLiteral("A000001"))});
        FormPasswd->SavePassword->SetCaption(QStringLiteral("stored"));
        FormPwdBreak->Locked = 1;
        OPEN_MENU(FormMain, "N30");
        QVERIFY(FormPwdBreak->isVisible());
        FormPwdBreak->Hide();
        OPEN_MENU(FormMain, "N19");
        QVERIFY(FormPwdBreak->isVisible());
        FormPwdBreak->Hide();
        // The password window itself is never gated.
        TRIGGER(FormMain, "NpassSet");
        QVERIFY(FormPasswd->isVisible());
        QVERIFY(!FormPwdBreak->isVisible());
    }

    // Without a stored password the backup tool opens with no notice; with one, it also shows
    // BackupPasswordNotice as an information dialog.
    void backupNoticeOnlyWithPassword()
    {
        app_->Seed({employee(QStringLiteral("A000001"))});
        TRIGGER(FormMain, "N44");
        QVERIFY(app_->ShownTexts().isEmpty());
        QVERIFY(FormBackUp->isVisible());
        // Closing the tool ends the program through the main window's shut-down.
        QSignalSpy ended(FormMain, &ui::TForm::closed);
        FormBackUp->Close();
        QCOMPARE(ended.count(), 1);

        // The next run, with a password.
        app_->Stop();
        app_->Start();
        FormMain->Show();
        app_->Connect();
        app_->ClearShown();
        // With a stored password and the gate unlocked, the item opens the tool and still gives
        // the notice.
        FormPasswd->SavePassword->SetCaption(QStringLiteral("stored"));
        FormPwdBreak->Locked = 0;
        TRIGGER(FormMain, "N44");
        QCOMPARE(app_->ShownTexts(), QStringList{TFormMain::BackupPasswordNotice()});
        QCOMPARE(ui::Dialogs::Instance().Shown().first().type, ui::MsgType::Information);
        QVERIFY(FormBackUp->isVisible());
    }

    void launchersTickTheirItems()
    {
        // Each launcher hides the main window, so it is shown again before each trigger. The
        // item's check mark shows that the launch happened.
        for (const char *name : {"Nsche1", "Nsche2", "Nzip1", "Nzip2"}) {
            FormMain->Show();
            TRIGGER(FormMain, name);
            QVERIFY(FormMain->Item(QString::fromLatin1(name))->isChecked());
            QVERIFY(!FormMain->isVisible());
        }
        // Only the window of the last launcher, Nzip2, is checked to be showing.
        QVERIFY(FormZip->isVisible());
        FormMain->Show();
        FormLog->Show();
        // Ndraw and Nhelp leave the log window open, but Nmasta1 closes it.
        TRIGGER(FormMain, "Ndraw");
        TRIGGER(FormMain, "Nhelp");
        QVERIFY(FormLog->isVisible() && FormHelp->isVisible());
        FormMain->Show();
        TRIGGER(FormMain, "Nmasta1");
        QVERIFY(!FormLog->isVisible());
        QVERIFY(FormMmasta->isVisible());
    }

    void maintenanceAndViewModesOfTheHistoryWindow()
    {
        // Seeded so that N42 reaches the history window instead of the empty-master refusal.
        app_->Seed({employee(QStringLiteral("A000001"))});
        TRIGGER(FormMain, "N42");
        // N42 opens FormUser in maintenance mode: Maintenance is 1, no radio choice is made, and
        // the look and delete boxes are hidden.
        QCOMPARE(int(FormUser->Maintenance), 1);
        QCOMPARE(FormUser->RadioGroup1->ItemIndex(), -1);
        // isVisibleTo checks the box's own visibility within FormUser, which holds whether or not
        // FormUser is on screen.
        QVERIFY(!FormUser->GroupBoxLook->isVisibleTo(FormUser));
        QVERIFY(!FormUser->GroupBoxDelete->isVisibleTo(FormUser));
        QCOMPARE(FormUser->Memo1->toPlainText().split(QLatin1Char('\n')).first(),
                 QStringLiteral("【★注意．．．メンテナンス実行（履歴データ削除）は，☆全件指定☆時のみ可能】"));
        QCOMPARE(FormUser->GroupBoxMsg->title(), QStringLiteral("削除対象履歴〔過去〕データ登録状況　【不要と判断された場合，任意で削除してください．．．】"));
        QCOMPARE(FormUser->Caption(), QStringLiteral("【ユーザ・メンテナンス】 履歴（過去）必要最小限スケジュール情報全件削除"));
        // The window is closed so that N28 can open it again in view mode, with Maintenance at 0,
        // the look box shown and different texts.
        FormUser->Close();

        TRIGGER(FormMain, "N28");
        QCOMPARE(int(FormUser->Maintenance), 0);
        QVERIFY(FormUser->GroupBoxLook->isVisibleTo(FormUser));
        QCOMPARE(FormUser->GroupBoxMsg->title(), QStringLiteral("指定条件登録状況　【過去データ参照用】"));
        QCOMPARE(FormUser->Caption(), QStringLiteral("過去〔履歴〕スケジュール作成登録済，スケジュール・ミニマム（必要最小限）情報 【一覧】"));
        QVERIFY(!FormMain->isVisible());
    }

    void preparingScheduleCreation()
    {
        // Every piece of state N5 must clear is set first: an end-list line, coloured counters,
        // coloured day panels, a manual Sunday count and an open log window.
        FormEndList->Memo1->AppendLine(QStringLiteral("A000001：山田太郎"));
        FormTarget->PnlCnt->SetCaption(QStringLiteral("5"));
        FormTarget->PnlCnt->SetColor(0x000000FFu);
        FormSchedule->Pnl(6)->SetColor(0x0000FFFFu);
        FormSchedule->Pl(31)->SetColor(0x000000FFu);
        FormSchedule3->ManualSunday = 3;
        FormLog->Show();
        TRIGGER(FormMain, "N5");
        QVERIFY(FormEndList->Memo1->Lines().isEmpty());
        QCOMPARE(FormSchedule3->ManualSunday, 0);
        // Emptied here, the counters are then set by the creation form's show.
        for (ui::TPanel *p : {FormTarget->PnlCnt, FormTarget->PnlEndCnt}) {
            QCOMPARE(p->Caption(), QStringLiteral("0"));
            QCOMPARE(p->Color(), QColor(0, 255, 0));
        }
        // All 31 day panels in both rows must return to the same grey, not only panels 6 and 31,
        // which were coloured.
        for (int d = 1; d <= 31; ++d) {
            QCOMPARE(FormSchedule->Pnl(d)->Color(), QColor(0xEA, 0xEA, 0xEA));
            QCOMPARE(FormSchedule->Pl(d)->Color(), QColor(0xEA, 0xEA, 0xEA));
        }
        // The main progress bar is zeroed and hidden within the main window.
        QCOMPARE(FormMain->ProgressBar1->value(), 0);
        QVERIFY(!FormMain->ProgressBar1->isVisibleTo(FormMain));
        QVERIFY(!FormLog->isVisible());
        QVERIFY(!FormMain->isVisible());
        QVERIFY(FormTarget->isVisible());
    }

    void quickPanelsAndTheirReset()
    {
        // The DB status counts checked after NDBStatus below come from these two employees, one of
        // whom is 退社済.
        app_->Seed({employee(QStringLiteral("A000001")), employee(QStringLiteral("A000002"), QStringLiteral("退社済"))});
        // NSchedule shows the schedule panel at 505,79, makes the search text 297 high and
        // disables the search pop-up items.
        TRIGGER(FormMain, "NSchedule");
        QVERIFY(FormMain->PnlSchedule->isVisible());
        QCOMPARE(FormMain->PnlSchedule->pos(), QPoint(505, 79));
        QCOMPARE(FormMain->RichEditSearch->height(), 297);
        for (QAction *a : FormMain->SearchPopupItems())
            QVERIFY(!a->isEnabled());
        QVERIFY(FormMain->Item(QStringLiteral("NSchedule"))->isChecked());

        // Each of these is something NReset must undo: text, ID, memo and timer.
        FormMain->RichEditSearch->setPlainText(QStringLiteral("result"));
        FormMain->EditGetID->setText(QStringLiteral("A000001"));
        FormMain->Memo1->show();
        FormMain->Timer2->SetEnabled(true);
        // NReset moves the panel back to 273,79, shrinks the search text to 17 high and empties
        // it, and leaves the pop-up items enabled and unchecked.
        TRIGGER(FormMain, "NReset");
        QVERIFY(!FormMain->PnlSchedule->isVisible());
        QCOMPARE(FormMain->PnlSchedule->pos(), QPoint(273, 79));
        QVERIFY(!FormMain->RichEditSearch->isVisible());
        QCOMPARE(FormMain->RichEditSearch->height(), 17);
        QVERIFY(FormMain->RichEditSearch->toPlainText().isEmpty());
        QVERIFY(FormMain->EditGetID->text().isEmpty());
        QVERIFY(!FormMain->Memo1->isVisible());
        QVERIFY(!FormMain->Timer2->Enabled());
        for (QAction *a : FormMain->SearchPopupItems()) {
            QVERIFY(a->isEnabled());
            QVERIFY(!a->isChecked());
        }

        // NDBStatus fills the three count panels and shows CGaugeC; N55 hides the gauge again.
        TRIGGER(FormMain, "NDBStatus");
        QCOMPARE(FormMain->PnlA2->Caption(), QStringLiteral("1"));
        QCOMPARE(FormMain->PnlB2->Caption(), QStringLiteral("1"));
        QCOMPARE(FormMain->PnlC2->Caption(), QStringLiteral("2"));
        QVERIFY(FormMain->CGaugeC->isVisible());
        TRIGGER(FormMain, "N55");
        QVERIFY(!FormMain->CGaugeC->isVisible());
    }

    void resetWorksBeforeConnecting()
    {
        // This replaces init's app with one that is started but never shown or connected.
        app_.reset(new TestApp);
        app_->Start();
        for (QAction *a : FormMain->SearchPopupItems())
            QVERIFY(!a->isEnabled());
        FormMain->Show();
        // NReset enables the pop-up items even before a connection, but the headings stay
        // disabled.
        TRIGGER(FormMain, "NReset");
        for (QAction *a : FormMain->SearchPopupItems())
            QVERIFY(a->isEnabled());
        for (QAction *h : FormMain->Headings())
            QVERIFY(!h->isEnabled());
    }

    void printerSetupAndLinePrint()
    {
        // Printing before any printer has been made ready only shows PrinterNotReadyMessage.
        TRIGGER(FormMain, "NprintOut");
        QCOMPARE(app_->ShownTexts(), QStringList{TFormMain::PrinterNotReadyMessage()});
        app_->ClearShown();
        // The queued answer is what the printer dialog returns. Cancel leaves PrinterReady at 0
        // with the same message, and OK sets it to 1.
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        TRIGGER(FormMain, "NprinterSet");
        QCOMPARE(app_->ShownTexts(), QStringList{TFormMain::PrinterNotReadyMessage()});
        QCOMPARE(int(FormMain->PrinterReady), 0);

        app_->ClearShown();
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        TRIGGER(FormMain, "NprinterSet");
        QCOMPARE(int(FormMain->PrinterReady), 1);
        // A later cancel keeps the printer that was made ready.
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        TRIGGER(FormMain, "NprinterSet");
        QVERIFY(app_->ShownTexts().isEmpty());

        // Print output goes to this PDF file while it is set, and it is unset right after the
        // print.
        const QString pdf = app_->FilePath(QStringLiteral("line.pdf"));
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        FormMain->RichEditSearch->setPlainText(QStringLiteral("★ 検索管理ID [ A000001 ]"));
        TRIGGER(FormMain, "NprintOut");
        host::SetPdfOutput(nullptr);
        QVERIFY(QFile::exists(pdf));
        // The line print object has been created, and NprintOut stays enabled afterwards.
        QCOMPARE(int(FormMain->LinePrnCreated), 1);
        QVERIFY(FormMain->Item(QStringLiteral("NprintOut"))->isEnabled());
    }

    void informationDialogs_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("type");
        // ticks says whether the item is checked after its dialog: the four Nkov items are,
        // Version1 and N7 are not.
        QTest::addColumn<bool>("ticks");
        QTest::newRow("rights holder") << "Nkov01" << int(ui::MsgType::Custom) << true;
        QTest::newRow("usage notes") << "Nkov02" << int(ui::MsgType::Custom) << true;
        QTest::newRow("title") << "Nkov03" << int(ui::MsgType::Custom) << true;
        QTest::newRow("environment") << "Nkov04" << int(ui::MsgType::Custom) << true;
        QTest::newRow("version") << "Version1" << int(ui::MsgType::Information) << false;
        QTest::newRow("support") << "N7" << int(ui::MsgType::Information) << false;
    }
    void informationDialogs()
    {
        QFETCH(QString, item);
        QFETCH(int, type);
        QFETCH(bool, ticks);
        TRIGGER(FormMain, item);
        // Each item shows exactly its own InformationText, in the dialog type named by the row.
        QCOMPARE(app_->ShownTexts(), QStringList{TFormMain::InformationText(item)});
        QCOMPARE(int(ui::Dialogs::Instance().Shown().first().type), type);
        QCOMPARE(FormMain->Item(item)->isChecked(), ticks);
    }
    void informationTexts()
    {
        // The environment text is compared in full, \r\n line breaks included.
        QCOMPARE(TFormMain::InformationText(QStringLiteral("Nkov04")),
                 QStringLiteral("【Dienvo】  - Version 1.0 -  \r\n\r\n■□ 動作環境\r\n\r\n□ WindowsNT/2000/XP推奨，Windows98x/Me系動作確認済．ただし，無保証．\r\n\r\n□ メモリ．．．256MB以上，必須！\r\n\r\n□ 解像度．．．1024×768"));
        // The title text is followed by the maker's credit lines only: the
        // same lines that end the usage notes.
        const QString titleHead = QStringLiteral("【Dienvo】  - Version 1.0 -  \r\n\r\n☆ 従業員勤務スケジュール作成ソフトウェア\r\n\r\n");
        const QString title = TFormMain::InformationText(QStringLiteral("Nkov03"));
        QVERIFY(title.startsWith(titleHead));
        // Whatever follows the title head counts as the credit lines. The usage notes must end
        // with a blank line followed by those same lines.
        const QString creditLines = title.mid(titleHead.size());
        QVERIFY(!creditLines.isEmpty());
        QVERIFY(TFormMain::InformationText(QStringLiteral("Nkov02")).endsWith(QStringLiteral("\r\n\r\n") + creditLines));
        const QString version = TFormMain::InformationText(QStringLiteral("Version1"));
        QVERIFY(version.contains(QStringLiteral("Work Schedule Build Tool.")));
        QVERIFY(version.contains(QStringLiteral("- Version 1.0 -")));
    }

    void creditsAnimation()
    {
        // N_KOV starts the credits: both memos are shown, 73 and 185 high, and Timer00 is running.
        TRIGGER(FormMain, "N_KOV");
        QVERIFY(FormMain->Item(QStringLiteral("N_KOV"))->isChecked());
        QVERIFY(FormMain->Memo1->isVisible() && FormMain->Memo2->isVisible());
        QCOMPARE(FormMain->Memo1->height(), 73);
        QCOMPARE(FormMain->Memo2->height(), 185);
        // 14 credit lines fill Memo2: no scroll bar may eat into its width.
        for (QTextEdit *memo : {FormMain->Memo1, FormMain->Memo2})
            QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(FormMain->Timer00->Enabled());
        // Each step switches itself off and hands over to the next timer.
        const QList<ui::TTimer *> chain = FormMain->CreditTimers();
        // The eight steps are run by hand rather than by waiting on the timers. chain must hold
        // one more timer than there are steps, since step i has to enable chain[i + 1].
        const QList<void (TFormMain::*)()> steps = {
            &TFormMain::Timer00Timer, &TFormMain::Timer01Timer, &TFormMain::Timer02Timer,
            &TFormMain::Timer1Timer,  &TFormMain::Timer2Timer,  &TFormMain::Timer3Timer,
            &TFormMain::Timer4Timer,  &TFormMain::Timer5Timer};
        // Memo2's expected line counts after each step. The first three steps fill only Memo1,
        // which must then hold 4 lines.
        const int memo2Lines[] = {0, 0, 0, 2, 5, 8, 9, 14};
        for (int i = 0; i < steps.size(); ++i) {
            (FormMain->*steps[i])();
            QVERIFY(!chain[i]->Enabled());
            QVERIFY(chain[i + 1]->Enabled());
            if (i < 3)
                QCOMPARE(FormMain->Memo1->toPlainText().split(QLatin1Char('\n')).size(), 4);
            else
                QCOMPARE(FormMain->Memo2->toPlainText().split(QLatin1Char('\n')).size(), memo2Lines[i]);
        }
        // Timer6, the last timer in the chain, waits 4000 ms before clearing the memos.
        QCOMPARE(FormMain->Timer6->interval(), 4000);
        QCOMPARE(ui::TextColor(FormMain->Memo1), QColor(Qt::yellow));
        // The final step hides and empties both memos and shrinks Memo1 to 9 high.
        FormMain->Timer6Timer();
        QVERIFY(!FormMain->Memo1->isVisible() && !FormMain->Memo2->isVisible());
        QVERIFY(FormMain->Memo1->toPlainText().isEmpty() && FormMain->Memo2->toPlainText().isEmpty());
        QCOMPARE(FormMain->Memo1->height(), 9);
        QCOMPARE(ui::TextColor(FormMain->Memo1), QColor(Qt::yellow));  // until the next first step
        QCOMPARE(ui::TextColor(FormMain->Memo2), ui::BgrColor(0x0080FFFF));

        // Opening the information heading stops a running animation.
        TRIGGER(FormMain, "N_KOV");
        // One step is run so that the animation is partway through when the heading opens;
        // afterwards every timer in the chain must be off.
        FormMain->Timer00Timer();
        OPEN_MENU(FormMain, "Nkovinfo");
        QVERIFY(!FormMain->Memo1->isVisible());
        for (ui::TTimer *t : chain)
            QVERIFY(!t->Enabled());
    }

private:
    // A menu item is triggered; a heading or sub-heading has its menu opened.
    bool use(const QString &command)
    {
        // A name that is a QMenu child is a heading or sub-heading and is opened; any other name
        // is triggered as an item. Both helpers are given this file and line.
        if (FormMain->findChild<QMenu *>(command))
            return OpenMenu(FormMain, command, __FILE__, __LINE__);
        return TriggerAction(FormMain, command, __FILE__, __LINE__);
    }
    QWidget *findWindow(const QString &name)
    {
        // Searches the top-level widgets by object name and returns null when none matches, which
        // passwordGate then fails with QVERIFY.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }
    // Replaced in each init; resetting it in cleanup deletes the app before the next test starts.
    std::unique_ptr<TestApp> app_;
};

TEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
