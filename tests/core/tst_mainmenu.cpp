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
#include "master/UnitSection.h"
#include "master/UnitSetDay.h"
#include "schedule/UnitTarget.h"
#include "master/UnitTimeSet.h"
#include "core/UnitUser.h"
#include "master/UnitView01.h"
#include "master/UnitZip.h"
#include "platform/report/Printer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Gauge.h"
#include "platform/ui/Panel.h"

namespace {

// Tests for the main window's menus. Each test gets a new TestApp from init, with FormMain shown,
// connected and its dialog record cleared. Tests call FormMain's handlers directly, or trigger its
// actions by name, and check dialog texts, which windows are visible, the checked and enabled
// state of actions, and panel positions, sizes and colours. Data-driven tests cover the menu tree,
// the refusals when no employee is registered, and the password gate, which shows FormPwdBreak
// while Locked is 1 and a password is stored. The helpers write rows straight into kovsystemdb01
// and vuvadovudor20 through DataModule1. kEmptyMaster is the refusal most headings give when the
// employee master is empty.
const QString kEmptyMaster = QStringLiteral("■ 従業員マスタ登録が１件もされてません．．．当該機能実行拒否！");
// The refusal the schedule heading gives when employees exist but vuvadovudor20 has no row.
const QString kEmptySchedule = QStringLiteral("■ スケジュール作成登録が１件もされてません．．．当該機能実行拒否！");

// Appends, fills the ID and work status, then calls Post and CommitUpdates in that order. The
// status defaults to on duty, and quickPanelsAndTheirReset counts by it.
void addEmployee(const QString &id, const QString &status = QStringLiteral("就業中"))
{
    db::TTable *m = DataModule1->kovsystemdb01;
    m->Append();
    m->FieldByName(QStringLiteral("管理ID")).SetAsString(id);
    m->FieldByName(QStringLiteral("就業状態")).SetAsString(status);
    m->Post();
    m->CommitUpdates();
}

// Adds a row carrying only an ID, which is all the schedule heading's check needs to pass.
void addSummary(const QString &id)
{
    db::TTable *t = DataModule1->vuvadovudor20;
    t->Append();
    t->FieldByName(QStringLiteral("管理ID")).SetAsString(id);
    t->Post();
    t->CommitUpdates();
}

// The parent of each item: the heading or sub-heading it sits under.
QString parentOf(QAction *a)
{
    for (QObject *o : a->associatedObjects())
        if (auto *m = qobject_cast<QMenu *>(o))
            return m->objectName();
        else if (qobject_cast<QMenuBar *>(o))
            return QStringLiteral("MainMenu1");
    return QString();
}

}  // namespace

class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new TestApp each time, so the global forms such as FormMain belong to this test's
        // program. The main window is shown before connecting.
        app_.reset(new TestApp);
        app_->Start();
        FormMain->Show();
        app_->Connect();
        app_->ClearShown();
    }
    // Destroys the program so the next test starts with nothing left over.
    void cleanup() { app_.reset(); }

    // Each row gives an action name, the objectName of the heading, sub-heading or popup it sits
    // under, and its caption. The credit items sit under N2, which has no row of its own.
    void menuMap_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("caption");
        const char *const rows[][3] = {
            {"Naction", "MainMenu1", "実行(&A)"}, {"Ndraw", "Naction", "履歴ログ表示"}, {"Nexit", "Naction", "終了(&X)"},
            {"Ninit", "MainMenu1", "初期設定"}, {"N30", "Ninit", "ｽｹｼﾞｭｰﾙ関連初期設定"},
            {"Nsche1", "N30", "勤務開始・終了日登録"}, {"Nsche2", "N30", "社内規定勤務時間登録"},
            {"N17", "Ninit", "所属部門・部署登録"}, {"NzipSet", "Ninit", "郵便番号設定"},
            {"Nzip1", "NzipSet", "郵便番号登録"}, {"Nzip2", "NzipSet", "市区町村登録"},
            {"NpassSet", "Ninit", "パスワード設定"}, {"Nmasta", "MainMenu1", "マスタ関係"},
            {"Nmasta1", "Nmasta", "従業員マスタ登録"}, {"NmastaView", "Nmasta", "従業員マスタリストビュー"},
            {"N19", "Nmasta", "【就業中】 従業員対象"}, {"Nkind", "N19", "従業員種別情報"},
            {"Nsection", "N19", "所属部署・部門情報"}, {"Nage", "N19", "年代別情報"},
            {"Nschedu", "MainMenu1", "スケジュール関係"}, {"N5", "Nschedu", "【最新】 勤務スケジュール作成"},
            {"N13", "Nschedu", "【就業中】 勤務ｽｹｼﾞｭｰﾙ・ﾘｽﾄ表示"}, {"NscheList", "N13", "勤務ｽｹｼﾞｭｰﾙ・ﾘｽﾄ・ﾋﾞｭｰ版"},
            {"NscheGraph", "N13", "勤務ｽｹｼﾞｭｰﾙ・ﾘｽﾄ・ｸﾞﾗﾌ版"}, {"N28", "N13", "履歴ｽｹｼﾞｭｰﾙ・ﾐﾆﾏﾑ情報"},
            {"N4", "Nschedu", "【就業中】 勤務時間時系列情報"}, {"Ngraph", "N4", "グラフ版"}, {"Ngraph2", "N4", "ﾃｷｽﾄ版"},
            {"Nsearch", "MainMenu1", "検索関係"}, {"N20", "Nsearch", "ｽｹｼﾞｭｰﾙ限定検索"},
            {"ID1", "Nsearch", "ﾀﾞｲﾚｸﾄ管理ID検索"}, {"N23", "Nsearch", "ﾀﾞｲﾚｸﾄ簡易検索"},
            {"Nprint", "MainMenu1", "印刷関係"}, {"NMprintCrl", "Nprint", "従業員関連マスタ・リスト"},
            {"NSprintCrl", "Nprint", "勤務スケジュール・リスト"}, {"N24", "NSprintCrl", "勤務スケジュール・リスト印刷"},
            {"N27", "NSprintCrl", "勤務ｽｹｼﾞｭｰﾙ個別印刷"}, {"Nfunc", "MainMenu1", "機能"},
            {"N44", "Nfunc", "ﾃﾞｰﾀﾌｧｲﾙ・ﾊﾞｯｸｱｯﾌﾟ"}, {"N42", "Nfunc", "ユーザ・メンテナンス"},
            {"Nkovinfo", "MainMenu1", "情報"}, {"N_KOV", "N2", "開発・提供"}, {"Nkov01", "N2", "著作権者"},
            {"Nkov02", "N2", "使用上注意"}, {"Nkov03", "N2", "タイトル説明"}, {"Nkov04", "N2", "動作環境"},
            {"Version1", "Nkovinfo", "ﾊﾞｰｼﾞｮﾝ"}, {"N7", "Nkovinfo", "サポート"}, {"Nhelp", "Nkovinfo", "ヘルプ"},
            {"NReset", "PopupMenu1", "機能リセット"}, {"NSchedule", "PopupMenu1", "ｽｹｼﾞｭｰﾙ限定検索"},
            {"NIDSearch", "PopupMenu1", "ﾀﾞｲﾚｸﾄ管理ID検索"}, {"NSCSearch", "PopupMenu1", "ﾀﾞｲﾚｸﾄ簡易検索"},
            {"NDBStatus", "PopupMenu1", "ﾃﾞｰﾀﾍﾞｰｽ登録状況"}, {"N53", "PopupMenu2", "結果転送"},
            {"NselectAll", "PopupMenu2", "全て選択"}, {"NpopCopy", "PopupMenu2", "コピー"},
            {"NprinterSet", "PopupMenu2", "プリンタ設定"}, {"NprintOut", "PopupMenu2", "印刷実行"},
            {"N55", "PopupMenu2", "閉じる"}};
        for (const auto &r : rows)
            QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]) << QString::fromUtf8(r[2]);
    }
    void menuMap()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, caption);
        // QVERIFY2 names the missing item, so a failure points at the row.
        QAction *a = FormMain->Item(name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->text(), caption);
        QCOMPARE(parentOf(a), parent);
        QVERIFY(a->isEnabled());  // connected: every item and heading usable
    }

    // No employee is added, so every listed handler must refuse. The ID search panel uses its own
    // wording.
    void emptyMasterRefusals_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("message");
        QTest::newRow("search heading") << "NsearchClick" << kEmptyMaster;
        QTest::newRow("print heading") << "NprintClick" << kEmptyMaster;
        QTest::newRow("function heading") << "NfuncClick" << kEmptyMaster;
        QTest::newRow("schedule heading") << "NscheduClick" << kEmptyMaster;
        QTest::newRow("staff sub-heading") << "N19Click" << kEmptyMaster;
        QTest::newRow("list view") << "NmastaViewClick" << kEmptyMaster;
        QTest::newRow("maintenance") << "N42Click" << kEmptyMaster;
        QTest::newRow("ID search panel") << "NIDSearchClick" << QStringLiteral("従業員マスタ登録が１件もされていません．．．機能実行拒否！");
    }
    void emptyMasterRefusals()
    {
        QFETCH(QString, handler);
        QFETCH(QString, message);
        // Besides the single message, a refusal leaves the main window up and opens neither window
        // nor the ID panel.
        run(handler);
        QCOMPARE(app_->ShownTexts(), QStringList{message});
        QVERIFY(FormMain->isVisible());
        QVERIFY(!FormView01->isVisible());
        QVERIFY(!FormUser->isVisible());
        QVERIFY(!FormMain->PnlSetTargetID->isVisible());
    }

    // The schedule heading needs an employee and a summary row. Passing the check also hides the
    // quick ID panel that NIDSearchClick opened just before.
    void scheduleHeadingNeedsASummaryRow()
    {
        addEmployee(QStringLiteral("A000001"));
        FormMain->NscheduClick();
        QCOMPARE(app_->ShownTexts(), QStringList{kEmptySchedule});
        app_->ClearShown();
        addSummary(QStringLiteral("A000001"));
        FormMain->NIDSearchClick();
        FormMain->NscheduClick();  // passes: the quick view is reset
        QVERIFY(app_->ShownTexts().isEmpty());
        QVERIFY(!FormMain->PnlSetTargetID->isVisible());
    }

    // Each row pairs a handler with the objectName of the top-level window it should open once the
    // gate lets it through.
    void passwordGate_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("window");
        QTest::newRow("master") << "Nmasta1Click" << "FormMmasta";
        QTest::newRow("list view") << "NmastaViewClick" << "FormView01";
        QTest::newRow("departments") << "N17Click" << "FormSection";
        QTest::newRow("roster print") << "NMprintCrlClick" << "FormPrint";
        QTest::newRow("backup") << "N44Click" << "FormBackUp";
        QTest::newRow("maintenance") << "N42Click" << "FormUser";
        QTest::newRow("work period") << "Nsche1Click" << "FormSetDay";
        QTest::newRow("time patterns") << "Nsche2Click" << "FormTimeSet";
        QTest::newRow("type chart") << "NkindClick" << "FormGraph2";
        QTest::newRow("department chart") << "NsectionClick" << "FormGraph4";
        QTest::newRow("age chart") << "NageClick" << "FormGraph3";
    }
    void passwordGate()
    {
        QFETCH(QString, handler);
        QFETCH(QString, window);
        addEmployee(QStringLiteral("A000001"));
        // A stored password turns the gate on, and Locked 1 stands for a password not yet given:
        // the prompt opens while the target stays hidden.
        FormPasswd->SavePassword->SetCaption(QStringLiteral("stored"));
        FormPwdBreak->Locked = 1;
        QWidget *target = findWindow(window);
        QVERIFY(target);

        run(handler);
        QVERIFY(FormPwdBreak->isVisible());
        QVERIFY(!target->isVisible());
        QVERIFY(FormMain->isVisible());
        FormPwdBreak->Hide();

        // With Locked at 0 the handler opens its window and hides the main window.
        FormPwdBreak->Locked = 0;  // the right password was given
        app_->ClearShown();
        run(handler);
        QVERIFY(!FormPwdBreak->isVisible());
        QVERIFY(target->isVisible());
        QVERIFY(!FormMain->isVisible());
    }

    // The gated sub-headings only raise the prompt; the password setting itself opens FormPasswd
    // without the prompt.
    void gatedSubHeadingsOnlyShowThePrompt()
    {
        addEmployee(QStringLiteral("A000001"));
        FormPasswd->SavePassword->SetCaption(QStringLiteral("stored"));
        FormPwdBreak->Locked = 1;
        FormMain->N30Click();
        QVERIFY(FormPwdBreak->isVisible());
        FormPwdBreak->Hide();
        FormMain->N19Click();
        QVERIFY(FormPwdBreak->isVisible());
        FormPwdBreak->Hide();
        // The password window itself is never gated.
        FormMain->NpassSetClick();
        QVERIFY(FormPasswd->isVisible());
        QVERIFY(!FormPwdBreak->isVisible());
    }

    // Without a stored password the backup tool opens with no notice. With a password stored and
    // unlocked, an information-type notice comes first.
    void backupNoticeOnlyWithPassword()
    {
        addEmployee(QStringLiteral("A000001"));
        FormMain->N44Click();
        QVERIFY(app_->ShownTexts().isEmpty());
        QVERIFY(FormBackUp->isVisible());
        // Closing the tool ends the program through the main window's shut-down.
        QSignalSpy ended(FormMain, &ui::TForm::closed);
        FormBackUp->Close();
        QCOMPARE(ended.count(), 1);

        FormPasswd->SavePassword->SetCaption(QStringLiteral("stored"));
        FormPwdBreak->Locked = 0;
        FormMain->N44Click();
        QCOMPARE(app_->ShownTexts(), QStringList{TFormMain::BackupPasswordNotice()});
        QCOMPARE(ui::Dialogs::Instance().Shown().first().type, ui::MsgType::Information);
        QVERIFY(FormBackUp->isVisible());
    }

    // Each of the four launchers, fired while the main window is visible, ticks its own item and
    // hides the main window. Nzip2 fires last, so FormZip is left open.
    void launchersTickTheirItems()
    {
        for (const char *name : {"Nsche1", "Nsche2", "Nzip1", "Nzip2"}) {
            FormMain->Show();
            FormMain->Item(QString::fromLatin1(name))->trigger();
            QVERIFY(FormMain->Item(QString::fromLatin1(name))->isChecked());
            QVERIFY(!FormMain->isVisible());
        }
        QVERIFY(FormZip->isVisible());
        FormLog->Show();
        // The log and help displays open alongside the log that is already visible; opening the
        // master window afterwards hides the log.
        FormMain->NdrawClick();
        FormMain->NhelpClick();
        QVERIFY(FormLog->isVisible() && FormHelp->isVisible());
        FormMain->Show();
        FormMain->Nmasta1Click();
        QVERIFY(!FormLog->isVisible());
        QVERIFY(FormMmasta->isVisible());
    }

    // isVisibleTo checks visibility relative to FormUser, so the group boxes are judged apart from
    // whether the form itself is shown.
    void maintenanceAndViewModesOfTheHistoryWindow()
    {
        addEmployee(QStringLiteral("A000001"));
        FormMain->N42Click();
        // N42 opens the window with Maintenance at 1 and no radio item chosen, showing the look
        // group and the delete group hidden. N28 reopens it with Maintenance at 0 and the look
        // group visible.
        QCOMPARE(int(FormUser->Maintenance), 1);
        QCOMPARE(FormUser->RadioGroup1->ItemIndex(), -1);
        QVERIFY(!FormUser->GroupBoxLook->isVisibleTo(FormUser));
        QVERIFY(!FormUser->GroupBoxDelete->isVisibleTo(FormUser));
        QCOMPARE(FormUser->Memo1->toPlainText().split(QLatin1Char('\n')).first(),
                 QStringLiteral("【★注意．．．メンテナンス実行（履歴データ削除）は，☆全件指定☆時のみ可能】"));
        QCOMPARE(FormUser->GroupBoxMsg->title(), QStringLiteral("削除対象履歴〔過去〕データ登録状況　【不要と判断された場合，任意で削除してください．．．】"));
        QCOMPARE(FormUser->Caption(), QStringLiteral("【ユーザ・メンテナンス】 履歴（過去）必要最小限スケジュール情報全件削除"));
        FormUser->Close();

        FormMain->N28Click();
        QCOMPARE(int(FormUser->Maintenance), 0);
        QVERIFY(FormUser->GroupBoxLook->isVisibleTo(FormUser));
        QCOMPARE(FormUser->GroupBoxMsg->title(), QStringLiteral("指定条件登録状況　【過去データ参照用】"));
        QCOMPARE(FormUser->Caption(), QStringLiteral("過去〔履歴〕スケジュール作成登録済，スケジュール・ミニマム（必要最小限）情報 【一覧】"));
        QVERIFY(!FormMain->isVisible());
    }

    // Leaves every display dirty first: a memo line, a count, non-default colours on a schedule
    // panel and on day 31, and the log shown. This proves that N5 resets them all before
    // FormTarget opens.
    void preparingScheduleCreation()
    {
        FormEndList->Memo1->setPlainText(QStringLiteral("A000001：山田太郎"));
        FormTarget->PnlCnt->SetCaption(QStringLiteral("5"));
        FormTarget->PnlCnt->SetColor(0x000000FFu);
        FormSchedule->Pnl(6)->SetColor(0x0000FFFFu);
        FormSchedule->Pl(31)->SetColor(0x000000FFu);
        FormLog->Show();
        FormMain->N5Click();
        QVERIFY(FormEndList->Memo1->toPlainText().isEmpty());
        for (ui::TPanel *p : {FormTarget->PnlCnt, FormTarget->PnlEndCnt}) {
            QCOMPARE(p->Caption(), QString());
            QCOMPARE(p->Color(), QColor(0, 255, 0));
        }
        // Both panel rows of the schedule are reset to the same grey for every day from 1 to 31.
        for (int d = 1; d <= 31; ++d) {
            QCOMPARE(FormSchedule->Pnl(d)->Color(), QColor(0xEA, 0xEA, 0xEA));
            QCOMPARE(FormSchedule->Pl(d)->Color(), QColor(0xEA, 0xEA, 0xEA));
        }
        QCOMPARE(FormMain->ProgressBar1->value(), 0);
        QVERIFY(!FormMain->ProgressBar1->isVisibleTo(FormMain));
        QVERIFY(!FormLog->isVisible());
        QVERIFY(!FormMain->isVisible());
        QVERIFY(FormTarget->isVisible());
    }

    // NSchedule shows the schedule panel at (505, 79), enlarges the search result to 297, disables
    // the search popup items and ticks its own item. NReset must undo every part of this.
    void quickPanelsAndTheirReset()
    {
        addEmployee(QStringLiteral("A000001"));
        addEmployee(QStringLiteral("A000002"), QStringLiteral("退社済"));
        FormMain->NScheduleClick();
        QVERIFY(FormMain->PnlSchedule->isVisible());
        QCOMPARE(FormMain->PnlSchedule->pos(), QPoint(505, 79));
        QCOMPARE(FormMain->RichEditSearch->height(), 297);
        for (QAction *a : FormMain->SearchPopupItems())
            QVERIFY(!a->isEnabled());
        QVERIFY(FormMain->Item(QStringLiteral("NSchedule"))->isChecked());

        FormMain->RichEditSearch->setPlainText(QStringLiteral("result"));
        FormMain->EditGetID->setText(QStringLiteral("A000001"));
        FormMain->Memo1->show();
        FormMain->Timer2->SetEnabled(true);
        FormMain->NResetClick();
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

        // With one employee on duty and one departed, the three status panels read 1, 1 and 2. N55
        // hides the gauge again.
        FormMain->NDBStatusClick();
        QCOMPARE(FormMain->PnlA2->Caption(), QStringLiteral("1"));
        QCOMPARE(FormMain->PnlB2->Caption(), QStringLiteral("1"));
        QCOMPARE(FormMain->PnlC2->Caption(), QStringLiteral("2"));
        QVERIFY(FormMain->CGaugeC->isVisible());
        FormMain->N55Click();
        QVERIFY(!FormMain->CGaugeC->isVisible());
    }

    // Replaces the connected app from init with one that was only started. Reset then enables the
    // search popup items even unconnected, while the headings stay disabled.
    void resetWorksBeforeConnecting()
    {
        app_.reset(new TestApp);
        app_->Start();
        for (QAction *a : FormMain->SearchPopupItems())
            QVERIFY(!a->isEnabled());
        FormMain->Item(QStringLiteral("NReset"))->trigger();
        for (QAction *a : FormMain->SearchPopupItems())
            QVERIFY(a->isEnabled());
        for (QAction *h : FormMain->Headings())
            QVERIFY(!h->isEnabled());
    }

    // Printing before any setup shows the not-ready message. A cancelled setup shows it too and
    // leaves PrinterReady at 0. OK sets PrinterReady to 1, and a later cancel keeps it and shows
    // nothing.
    void printerSetupAndLinePrint()
    {
        FormMain->NprintOutClick();
        QCOMPARE(app_->ShownTexts(), QStringList{TFormMain::PrinterNotReadyMessage()});
        app_->ClearShown();
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        FormMain->NprinterSetClick();
        QCOMPARE(app_->ShownTexts(), QStringList{TFormMain::PrinterNotReadyMessage()});
        QCOMPARE(int(FormMain->PrinterReady), 0);

        app_->ClearShown();
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        FormMain->NprinterSetClick();
        QCOMPARE(int(FormMain->PrinterReady), 1);
        // A later cancel keeps the printer that was made ready.
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        FormMain->NprinterSetClick();
        QVERIFY(app_->ShownTexts().isEmpty());

        const QString pdf = app_->FilePath(QStringLiteral("line.pdf"));
        // The line print is diverted into a PDF file, and the output is cleared again right after
        // the print; the file must exist and LinePrnCreated must become 1.
        report::SetPdfOutput(pdf.toLocal8Bit().constData());
        FormMain->RichEditSearch->setPlainText(QStringLiteral("★ 検索管理ID [ A000001 ]"));
        FormMain->NprintOutClick();
        report::SetPdfOutput(nullptr);
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(int(FormMain->LinePrnCreated), 1);
        QVERIFY(FormMain->Item(QStringLiteral("NprintOut"))->isEnabled());
    }

    // The four credit items use the custom dialog type and tick their items. Version and support
    // use the information type and leave their items unticked.
    void informationDialogs_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("type");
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
        FormMain->Item(item)->trigger();
        QCOMPARE(app_->ShownTexts(), QStringList{TFormMain::InformationText(item)});
        QCOMPARE(int(ui::Dialogs::Instance().Shown().first().type), type);
        QCOMPARE(FormMain->Item(item)->isChecked(), ticks);
    }
    // The environment text is checked whole. The title is its head followed by credit lines, and
    // the usage notes must end with a blank line and those same lines.
    void informationTexts()
    {
        QCOMPARE(TFormMain::InformationText(QStringLiteral("Nkov04")),
                 QStringLiteral("【Dienvo】  - Version 1.0 -  \r\n\r\n■□ 動作環境\r\n\r\n□ WindowsNT/2000/XP推奨，Windows98x/Me系動作確認済．ただし，無保証．\r\n\r\n□ メモリ．．．256MB以上，必須！\r\n\r\n□ 解像度．．．1024×768"));
        // The title text is followed by the maker's credit lines only: the
        // same lines that end the usage notes.
        const QString titleHead = QStringLiteral("【Dienvo】  - Version 1.0 -  \r\n\r\n☆ 従業員勤務スケジュール作成ソフトウェア\r\n\r\n");
        const QString title = TFormMain::InformationText(QStringLiteral("Nkov03"));
        QVERIFY(title.startsWith(titleHead));
        const QString creditLines = title.mid(titleHead.size());
        QVERIFY(!creditLines.isEmpty());
        QVERIFY(TFormMain::InformationText(QStringLiteral("Nkov02")).endsWith(QStringLiteral("\r\n\r\n") + creditLines));
        const QString version = TFormMain::InformationText(QStringLiteral("Version1"));
        QVERIFY(version.contains(QStringLiteral("Work Schedule Build Tool.")));
        QVERIFY(version.contains(QStringLiteral("- Version 1.0 -")));
    }

    // Steps the credit animation by calling each timer handler directly instead of waiting. Step i
    // must switch off chain[i] and switch on chain[i + 1], so the chain holds at least nine
    // timers.
    void creditsAnimation()
    {
        FormMain->N_KOVClick();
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
        const QList<void (TFormMain::*)()> steps = {
            &TFormMain::Timer00Timer, &TFormMain::Timer01Timer, &TFormMain::Timer02Timer,
            &TFormMain::Timer1Timer,  &TFormMain::Timer2Timer,  &TFormMain::Timer3Timer,
            &TFormMain::Timer4Timer,  &TFormMain::Timer5Timer};
        // For steps 0 to 2 the Memo1 check of 4 lines applies; from step 3 on, Memo2 holds 2, 5,
        // 8, 9 and then 14 lines.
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
        QCOMPARE(FormMain->Timer6->interval(), 4000);
        QCOMPARE(ui::TextColor(FormMain->Memo1), QColor(Qt::yellow));
        // The final step hides and empties both memos and shrinks Memo1 to 9. Memo1 keeps its
        // yellow until the animation's first step runs again.
        FormMain->Timer6Timer();
        QVERIFY(!FormMain->Memo1->isVisible() && !FormMain->Memo2->isVisible());
        QVERIFY(FormMain->Memo1->toPlainText().isEmpty() && FormMain->Memo2->toPlainText().isEmpty());
        QCOMPARE(FormMain->Memo1->height(), 9);
        QCOMPARE(ui::TextColor(FormMain->Memo1), QColor(Qt::yellow));  // until the next first step
        QCOMPARE(ui::TextColor(FormMain->Memo2), ui::BgrColor(0x0080FFFF));

        // Opening the information heading stops a running animation.
        FormMain->N_KOVClick();
        FormMain->Timer00Timer();
        FormMain->NkovinfoClick();
        QVERIFY(!FormMain->Memo1->isVisible());
        for (ui::TTimer *t : chain)
            QVERIFY(!t->Enabled());
    }

private:
    // Fails with the handler's name when runDirect does not know it.
    void run(const QString &handler)
    {
        QVERIFY2(runDirect(handler), qPrintable(handler));
    }
    // Handlers are plain member functions: call them by name.
    bool runDirect(const QString &h)
    {
        // Built once per run and holds only the handlers the data tables use; any other name makes
        // runDirect return false without calling anything.
        static const QHash<QString, void (TFormMain::*)()> map = {
            {"NsearchClick", &TFormMain::NsearchClick},       {"NprintClick", &TFormMain::NprintClick},
            {"NfuncClick", &TFormMain::NfuncClick},           {"NscheduClick", &TFormMain::NscheduClick},
            {"N19Click", &TFormMain::N19Click},               {"NmastaViewClick", &TFormMain::NmastaViewClick},
            {"N42Click", &TFormMain::N42Click},               {"NIDSearchClick", &TFormMain::NIDSearchClick},
            {"Nmasta1Click", &TFormMain::Nmasta1Click},       {"N17Click", &TFormMain::N17Click},
            {"NMprintCrlClick", &TFormMain::NMprintCrlClick}, {"N44Click", &TFormMain::N44Click},
            {"Nsche1Click", &TFormMain::Nsche1Click},         {"Nsche2Click", &TFormMain::Nsche2Click},
            {"NkindClick", &TFormMain::NkindClick},           {"NsectionClick", &TFormMain::NsectionClick},
            {"NageClick", &TFormMain::NageClick}};
        auto it = map.find(h);
        if (it == map.end())
            return false;
        (FormMain->*(it.value()))();
        return true;
    }
    // Returns the first top-level widget with the given objectName, or null when there is none.
    QWidget *findWindow(const QString &name)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }
    // Owns the running program. Each reset destroys the previous TestApp before the new one takes
    // its place.
    std::unique_ptr<TestApp> app_;
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
