// The chart and statistics windows driven from the main menu as a user does:
// the time-band chart and text view with their gathering, paging, depth,
// prints and day pickers, the work-period view, the schedule list and the
// staff counts.
#include <QAction>
#include <QChart>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>
#include <memory>

#include "TestMain.h"
#include "StaffFixture.h"
#include "TestSupport.h"
#include "charts/ChartCommands.h"
#include "charts/TimeBandRules.h"
#include "charts/UnitGraph.h"
#include "charts/UnitGraph2.h"
#include "charts/UnitGraph3.h"
#include "charts/UnitGraph4.h"
#include "charts/UnitScheView.h"
#include "charts/UnitTTSet.h"
#include "charts/UnitTTSet2.h"
#include "charts/UnitTerm.h"
#include "core/UnitData.h"
#include "charts/UnitTermDay.h"
#include "charts/repUnitGraphG.h"
#include "core/MainState.h"
#include "core/UnitDataModule.h"
#include "core/UnitLog.h"
#include "master/UnitSection.h"
#include "master/UnitSetDay.h"
#include "platform/plot/Chart.h"
#include "platform/host/Printer.h"
#include "platform/ui/Calendar.h"
#include "platform/host/Clock.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Panel.h"
#include "print/UnitPrintTarget.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitTarget.h"
#include "schedule/UnitEndList.h"


namespace {

// Compared word for word, \r\n breaks included, with what the app shows when the employees'
// schedule start and end days disagree; periodsThatDiffer, chartEntriesPagesAndPrint and
// workPeriodView each expect it as the only shown text.
const QString kMismatch = QStringLiteral(
    "【勤務期間不一致】\r\n\r\n従業員各位のスケジュール開始日・終了日が一部異なります．\r\n\r\n"
    "従って，勤務日指定による勤務時間帯の表示機能を無効設定します．\r\n\r\n「☆勤務日指定」 機能使用不可！");
// Asked before a day picker opens. Each test queues the Yes or No answer first; a No is followed
// by kTwoMonths, so textDayPicker expects both texts in that order.
const QString kSameMonthQuestion = QStringLiteral(
    "■ スケジュール「開始月」と「終了月」が同一月ですか？\r\n\r\n□ 同一月なら 【はい】 を選択．\r\n\r\n"
    "□ 異なる月なら 【いいえ】 を選択．");
const QString kTwoMonths = QStringLiteral("◆ スケジュールの開始・終了 【月】 は異なる月と決定．");
// Shown instead of any picker or work-period view when the start-day panel holds "0" (see
// setPeriod); nothing else is asked after it.
const QString kPeriodNotSet = QStringLiteral(
    "【初期設定必要】\r\n\r\n当該機能を実行するには，ｽｹｼﾞｭｰﾙ関連初期設定の「勤務開始・終了日設定」項目で，"
    "スケジュール開始日・終了日の初期設定が必要です．\r\n\r\n初期設定完了後，再度実行してください．\r\n\r\n機能起動拒否！");
// Shown when a print is attempted before the printer setup was confirmed, and again when that
// setup is cancelled; readyToPrint is the way a test gets past it.
const QString kNotReady = QStringLiteral("プリンタを有効 （動作可能状態） にしてください．．．\r\n\r\n- Marlune -");

// Extracts a PDF's text and turns every U+301C into U+FF5E. The expected titles are written with
// U+FF5E, so they still match when the PDF yields U+301C.
QString pdfText(const QString &pdf)
{
    return PdfText(pdf).replace(QChar(0x301C), QChar(0xFF5E));
}

// Employee ids as the app prints them: "A" plus the number padded to six digits, so id(2) gives
// "A000002", the id shown in the expected text rows.
QString id(int n)
{
    return QStringLiteral("A%1").arg(n, 6, 10, QLatin1Char('0'));
}

}  // namespace

// Each test starts from a fresh TestApp built in init and dropped in cleanup. The windows are
// reached through globals such as FormTerm and FormGraph, so they hold no state from one test to
// the next.
class TestChartWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app_;
    // Holds the PDFs the prints write; the directory goes away with the test object.
    QTemporaryDir out_;

    // Employees are written together, as one commit, once the test has them all.
    QList<seed::Employee> staff_;
    // Only queues the employee; nothing reaches the app until seedStaff.
    void add(const seed::Employee &s) { staff_ << s; }
    // Writes all queued employees in one Seed call and empties the queue. A second call in the
    // same test writes only those added since, which workPeriodView relies on to add a second
    // employee.
    void seedStaff()
    {
        app_->Seed(staff_);
        staff_.clear();
    }
    // Someone who has left: the master holds a row, nobody is employed.
    void addLeaver(const QString &leaverId)
    {
        // Starts from the standard worker and changes only id and status, so the status alone
        // keeps this person out of every chart and count.
        seed::Employee left = fixture::Worker();
        left.id = leaverId;
        left.status = QStringLiteral("退社済");
        add(left);
    }
    // Skips the queue and seeds count standard workers at once.
    void addMany(int count) { app_->Seed(fixture::Workers(count)); }
    // Sets the start-day and end-day panels that the views read the period from. "0" as start is
    // the unset case, and "21" to "20" makes a period that spans two months.
    void setPeriod(const QString &start, const QString &end)
    {
        FormSetDay->PanelSday->SetCaption(start);
        FormSetDay->PanelEday->SetCaption(end);
    }
    // Confirms the printer setup from the window's menu, prints go to a PDF.
    QString readyToPrint(QWidget *window, const QString &setupItem, const QString &name)
    {
        // The answer is queued before the menu item runs, so the printer setup dialog it opens is
        // answered OK.
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        [&] { TRIGGER(window, setupItem); }();
        const QString pdf = out_.filePath(name);
        // Later prints of any view go to this file until cleanup sets the output back to nullptr.
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        return pdf;
    }
    // The pop-up menu opened by a right click on the pane.
    static void rightClickPane(QPlainTextEdit *pane)
    {
        // The event sits at (20, 20) in the viewport with the matching global position and is sent
        // synchronously. processEvents lets the pop-up open, and closing it stops it from taking
        // the following input.
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(20, 20), pane->viewport()->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(pane->viewport(), &e);
        QApplication::processEvents();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
    // A view's leaving empties it and frees the gathered rows once the
    // event loop is back and the main window drawn, as the user sees it.
    static void mainWindowDrawn() { QCoreApplication::processEvents(); }
    // One character per box: "-" when hidden within its parent, else "x" checked, "e" enabled, "d"
    // disabled. The hidden test comes first, so a hidden box reads "-" even when checked. Joined,
    // a month reads like 20 "d", 10 "e" and one "-".
    static QStringList boxes(const ui::TFamily<QCheckBox> &family)
    {
        QStringList s;
        for (QCheckBox *b : family)
            s << (!b->isVisibleTo(b->parentWidget()) ? QStringLiteral("-")
                  : b->isChecked()                  ? QStringLiteral("x")
                  : b->isEnabled()                  ? QStringLiteral("e")
                                                    : QStringLiteral("d"));
        return s;
    }

private slots:
    // The clock is fixed at 10:00 on 1 April 2024, so the default months in the pickers and the
    // ages in staffCounts do not depend on the day the test runs.
    void init()
    {
        app_ = std::make_unique<TestApp>();
        app_->Start();
        app_->Connect();
        MainWindow()->Show();
        host::SetNow(QDateTime(QDate(2024, 4, 1), QTime(10, 0)));
    }
    // The PDF output is reset before the app goes. staff_ is cleared as well, because a test that
    // stopped early can leave employees queued.
    void cleanup()
    {
        host::SetPdfOutput(nullptr);
        staff_.clear();
        app_.reset();
    }

    // Two employed and one leaver give exactly two rows. Reading the first row, the 9:0 to 18:0
    // shift leaves 9 empty squares and fills the next 9, one per hour from 9 to 17. The leaver has
    // no row.
    void timeBandTextView()
    {
        seed::Employee a = fixture::Worker();
        a.id = id(1);
        add(a);
        seed::Employee b = fixture::Worker();
        b.id = id(2);
        b.surname = QStringLiteral("佐藤");
        b.given = QStringLiteral("花子");
        b.With(field::Kind, QStringLiteral("パート"));
        seed::Put(b.summary, field::MainStartHour, 22);
        seed::Put(b.summary, field::MainEndHour, 6);
        add(b);
        addLeaver(id(3));
        seedStaff();

        TRIGGER(MainWindow(), "Ngraph2");
        QVERIFY(FormTerm->isVisible());
        QVERIFY(!MainWindow()->isVisible());
        // The rows show hours and minutes unpadded, as "9：0", unlike the day picker's rows in
        // textDayPicker.
        const QStringList expected = charts::TimeBandText(
            charts::MainTitle(),
            {QStringLiteral("□□□□□□□□□■■■■■■■■■□□□□□□．□　9：0 ～ 18：0　　[正社員] A000001 山田太郎"),
             QStringLiteral("■■■■■■□□□□□□□□□□□□□□□▽■■．■　22：0 ～ 6：0　　[パート] A000002 佐藤花子")});
        QCOMPARE(FormTerm->Lines(), expected);
        // The pane holds the same lines joined by "\n".
        QCOMPARE(FormTerm->RichEdit1->toPlainText(), expected.join(QLatin1Char('\n')));
        // Set while the text view is open; workPeriodWithoutStaff shows the work-period view
        // putting it back to 0.
        QCOMPARE(int(MainState->TermTextActive), 1);
        QVERIFY(MainState->Item(QStringLiteral("Ngraph2"))->isChecked());
        QVERIFY(FormTerm->NuserUse->isEnabled());
        // With equal periods the mismatch list stays empty and hidden; periodsThatDiffer shows the
        // other case.
        QVERIFY(FormEndList->Memo1->Lines().isEmpty());
        QVERIFY(!FormEndList->isVisible());
        QCOMPARE(app_->ShownTexts(), QStringList());

        // Back and again: the second text replaces the first.
        TRIGGER(FormTerm, "Nback");
        QVERIFY(!FormTerm->isVisible());
        QVERIFY(MainWindow()->isVisible());
        // The pane is emptied only after the event loop has run once, which is why mainWindowDrawn
        // comes before the check.
        mainWindowDrawn();
        QVERIFY(FormTerm->RichEdit1->toPlainText().isEmpty());
        TRIGGER(MainWindow(), "Ngraph2");
        QCOMPARE(FormTerm->Lines(), expected);

        // Select all and copy act only from the pop-up opened on the pane.
        FormTerm->RichEdit1->moveCursor(QTextCursor::Start);
        TRIGGER(FormTerm, "N5");
        QVERIFY(!FormTerm->RichEdit1->textCursor().hasSelection());
        rightClickPane(FormTerm->RichEdit1);
        TRIGGER(FormTerm, "N5");
        // QTextCursor::selectedText separates paragraphs with U+2029, so the full selection has
        // the length of the lines joined by that character.
        QCOMPARE(FormTerm->RichEdit1->textCursor().selectedText().size(), expected.join(QChar(0x2029)).size());
    }

    // The only person is a leaver, so both views gather nothing. Each still opens, under its
    // normal title and with no message.
    void gatheringEdges()
    {
        // Nobody employed: both views open empty.
        addLeaver(id(1));
        seedStaff();
        TRIGGER(MainWindow(), "Ngraph2");
        QCOMPARE(FormTerm->Lines(), charts::TimeBandText(charts::MainTitle(), {}));
        TRIGGER(FormTerm, "Nback");
        TRIGGER(MainWindow(), "Ngraph");
        QVERIFY(FormGraph->isVisible());
        QCOMPARE(FormGraph->Chart1->PositionCount(), 0);
        QCOMPARE(FormGraph->PanelMsg->Caption(), QStringLiteral("【☆各従業員の主な勤務時間帯対象グラフ】"));
        QCOMPARE(app_->ShownTexts(), QStringList());
    }

    // The second employee's SlotDays changes slots 3 and 30, so its period differs from the first
    // one's. The list then holds the header line and id(2) twice; in workPeriodView, with one slot
    // changed, the id appears once.
    void periodsThatDiffer()
    {
        seed::Employee s = fixture::Worker();
        s.id = id(1);
        add(s);
        s.id = id(2);
        s.days = fixture::SlotDays({{3, 1}, {30, 1}});
        add(s);
        seedStaff();
        TRIGGER(MainWindow(), "Ngraph2");
        QVERIFY(FormTerm->isVisible());
        QCOMPARE(app_->ShownTexts(), QStringList{kMismatch});
        QCOMPARE(FormEndList->Memo1->Lines(), QStringList({"【１件目勤務期間基準】", id(2), id(2)}));
        QCOMPARE(FormEndList->Caption(), QStringLiteral("勤務期間の不一致【ID】情報"));
        QVERIFY(FormEndList->isVisible());
        // The two day commands stay off while the mismatch holds, and leaving with Nback turns
        // them on again.
        QVERIFY(!FormTerm->NuserUse->isEnabled());
        QVERIFY(!FormTerm->MenuItemGraph->isEnabled());
        TRIGGER(FormTerm, "Nback");
        QVERIFY(FormTerm->NuserUse->isEnabled());
        QVERIFY(FormTerm->MenuItemGraph->isEnabled());

        // The chart the same; its day commands likewise.
        app_->ClearShown();
        TRIGGER(MainWindow(), "Ngraph");
        QCOMPARE(app_->ShownTexts(), QStringList{kMismatch});
        QVERIFY(!FormGraph->NuserUse->isEnabled());
        // The mismatch turns off only the day commands; both employees are still charted.
        QCOMPARE(FormGraph->Chart1->PositionCount(), 2);
    }

    // The mismatch list a view leaves behind names nobody processed: the
    // next window that lists its processed employees there starts from an
    // empty, hidden list under its own caption, and logs nothing on leaving.
    void mismatchListIsNotTakenOver_data()
    {
        // command opens a window that lists processed employees, and back leaves it: N27 opens
        // FormPrintTarget and N5 opens FormTarget, and both leave with N4.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("back");
        QTest::newRow("individual print") << "N27" << "N4";
        QTest::newRow("schedule creation") << "N5" << "N4";
    }
    void mismatchListIsNotTakenOver()
    {
        QFETCH(QString, command);
        QFETCH(QString, back);
        seed::Employee s = fixture::Worker();
        s.id = id(1);
        add(s);
        s.id = id(2);
        s.days = fixture::SlotDays({{3, 1}});
        add(s);
        seedStaff();
        TRIGGER(MainWindow(), "Ngraph2");
        QVERIFY(FormEndList->isVisible());
        TRIGGER(FormTerm, "Nback");
        // The log size is taken before the command, so only the lines added by the new window and
        // its leaving are compared, and there must be none.
        const int logged = FormLog->Lines().size();
        TRIGGER(MainWindow(), command);
        // The static_cast gives the conditional operator a common type, because the two forms have
        // different classes.
        ui::TForm *opened = command == "N27" ? static_cast<ui::TForm *>(FormPrintTarget) : FormTarget;
        QVERIFY(opened->isVisible());
        QVERIFY(!FormEndList->isVisible());
        QVERIFY(FormEndList->Memo1->Lines().isEmpty());
        QCOMPARE(FormEndList->Caption(), QStringLiteral("処理済一覧リスト"));
        // The list still comes up with the first employee processed.
        QVERIFY(FormSchedule->EndListPreference());
        TRIGGER(opened, back);
        QCOMPARE(FormLog->Lines().mid(logged), QStringList());
    }

    void limitOf300_data()
    {
        // The rows sit on both sides of the limit: 300 is still charted and 301 is refused.
        QTest::addColumn<int>("employed");
        QTest::newRow("300 charted") << 300;
        QTest::newRow("301 refused") << 301;
    }
    void limitOf300()
    {
        QFETCH(int, employed);
        addMany(employed);
        TRIGGER(MainWindow(), "Ngraph");
        if (employed == 300) {
            QVERIFY(FormGraph->isVisible());
            QCOMPARE(FormGraph->Chart1->Series(0)->Count(), 300);
            QCOMPARE(FormGraph->Report()->QRChart1->Series(3)->Count(), 300);
            // The chart shows 25 entries a page (chartEntriesPagesAndPrint has 25 labels for 26
            // people), so 300 / 25 gives 12 pages. The report's series 3 holds all 300 entries as
            // well.
            QCOMPARE(FormGraph->Chart1->PageCount(), 12);
            QCOMPARE(app_->ShownTexts(), QStringList());
            return;
        }
        // At 301 nothing opens. The main window stays up with the limit message, the menu item
        // stays unchecked and the chart holds no entries.
        QVERIFY(!FormGraph->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QCOMPARE(app_->ShownTexts(),
                 QStringList{QStringLiteral("▼ グラフ時系列描画は，＜就業中＞従業員数が【300名】 を限度値と設定．\r\n\r\n"
                                            "□ 必要に応じて，対処してください．．．\r\n\r\n"
                                            "□ 仕様拡張に関する予定等は現時点では，ありません．")});
        QVERIFY(!MainState->Item(QStringLiteral("Ngraph"))->isChecked());
        QCOMPARE(FormGraph->Chart1->PositionCount(), 0);
        // The text view has no limit.
        TRIGGER(MainWindow(), "Ngraph2");
        // The text view lists all 301 employees; the 14 extra lines are the ones the text carries
        // around its rows.
        QCOMPARE(FormTerm->Lines().size(), 301 + 14);
    }

    // Worked values: 9:30 becomes 9 + 30/60 = 9.5 and 17:45 becomes 17.75. The night shift's label
    // gets "★", and the unscheduled employee's gets "×" with an end of 0. Employee 4 has the
    // default 9.0 to 18.0, read from series 0 and series 3. The 26 people fill page 1 with 25
    // labels.
    void chartEntriesPagesAndPrint()
    {
        seed::Employee s = fixture::Worker();
        s.id = id(1);
        seed::Put(s.summary, field::MainStartHour, 9);
        seed::Put(s.summary, field::MainStartMinute, 30);
        seed::Put(s.summary, field::MainEndHour, 17);
        seed::Put(s.summary, field::MainEndMinute, 45);
        add(s);
        s = fixture::Worker();
        s.id = id(2);
        seed::Put(s.summary, field::MainStartHour, 22);
        seed::Put(s.summary, field::MainEndHour, 6);
        add(s);
        s = fixture::Worker();
        s.id = id(3);
        fixture::Unschedule(s);
        add(s);
        for (int i = 4; i <= 26; ++i) {
            s = fixture::Worker();
            s.id = id(i);
            s.given = QStringLiteral("社員%1号").arg(i);
            add(s);
        }
        seedStaff();
        TRIGGER(MainWindow(), "Ngraph");
        // The unscheduled employee's period differs from the first one's.
        QCOMPARE(app_->ShownTexts(), QStringList{kMismatch});
        app_->ClearShown();
        plot::TChart *c = FormGraph->Chart1;
        plot::TChart *r = FormGraph->Report()->QRChart1;
        QCOMPARE(c->Series(0)->Value(0), 9.5);
        QCOMPARE(c->Series(1)->Value(0), 17.75);
        QCOMPARE(c->Series(0)->Label(0), QStringLiteral("山田太郎"));
        QCOMPARE(c->Series(0)->Label(1), QStringLiteral("★山田太郎"));
        QCOMPARE(c->Series(0)->Label(2), QStringLiteral("×山田太郎"));
        QCOMPARE(c->Series(1)->Value(2), 0.0);
        QCOMPARE(c->Series(0)->Value(3), 9.0);
        QCOMPARE(c->Series(3)->Value(3), 18.0);
        QCOMPARE(c->PageLabels().size(), 25);
        QCOMPARE(r->Series(1)->Count(), 26);

        // The screen chart and the report page together. Page 2 holds only the 26th employee,
        // whose given name was set in the loop.
        CLICK(FormGraph, "SpedBtnNext");
        QCOMPARE(c->Page(), 2);
        QCOMPARE(r->Page(), 2);
        QCOMPARE(c->PageLabels(), QStringList{QStringLiteral("山田社員26号")});
        // N10 empties series 2 and turns itself off. N3D then turns on 3D and moves the check mark
        // from N2D to N3D.
        TRIGGER(FormGraph, "N10");
        QCOMPARE(c->Series(2)->Count(), 0);
        QVERIFY(!FormGraph->N10->isEnabled());
        TRIGGER(FormGraph, "N3D");
        QVERIFY(c->View3D());
        QVERIFY(FormGraph->N3D->isChecked() && !FormGraph->N2D->isChecked());

        // Not ready: refused. Then printed: page 2, flat, with its lines.
        TRIGGER(FormGraph, "NprintOut");
        QCOMPARE(app_->ShownTexts(), QStringList{kNotReady});
        QVERIFY(FormGraph->NprintOut->isEnabled());
        app_->ClearShown();
        const QString pdf = readyToPrint(FormGraph, QStringLiteral("NprinterSet"), QStringLiteral("chart.pdf"));
        TRIGGER(FormGraph, "NprintOut");
        QCOMPARE(app_->ShownTexts(), QStringList());
        QVERIFY(FormGraph->NprintOut->isEnabled());
        // The PDF holds only page 2: employee 26 appears and 25 does not. The report prints flat
        // while the screen chart stays 3D. The report's series 2 still has all 26 entries even
        // though N10 emptied the screen's series 2.
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("山田社員26号")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("山田社員25号")));
        QVERIFY(!r->View3D());
        QCOMPARE(r->Series(2)->Count(), 26);
        QVERIFY(c->View3D());

        // Closed and opened again: from page 1, flat, from empty series.
        TRIGGER(FormGraph, "Exit");
        QVERIFY(MainWindow()->isVisible());
        mainWindowDrawn();
        QCOMPARE(c->PositionCount(), 0);
        TRIGGER(MainWindow(), "Ngraph");
        QCOMPARE(c->Page(), 1);
        QCOMPARE(r->Page(), 1);
        QVERIFY(!c->View3D() && FormGraph->N2D->isChecked());
        QCOMPARE(c->Series(2)->Count(), 26);
        QVERIFY(FormGraph->N10->isEnabled());
    }

    void printsFailAndTitles()
    {
        seed::Employee s = fixture::Worker();
        s.id = id(1);
        add(s);
        seedStaff();
        TRIGGER(MainWindow(), "Ngraph2");
        TRIGGER(FormTerm, "Nprint");
        QCOMPARE(app_->ShownTexts(), QStringList{kNotReady});
        app_->ClearShown();
        // A printer setup cancelled while none was made ready: told again.
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        TRIGGER(FormTerm, "MenuItem2");
        QCOMPARE(app_->ShownTexts(), QStringList{kNotReady});
        QCOMPARE(int(MainState->PrinterReady), 0);
        app_->ClearShown();
        // The printer set up from the other view serves this one too.
        TRIGGER(FormTerm, "Nback");
        // The work-period view needs a set period, here 21 to 20. Opening it leaves TermTextActive
        // at 0.
        setPeriod(QStringLiteral("21"), QStringLiteral("20"));
        TRIGGER(MainWindow(), "NscheGraph");
        QVERIFY(FormTermDay->isVisible());
        QCOMPARE(int(MainState->TermTextActive), 0);
        // The printer is readied from this view's own menu; the later prints from FormTerm use it
        // without a setup of their own.
        const QString pdf = readyToPrint(FormTermDay, QStringLiteral("NprinterSet"), QStringLiteral("days.pdf"));
        TRIGGER(FormTermDay, "Nprint");
        QVERIFY(pdfText(pdf).contains(QStringLiteral("【勤務開始～勤務終了期間簡易グラフ】")));
        QVERIFY(pdfText(pdf).contains(QStringLiteral("【☆各従業員の勤務日簡易グラフ】")));
        TRIGGER(FormTermDay, "Nback");

        // Each view prints its own lines under its own title, whatever the
        // other view set last.
        TRIGGER(MainWindow(), "Ngraph2");
        // The flag is forced to the work-period view's value while the text view is open. The
        // print must still carry the text view's own titles and none of the work-period view's.
        MainState->TermTextActive = 0;
        const QString own = out_.filePath(QStringLiteral("own.pdf"));
        host::SetPdfOutput(own.toLocal8Bit().constData());
        TRIGGER(FormTerm, "MenuItemPrint");
        const QString text = pdfText(own);
        QVERIFY(text.contains(QStringLiteral("【勤務開始～勤務終了時間帯グラフ】")));
        QVERIFY(text.contains(QStringLiteral("【☆各従業員の主な勤務時間帯対象グラフ】")));
        QVERIFY(!text.contains(QStringLiteral("勤務日簡易グラフ")));

        // A print that fails is told, and the command works again.
        host::SetPdfOutput("/nonexistent-folder/x.pdf");
        TRIGGER(FormTerm, "Nprint");
        QCOMPARE(app_->ShownTexts(), QStringList{QStringLiteral("▼ 印刷実行時エラー！．．．開発元にご連絡ください．")});
        QVERIFY(FormTerm->Nprint->isEnabled());
        QVERIFY(FormTerm->MenuItemPrint->isEnabled());
    }

    // With a period from the 21st to the 20th, slot 1 is 21 April. So slot 5 is 25 April, and slot
    // 15 is 5 May: April gives slots 1 to 10, so 1 May is slot 11.
    void textDayPicker()
    {
        seed::Employee s = fixture::Worker();
        s.id = id(1);
        s.bands = fixture::SlotBands({{5, QStringLiteral("休み")}, {15, QStringLiteral("00:00 - 08:00")}});
        add(s);
        s.id = id(2);
        s.With(field::Kind, QStringLiteral("パート"));
        s.bands = fixture::SlotBands({{5, QStringLiteral("22:00 - 06:00")}});
        add(s);
        seedStaff();
        TRIGGER(MainWindow(), "Ngraph2");

        // No work period: refused, nothing asked.
        setPeriod(QStringLiteral("0"), QStringLiteral("20"));
        TRIGGER(FormTerm, "Ngraph");
        QCOMPARE(app_->ShownTexts(), QStringList{kPeriodNotSet});
        QVERIFY(!FormTTSet->isVisible());
        app_->ClearShown();

        setPeriod(QStringLiteral("21"), QStringLiteral("20"));
        ui::Dialogs::Instance().QueueAnswer(ui::mrNo);
        TRIGGER(FormTerm, "MenuItemGraph");
        QCOMPARE(app_->ShownTexts(), QStringList({kSameMonthQuestion, kTwoMonths}));
        QVERIFY(FormTTSet->isVisible());
        // April has no 31st; May has.
        QCOMPARE(boxes(FormTTSet->CheckBox).join(QString()), QString(20, 'd') + QString(10, 'e') + QStringLiteral("-"));
        QCOMPARE(boxes(FormTTSet->CkBox).join(QString()), QString(20, 'e') + QString(11, 'd'));

        // 25 April is slot 5.
        CLICK(FormTTSet, "CheckBox25");
        QVERIFY(!FormTTSet->isVisible());
        QVERIFY(FormTerm->isVisible());
        QCOMPARE(int(FormTTSet->PickedDay), 25);
        QCOMPARE(int(FormTTSet->StartMonthPick), 0);
        QStringList lines = FormTerm->Lines();
        QCOMPARE(lines[1], QStringLiteral("【☆2024年4月25日 各位勤務時間帯】"));
        QCOMPARE(lines[11], QString(24, QChar(0x25A1)) + QStringLiteral("．□　休み　　[正社員] A000001 山田太郎"));
        QCOMPARE(lines[12], QStringLiteral("■■■■■■□□□□□□□□□□□□□□□▽■■．■　22:00  ～  06:00　　[パート] A000002 山田太郎"));

        // Asked once per opening; the day picked before can be picked again.
        app_->ClearShown();
        TRIGGER(FormTerm, "Ngraph");
        QCOMPARE(app_->ShownTexts(), QStringList());
        QCOMPARE(boxes(FormTTSet->CheckBox)[24], QStringLiteral("e"));
        // 5 May is slot 15: 0:00 starts the day.
        CLICK(FormTTSet, "CkBox5");
        lines = FormTerm->Lines();
        QCOMPARE(lines[1], QStringLiteral("【☆2024年5月5日 各位勤務時間帯】"));
        QVERIFY2(lines[11].startsWith(QString(8, QChar(0x25A0)) + QString(16, QChar(0x25A1)) + QStringLiteral("．□　00:00  ～  08:00")),
                 qPrintable(lines[11]));

        // Closing the picker shows the view again and changes nothing.
        TRIGGER(FormTerm, "Ngraph");
        FormTTSet->close();
        QVERIFY(!FormTTSet->isVisible());
        QVERIFY(FormTerm->isVisible());
        QCOMPARE(FormTerm->Lines(), lines);
        QCOMPARE(FormTTSet->PickedDay, 5);
    }

    void pickerMonthsAndYearFromThePeriod()
    {
        // A period from 21 January seen on 5 February: January's 29 to 31
        // can be picked; the titles carry the period's years.
        MainState->CCalendar1->SetDate(QDate(2025, 2, 5));
        seed::Employee s = fixture::Worker();
        s.id = id(1);
        fixture::SetPeriod(s, QDate(2024, 12, 21), QDate(2025, 1, 20));
        add(s);
        seedStaff();
        setPeriod(QStringLiteral("21"), QStringLiteral("20"));
        TRIGGER(MainWindow(), "Ngraph");
        ui::Dialogs::Instance().QueueAnswer(ui::mrNo);
        TRIGGER(FormGraph, "Ngraph");
        // December has 31 days, so all 11 days from the 21st on can be picked. January offers the
        // 1st to the 20th.
        QCOMPARE(boxes(FormTTSet2->CheckBox).join(QString()), QString(20, 'd') + QString(11, 'e'));
        QCOMPARE(boxes(FormTTSet2->CkBox).join(QString()), QString(20, 'e') + QString(11, 'd'));
        CLICK(FormTTSet2, "CkBox10");
        // The January pick is titled with 2025 and the December pick with 2024, so the year
        // follows the month of the period, not the calendar's year.
        QCOMPARE(FormGraph->PanelMsg->Caption(), QStringLiteral("2025年1月10日 各勤務時間帯"));
        QCOMPARE(FormGraph->Chart1->Series(0)->Value(0), 9.0);
        QCOMPARE(FormGraph->Chart1->Series(1)->Label(0), QStringLiteral("山田太郎"));
        TRIGGER(FormGraph, "Ngraph");
        CLICK(FormTTSet2, "CheckBox31");
        QCOMPARE(FormGraph->PanelMsg->Caption(), QStringLiteral("2024年12月31日 各勤務時間帯"));
    }

    void chartDayPicker()
    {
        seed::Employee s = fixture::Worker();
        s.id = id(1);
        s.bands = fixture::SlotBands({{5, QStringLiteral("休み")}, {6, QStringLiteral("出張")}});
        add(s);
        s.id = id(2);
        s.bands = fixture::SlotBands({{5, QStringLiteral("22:00 - 06:00")}, {6, QStringLiteral("09:30 - 18:15")}});
        add(s);
        seedStaff();
        setPeriod(QStringLiteral("21"), QStringLiteral("20"));
        TRIGGER(MainWindow(), "Ngraph");
        // Yes, same month, is the wrong answer for a 21-to-20 period. The second month's group is
        // hidden and every April box is disabled, with the 31st hidden.
        ui::Dialogs::Instance().QueueAnswer(ui::mrYes);
        TRIGGER(FormGraph, "MenuItemGraph");
        // One month answered for a period over two: nothing to pick (April
        // has no 31st).
        QVERIFY(!FormTTSet2->GroupBox2->isVisibleTo(FormTTSet2));
        QCOMPARE(boxes(FormTTSet2->CheckBox).join(QString()), QString(30, 'd') + QStringLiteral("-"));
        FormTTSet2->close();
        // Closing the picker shows the second month's group again, ready for the next opening.
        QVERIFY(FormTTSet2->GroupBox2->isVisibleTo(FormTTSet2));
        TRIGGER(FormGraph, "aaa1");
        ui::Dialogs::Instance().QueueAnswer(ui::mrNo);
        TRIGGER(FormGraph, "Ngraph");
        // CheckBox25 is slot 5. Employee 1's day off is labelled "【休】" with value 0. Employee 2's
        // 22:00 to 06:00 band gives a "★" label, a start of 22.0 and a report end of 6.0.
        CLICK(FormTTSet2, "CheckBox25");
        plot::TChart *c = FormGraph->Chart1;
        QCOMPARE(c->Series(0)->Label(0), QStringLiteral("【休】山田太郎"));
        QCOMPARE(c->Series(0)->Value(0), 0.0);
        QCOMPARE(c->Series(1)->Label(1), QStringLiteral("★山田太郎"));
        QCOMPARE(c->Series(0)->Value(1), 22.0);
        QCOMPARE(FormGraph->Report()->QRChart1->Series(3)->Value(1), 6.0);
        QCOMPARE(FormGraph->PanelMsg->Caption(), QStringLiteral("2024年4月25日 各勤務時間帯"));

        // A band that cannot be read: the message, the entries before it kept.
        app_->ClearShown();
        // CheckBox26 is slot 6, where employee 1's band is not a time range. The error text is
        // shown and the chart ends up with no entries. The caption keeps the day picked before,
        // and the chart window stays open.
        TRIGGER(FormGraph, "Ngraph");
        CLICK(FormTTSet2, "CheckBox26");
        QCOMPARE(app_->ShownTexts(), QStringList{QStringLiteral(
                                         "▼ ユーザ指定，勤務時間帯時系列テキスト・グラフ作成処理時エラー\r\n\r\n"
                                         "□ 開発元にご連絡ください．．．")});
        QCOMPARE(c->PositionCount(), 0);
        QCOMPARE(FormGraph->PanelMsg->Caption(), QStringLiteral("2024年4月25日 各勤務時間帯"));
        QVERIFY(FormGraph->isVisible());
    }

    // The two time-band views, each with its day picker: rows of the tests
    // that hold for both.
    static void bothViews()
    {
        // Shared _data rows: true runs the test on FormGraph with FormTTSet2, false on FormTerm
        // with FormTTSet.
        QTest::addColumn<bool>("chart");
        QTest::newRow("chart") << true;
        QTest::newRow("text view") << false;
    }

    // Runs the view's command and opens its picker for two months.
    void openPicker(bool chart)
    {
        // A 21-to-20 period and a queued No open the picker with both months offered.
        setPeriod(QStringLiteral("21"), QStringLiteral("20"));
        TRIGGER(MainWindow(), chart ? "Ngraph" : "Ngraph2");
        ui::Dialogs::Instance().QueueAnswer(ui::mrNo);
        TRIGGER(view(chart), "Ngraph");
    }
    // The static_cast gives both branches a common type; picker below does the same.
    static ui::TForm *view(bool chart) { return chart ? static_cast<ui::TForm *>(FormGraph) : FormTerm; }
    static TDayPickerWindowBase *picker(bool chart)
    {
        return chart ? static_cast<TDayPickerWindowBase *>(FormTTSet2) : FormTTSet;
    }

    void dayTitleWithoutStaff_data() { bothViews(); }

    // Nobody gathered, so no period: the picker offers this month and the
    // next, and the titles name them (they read "0月" before).
    void dayTitleWithoutStaff()
    {
        // With no period gathered, the picker falls back to the calendar's month and the next.
        // Picking 5 January shows the year moving on with the month, 2026 to 2027.
        QFETCH(bool, chart);
        MainState->CCalendar1->SetDate(QDate(2026, 12, 14));
        addLeaver(id(1));
        seedStaff();
        openPicker(chart);
        // The chart carries its day title in PanelMsg; the text view carries it as its second
        // line.
        auto title = [&] { return chart ? FormGraph->PanelMsg->Caption() : FormTerm->Lines().value(1); };
        CLICK(picker(chart), "CheckBox25");
        QCOMPARE(title(), chart ? QStringLiteral("2026年12月25日 各勤務時間帯")
                                : QStringLiteral("【☆2026年12月25日 各位勤務時間帯】"));
        TRIGGER(view(chart), "Ngraph");
        CLICK(picker(chart), "CkBox5");
        QCOMPARE(title(), chart ? QStringLiteral("2027年1月5日 各勤務時間帯")
                                : QStringLiteral("【☆2027年1月5日 各位勤務時間帯】"));
    }

    void leavingAViewTakesItsPicker_data() { bothViews(); }

    // The picker stays on top of every window: left open behind a view that
    // was closed, it stood over the main window, and a day picked or its
    // close box brought the view back beside the main window.
    void leavingAViewTakesItsPicker()
    {
        QFETCH(bool, chart);
        seed::Employee s = fixture::Worker();
        s.id = id(1);
        add(s);
        seedStaff();
        openPicker(chart);
        TDayPickerWindowBase *p = picker(chart);
        QVERIFY(p->isVisible());
        TRIGGER(view(chart), "Nback");
        QVERIFY(!p->isVisible());
        QVERIFY(!view(chart)->isVisible());
        QVERIFY(MainWindow()->isVisible());
        // Hidden as after a pick, not closed: the view is not brought back.
        QVERIFY(p->GroupBox2->isVisibleTo(p));
        QCOMPARE(int(p->StartMonthPick), 0);
    }

    // The working grids a view sized to the staff shrink back when the view
    // is left (their memory returned); row 0 keeps what it holds. That waits
    // until the main window is drawn, and leaves the rows of a gathering
    // begun in between alone.
    void leavingAViewReleasesItsGrids()
    {
        // Five workers give five rows in the time grid while the view is open.
        addMany(5);
        setPeriod(QStringLiteral("21"), QStringLiteral("20"));
        TRIGGER(MainWindow(), "Ngraph2");
        QVERIFY(FormTerm->isVisible());
        QCOMPARE(FormData->StringGridTime->RowCount(), 5);
        const QStringList first = FormData->StringGridTime->Row(0);
        QVERIFY(!first.first().isEmpty());

        TRIGGER(FormTerm, "Nback");
        // Right after Nback the grid is still full; the shrinking waits for the event-loop pass.
        QCOMPARE(FormData->StringGridTime->RowCount(), 5);
        mainWindowDrawn();

        QCOMPARE(FormData->StringGridTime->RowCount(), 1);
        QCOMPARE(FormData->StringGridDay->RowCount(), 1);
        // After the pass the time and day grids are down to row 0, which keeps its earlier
        // content. The graph grid is only bounded by the 300-employee limit.
        QVERIFY(FormData->StringGridGraph->RowCount() <= 300);
        QCOMPARE(FormData->StringGridTime->Row(0), first);

        TRIGGER(MainWindow(), "Ngraph2");
        TRIGGER(FormTerm, "Nback");
        // A gathering begun between the leaving and the pass keeps the five rows. The pane,
        // emptied by the leaving, stays empty.
        charts::GatheringBegins();
        mainWindowDrawn();
        QCOMPARE(FormData->StringGridTime->RowCount(), 5);
        QVERIFY(FormTerm->Lines().isEmpty());
    }

    void workPeriodView()
    {
        seed::Employee s = fixture::Worker();
        s.id = id(1);
        // The period runs from 28 April to 3 May, six days. 28 April 2024 is a Sunday, which is
        // why the weekday line starts with 日.
        fixture::SetPeriod(s, QDate(2024, 4, 28), QDate(2024, 5, 3));
        s.bands = fixture::SlotBands({{2, QStringLiteral("休み")}, {3, QStringLiteral("公休日")}});
        add(s);
        seedStaff();
        // A start of "0" refuses the view with kPeriodNotSet and leaves its menu item unchecked.
        setPeriod(QStringLiteral("0"), QStringLiteral("0"));
        TRIGGER(MainWindow(), "NscheGraph");
        QCOMPARE(app_->ShownTexts(), QStringList{kPeriodNotSet});
        QVERIFY(!MainState->Item(QStringLiteral("NscheGraph"))->isChecked());
        app_->ClearShown();

        setPeriod(QStringLiteral("28"), QStringLiteral("3"));
        TRIGGER(MainWindow(), "NscheGraph");
        QVERIFY(FormTermDay->isVisible());
        const QStringList lines = FormTermDay->Lines();
        QCOMPARE(lines.size(), 16);
        // The day numbers take two characters each, "28" to " 3". The remaining 25 of the 31
        // columns are filled with "99" on this line and "-" on the next.
        QCOMPARE(lines[7], QStringLiteral("282930 1 2 3") + QStringLiteral("99").repeated(25));
        QCOMPARE(lines[8], QStringLiteral("日月火水木金") + QStringLiteral("-").repeated(25));
        // Each day gets one mark: "○" for a worked day, "×" for slot 2's 休み and "☆" for slot 3's
        // 公休日. Fullwidth dashes fill the 25 unused columns.
        QCOMPARE(lines[10], QStringLiteral("○×☆○○○") + QStringLiteral("－").repeated(25) +
                                QStringLiteral("　9：0 ～ 18：0　　[正社員] A000001 山田太郎"));
        // Opening the work-period view also sets the text view's month fields, April and May.
        QCOMPARE(FormTerm->StartMonth, short(4));
        QCOMPARE(FormTerm->EndMonth, short(5));
        TRIGGER(FormTermDay, "Exit");
        QVERIFY(MainWindow()->isVisible());

        // Periods that differ: the view is refused, the text view's day
        // commands are off.
        s.id = id(2);
        // A second employee with a different day in slot 4 makes the periods differ. The view is
        // refused, the mismatch list names id(2) once, and the text view's day commands go off.
        s.days = fixture::SlotDays({{4, 9}});
        add(s);
        seedStaff();
        TRIGGER(MainWindow(), "NscheGraph");
        QVERIFY(!FormTermDay->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QCOMPARE(app_->ShownTexts(), QStringList{kMismatch});
        QCOMPARE(FormEndList->Memo1->Lines(), QStringList({"【１件目勤務期間基準】", id(2)}));
        QVERIFY(!FormTerm->NuserUse->isEnabled());
    }

    void workPeriodWithoutStaff()
    {
        addLeaver(id(1));
        seedStaff();
        setPeriod(QStringLiteral("21"), QStringLiteral("20"));
        // Set beforehand to show that the work-period view puts the flag back to 0 even when there
        // is nobody to list.
        MainState->TermTextActive = 1;
        TRIGGER(MainWindow(), "NscheGraph");
        QVERIFY(FormTermDay->isVisible());
        QCOMPARE(app_->ShownTexts(), QStringList());
        const QStringList lines = FormTermDay->Lines();
        QCOMPARE(lines.size(), 15);
        QCOMPARE(lines[7], QString());
        QCOMPARE(lines[9], QString(101, QLatin1Char('-')) + QStringLiteral("⇒ Day Line"));
        QCOMPARE(int(MainState->TermTextActive), 0);
    }

    void scheduleList()
    {
        seed::Employee s = fixture::Worker();
        s.id = id(1);
        // 1 April 2025 is a Tuesday, hence "[火]". The leaver added below is not listed.
        fixture::SetPeriod(s, QDate(2025, 4, 1), QDate(2025, 4, 3));
        s.bands = fixture::SlotBands({{2, QStringLiteral("休み")}, {3, QStringLiteral("公休日")}});
        add(s);
        s = fixture::Worker();
        s.id = id(2);
        s.status = QStringLiteral("退社済");
        add(s);
        seedStaff();
        TRIGGER(MainWindow(), "NscheList");
        QVERIFY(FormScheView->isVisible());
        QVERIFY(MainState->Item(QStringLiteral("NscheList"))->isChecked());
        QCOMPARE(FormScheView->RichEdit1->toPlainText(),
                 QStringLiteral("A000001　【 山田 太郎 】．．．[ 勤務期間 ] 2025年4月1日 ～ 2025年4月3日\n"
                                "　■1 [火] ＜09:00 - 18:00＞　■2 [水] ＜休み＞　■3 [木] ＜公休日＞　\n"));

        // Cut and paste only once editing is allowed.
        TRIGGER(FormScheView, "Ncut");
        QCOMPARE(app_->ShownTexts(), QStringList{QStringLiteral("■□ 編集可能状態に設定してください．．．実行拒否！")});
        TRIGGER(FormScheView, "NallSelect");
        TRIGGER(FormScheView, "N5");
        TRIGGER(FormScheView, "Ncut");
        QVERIFY(FormScheView->RichEdit1->toPlainText().isEmpty());
        // Npast restores the cut text and Clear empties the pane again.
        TRIGGER(FormScheView, "Npast");
        QVERIFY(FormScheView->RichEdit1->toPlainText().startsWith(QStringLiteral("A000001")));
        TRIGGER(FormScheView, "Clear");
        QVERIFY(FormScheView->RichEdit1->toPlainText().isEmpty());

        // Closed: the main window back, read-only again; a second listing stands alone.
        TRIGGER(FormScheView, "Exit");
        QVERIFY(MainWindow()->isVisible());
        // Exit makes the pane read-only again. A second listing replaces the text, so the id
        // appears once.
        QVERIFY(FormScheView->RichEdit1->isReadOnly());
        TRIGGER(MainWindow(), "NscheList");
        QCOMPARE(FormScheView->RichEdit1->toPlainText().count(QStringLiteral("A000001")), 1);
    }

    void staffCounts()
    {
        seed::Employee s = fixture::Worker();
        s.id = id(1);
        // Only id(1) and id(2) reach the counts. id(3)'s sex value, id(4)'s kind and id(5)'s
        // leaving keep the others out, which is why the two kinds share the marks at 50% each.
        add(s);  // 正社員, male, 1980-04-01: 44 on 1 April 2024
        s.id = id(2);
        s.With(field::Sex, QStringLiteral("女♀"));
        s.With(field::Kind, QStringLiteral("パート"));
        s.With(field::Section, QStringLiteral("総務"));
        s.With(field::BirthYear, 2015);
        add(s);
        s.id = id(3);
        s.With(field::Sex, QStringLiteral("×"));
        add(s);
        s.id = id(4);
        s.With(field::Sex, QStringLiteral("男♂"));
        s.With(field::Kind, QStringLiteral("Nothing"));
        s.With(field::BirthYear, 9999);
        s.With(field::Section, QStringLiteral("廃止部"));
        add(s);
        s.id = id(5);
        s.status = QStringLiteral("退社済");
        add(s);
        seedStaff();
        // The list keeps its entries sorted, so 営業 sits at 0 and 1 and 総務 at 2. id(4)'s 廃止部 has no
        // bar.
        FormSection->ListBox1->SetItems({QStringLiteral("営業"), QStringLiteral("総務"), QStringLiteral("営業")});

        TRIGGER(MainWindow(), "Nkind");
        QVERIFY(FormGraph2->isVisible());
        // The type chart opens in 3D. N2D flattens both of its charts, and the flat view is kept
        // when it is shown again.
        QVERIFY(FormGraph2->N3D->isChecked());
        QVERIFY(FormGraph2->Chart1->View3D());
        QCOMPARE(FormGraph2->Series1->Count(), 9);
        QCOMPARE(FormGraph2->Series1->Value(6), 1.0);   // 正社員
        QCOMPARE(FormGraph2->Series2->Value(1), 1.0);   // パート
        QCOMPARE(FormGraph2->BarSeries1->Marks(), QStringList({"パート 50%", "正社員 50%"}));
        QVERIFY(MainState->Item(QStringLiteral("Nkind"))->isChecked());
        TRIGGER(FormGraph2, "N2D");
        QVERIFY(!FormGraph2->Chart1->View3D() && !FormGraph2->Chart2->View3D());
        // N1 goes back to the main window; the series are emptied only after the event-loop pass.
        TRIGGER(FormGraph2, "N1");
        QVERIFY(MainWindow()->isVisible());
        mainWindowDrawn();
        QCOMPARE(FormGraph2->Series1->Count(), 0);
        TRIGGER(MainWindow(), "Nkind");
        QCOMPARE(FormGraph2->Series1->Value(6), 1.0);
        QVERIFY(!FormGraph2->Chart1->View3D());
        TRIGGER(FormGraph2, "N1");

        TRIGGER(MainWindow(), "Nage");
        // The ten age labels follow charts::AgeGroups in order. The 44-year-old counts in the 40s
        // bar and id(2) in the first bar.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(FormGraph3->Series1->Label(i), charts::AgeGroups()[i]);
        QCOMPARE(FormGraph3->Series1->Value(3), 1.0);  // 40代
        QCOMPARE(FormGraph3->Series2->Value(0), 1.0);  // 10代
        TRIGGER(FormGraph3, "N1");

        TRIGGER(MainWindow(), "Nsection");
        // The list keeps its entries sorted; each of the two 営業 has its bar.
        QCOMPARE(FormGraph4->Series1->Count(), 3);
        QCOMPARE(FormGraph4->Series1->Label(1), QStringLiteral("営業"));
        QCOMPARE(FormGraph4->Series1->Value(0), 1.0);
        QCOMPARE(FormGraph4->Series1->Value(1), 1.0);
        QCOMPARE(FormGraph4->Series2->Value(2), 1.0);
    }

    void staffCountsShownAgain_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("by type") << QStringLiteral("Nkind") << QStringLiteral("FormGraph2");
        QTest::newRow("by age") << QStringLiteral("Nage") << QStringLiteral("FormGraph3");
        QTest::newRow("by department") << QStringLiteral("Nsection") << QStringLiteral("FormGraph4");
    }

    // Shown again after the leaving emptied it, a count chart looks as at its
    // first showing, and its left axis passes through no state with more
    // ticks than it shows (a label laid out for each): not the emptied
    // chart's step of 1 over the new range.
    void staffCountsShownAgain()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        addMany(40);
        FormSection->ListBox1->SetItems({QStringLiteral("営業")});
        // The window to check is looked up by objectName among the three count windows; QVERIFY
        // fails the row when no name matches.
        TStaffCountWindowBase *view = nullptr;
        for (TStaffCountWindowBase *w : std::initializer_list<TStaffCountWindowBase *>{FormGraph2, FormGraph3, FormGraph4})
            if (w->objectName() == window)
                view = w;
        QVERIFY(view);
        TRIGGER(MainWindow(), item);
        const QImage first = view->grab().toImage();
        auto *axis = qobject_cast<QValueAxis *>(view->Chart1->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(axis);
        // The number of ticks the range holds is (max - min) / interval + 1. A zero or negative
        // interval counts as INT_MAX, so such a state fails the check.
        auto ticks = [axis] {
            return axis->tickInterval() > 0 ? qFloor((axis->max() - axis->min()) / axis->tickInterval()) + 1
                                            : std::numeric_limits<int>::max();
        };
        const int shown = ticks();
        // Forty employees give a 0 to 50 range in steps of 10, which is 50 / 10 + 1 = 6 ticks.
        QCOMPARE(shown, 6);  // 0 to 50 by 10: forty counted
        TRIGGER(view, "N1");
        mainWindowDrawn();
        QCOMPARE(view->Series1->Count(), 0);

        int most = 0;
        // The three signals cover every change to the range, interval and anchor while the chart
        // is rebuilt, and most keeps the largest tick count seen. The connections are dropped
        // right after the rebuild.
        auto watch = [&] { most = std::max(most, ticks()); };
        connect(axis, &QValueAxis::rangeChanged, view, watch);
        connect(axis, &QValueAxis::tickIntervalChanged, view, watch);
        connect(axis, &QValueAxis::tickAnchorChanged, view, watch);
        TRIGGER(MainWindow(), item);
        disconnect(axis, nullptr, view, nullptr);
        QVERIFY2(most <= shown, qPrintable(QStringLiteral("%1 ticks on the way").arg(most)));
        QCOMPARE(ticks(), shown);
        // The image grabbed after showing it again must equal the one from the first showing.
        QCOMPARE(view->grab().toImage(), first);
        TRIGGER(view, "N1");
    }

    void staffCountsWithoutStaff()
    {
        addLeaver(id(1));
        seedStaff();
        TRIGGER(MainWindow(), "Nkind");
        // With nobody employed, the type chart still has its 9 points, all zero, and no marks. The
        // age chart keeps its 10.
        QCOMPARE(FormGraph2->Series1->Count(), 9);
        QCOMPARE(FormGraph2->Chart1->Series(1)->Value(8), 0.0);
        QVERIFY(FormGraph2->BarSeries1->Marks().isEmpty());
        TRIGGER(FormGraph2, "N1");
        TRIGGER(MainWindow(), "Nage");
        QCOMPARE(FormGraph3->Series2->Count(), 10);
        TRIGGER(FormGraph3, "N1");
        // No department listed: no points at all.
        FormSection->ListBox1->SetItems({});
        TRIGGER(MainWindow(), "Nsection");
        QVERIFY(FormGraph4->isVisible());
        QCOMPARE(FormGraph4->Series1->Count(), 0);
        QVERIFY(FormGraph4->BarSeries1->Marks().isEmpty());
        FormGraph4->grab();
    }
};

TEST_MAIN(TestChartWindows)
#include "tst_chart_windows.moc"
