// The individual schedule printing window driven as a user does: opened from
// the main menu, employees chosen in either list, sheets printed one by one,
// the counters, the notes, the processed list and the log block on leaving.
#include <QGroupBox>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "TestMain.h"
#include "ScheduleFixture.h"
#include "TestSupport.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "core/UnitLog.h"
#include "platform/host/Printer.h"
#include "platform/host/Clock.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LineMemo.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"
#include "print/SheetTexts.h"
#include "print/UnitPrintTarget.h"
#include "print/repUnitScheA0.h"
#include "schedule/UnitEndList.h"

using seed::Employee;

namespace {

const QString kNoPrinter = QStringLiteral("プリンタを有効 （動作可能状態） にしてください．．．\r\n\r\n- Marlune -");
const QString kAllPrinted = QStringLiteral("▽ 個別スケジュール印刷完了！．．．");
const QString kChoose = QStringLiteral("▽ 個別スケジュール印刷対象の従業員を選択してください．．．");
const QString kPrintError = QStringLiteral("▼ 印刷実行時エラー！．．．開発元にご連絡ください．");
const QString kRule = QString(39, QLatin1Char('-'));

Employee person(int n, const QString &surname, const QString &name, const QString &status = QStringLiteral("就業中"))
{
    Employee e = fixture::numbered(1, n).first();
    e.surname = surname;
    e.given = name;
    e.status = status;
    return e;
}

QList<Employee> threeStaff()
{
    return {person(1, QStringLiteral("山田"), QStringLiteral("花子")), person(2, QStringLiteral("佐藤"), QStringLiteral("一郎")),
            person(3, QStringLiteral("高橋"), QStringLiteral("三郎"))};
}

// The user clicks an entry of a list.
bool clickRow(ui::TListBox *list, int row)
{
    if (row < 0 || row >= list->Count() || !list->isVisible() || !list->isEnabled())
        return false;
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(row).center());
    return true;
}

QStringList items(const ui::TListBox *list) { return list->Items(); }

QStringList endListLines() { return FormEndList->Memo1->Lines(); }

struct PrintTargetWindow {
    TestApp app;
    QTemporaryDir dir;
    TFormPrintTarget *w = nullptr;
    int prints = 0;

    explicit PrintTargetWindow(const QList<Employee> &staff)
    {
        app.Start();
        app.Connect();
        // The day the sheets are printed on.
        host::SetNow(QDateTime(QDate(2026, 5, 7), QTime(9, 30)));
        app.Seed(staff);
        MainWindow()->Show();
        w = FormPrintTarget;
    }
    ~PrintTargetWindow() { host::SetPdfOutput(nullptr); }
    QStringList shown() const { return app.ShownTexts(); }
    // The next sheet goes to a file of its own.
    QString nextPdf()
    {
        const QString pdf = dir.filePath(QStringLiteral("sheet%1.pdf").arg(++prints));
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        return pdf;
    }
    void printerReady()
    {
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        QVERIFY(TriggerAction(w, QStringLiteral("N6"), __FILE__, __LINE__));
        QCOMPARE(int(MainState->PrinterReady), 1);
    }
};

}  // namespace

class TestPrintTarget : public QObject {
    Q_OBJECT

private slots:
    // Opened from the main menu: the employed staff in master order, the
    // counters and the opening notes; a click in either list chooses the
    // same employee and shows his profile and summary.
    void openAndChoose()
    {
        Employee noSummary = person(3, QStringLiteral("佐藤"), QStringLiteral("一郎"));
        noSummary.lost = {seed::Row::Summary};
        PrintTargetWindow t({person(1, QStringLiteral("山田"), QStringLiteral("花子")),
                  person(2, QStringLiteral("鈴木"), QStringLiteral("次郎"), QStringLiteral("退社済")), noSummary,
                  person(4, QStringLiteral("高橋"), QStringLiteral("三郎"))});
        TRIGGER(MainWindow(), "N27");
        TFormPrintTarget *w = t.w;
        QVERIFY(w->isVisible());
        QVERIFY(!MainWindow()->isVisible());
        QVERIFY(!FormLog->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("勤務ｽｹｼﾞｭｰﾙ個別印刷"));
        QCOMPARE(items(w->ListBox1), (QStringList{"A000001", "A000003", "A000004"}));
        QCOMPARE(items(w->ListBox2), (QStringList{"山田花子", "佐藤一郎", "高橋三郎"}));
        QCOMPARE(w->PnlCnt->Caption(), QStringLiteral("3"));
        QCOMPARE(w->PnlEndCnt->Caption(), QStringLiteral("0"));
        QCOMPARE(w->Memo1->Lines(), sheettext::WelcomeLines());

        // A name chosen: its ID is chosen too.
        QVERIFY(clickRow(w->ListBox2, 0));
        QCOMPARE(w->ListBox1->currentRow(), 0);
        QCOMPARE(w->TargetId, QStringLiteral("A000001"));
        QCOMPARE(w->TargetName, QStringLiteral("山田 花子"));
        QCOMPARE(w->windowTitle(), QStringLiteral("A000001：山田 花子"));
        QCOMPARE(w->GroupBoxTarget->title(), QStringLiteral("実行ターゲット⇒ 山田 花子"));
        const QStringList memo = w->Memo1->Lines();
        QCOMPARE(memo.size(), 21);
        QCOMPARE(memo[1], QStringLiteral("-ID-【A000001】"));
        QCOMPARE(memo[11], QStringLiteral("★ 勤務期間．．．2026/4/21 ～ 2026/5/20"));
        QVERIFY(w->SpeedButtonGo->isEnabled());
        QCOMPARE(w->ProgressBar1->value(), 0);

        // Without a summary row only the master lines show; he is still chosen.
        QVERIFY(clickRow(w->ListBox1, 1));
        QCOMPARE(w->ListBox2->currentRow(), 1);
        QCOMPARE(w->Memo1->Lines().size(), 10);
        QCOMPARE(w->TargetId, QStringLiteral("A000003"));

        // The arrow key chooses as a click does.
        w->ListBox1->setFocus();
        QTest::keyClick(w->ListBox1, Qt::Key_Down);
        QCOMPARE(w->ListBox2->currentRow(), 2);
        QCOMPARE(w->TargetId, QStringLiteral("A000004"));

        // The hover caption of the print button.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->SpeedButtonGo, &move);
        QCOMPARE(w->SpeedButtonGo->text(), QStringLiteral("印 刷"));
        QCoreApplication::sendEvent(w->GroupBoxTarget, &move);
        QCOMPARE(w->SpeedButtonGo->text(), QStringLiteral("勤務ｽｹｼﾞｭｰﾙ印刷実行"));
        QVERIFY(t.shown().isEmpty());
    }

    // The memo shows exactly the chosen employee's lines, a shorter text
    // after a longer one and one as long too. A choice whose table work fails shows the table
    // layer's message and leaves the print button off and the bar at 10 until
    // a choice works again.
    void choiceMemoAndFailure()
    {
        Employee noSummary = person(2, QStringLiteral("佐藤"), QStringLiteral("一郎"));
        noSummary.lost = {seed::Row::Summary};
        PrintTargetWindow t({person(1, QStringLiteral("山田"), QStringLiteral("花子")), noSummary,
                             person(3, QStringLiteral("高橋"), QStringLiteral("三郎"))});
        TRIGGER(MainWindow(), "N27");
        TFormPrintTarget *w = t.w;
        const auto shownText = [w] { return w->Memo1->toPlainText(); };
        QCOMPARE(shownText(), sheettext::WelcomeLines().join(QLatin1Char('\n')));
        // The last two choices follow one of as many lines: only the lines that
        // differ are replaced, and the memo draws them as it drew them when
        // the whole text was new.
        QMap<int, QImage> drawn;
        for (int row : {0, 1, 2, 0, 2}) {
            QVERIFY(clickRow(w->ListBox1, row));
            QCOMPARE(w->Memo1->Lines().size(), row == 1 ? 10 : 21);
            QCOMPARE(shownText(), w->Memo1->Lines().join(QLatin1Char('\n')));
            const QImage memo = w->Memo1->viewport()->grab().toImage();
            if (drawn.contains(row))
                QCOMPARE(memo, drawn[row]);
            drawn.insert(row, memo);
        }
        const QStringList chosen = w->Memo1->Lines();

        DataModule1->vuvadovudor20->Close();
        QVERIFY(clickRow(w->ListBox1, 0));
        QCOMPARE(t.shown().size(), 1);
        QVERIFY2(t.shown().first().contains(QStringLiteral("vuvadovudor20")), qPrintable(t.shown().first()));
        QVERIFY(!w->SpeedButtonGo->isEnabled());
        QCOMPARE(w->ProgressBar1->value(), 10);
        QVERIFY(w->TargetId.isEmpty() && w->TargetName.isEmpty());
        QCOMPARE(shownText(), chosen.join(QLatin1Char('\n')));  // it failed before the memo was cleared

        t.app.ClearShown();
        DataModule1->vuvadovudor20->Open();
        QVERIFY(clickRow(w->ListBox1, 1));
        QVERIFY(w->SpeedButtonGo->isEnabled());
        QCOMPARE(w->ProgressBar1->value(), 0);
        QCOMPARE(w->TargetId, QStringLiteral("A000002"));
        QCOMPARE(shownText(), w->Memo1->Lines().join(QLatin1Char('\n')));
        QVERIFY(t.shown().isEmpty());
    }

    // With more staff than the lists show, the ID list and the name list
    // scroll as one, by the wheel, the scroll bar and the keys.
    void listsScrollTogether()
    {
        PrintTargetWindow t(fixture::numbered(80));
        TRIGGER(MainWindow(), "N27");
        ui::TListBox *ids = t.w->ListBox1;
        ui::TListBox *names = t.w->ListBox2;
        auto top = [](ui::TListBox *l) { return l->indexAt(QPoint(2, 2)).row(); };
        // The lists lay out their rows before the user can scroll them.
        QCoreApplication::processEvents();
        QCOMPARE(top(ids), 0);

        QWheelEvent wheel(QPointF(20, 20), ids->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120 * 3),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ids->viewport(), &wheel);
        QVERIFY(top(ids) > 0);
        QCOMPARE(top(names), top(ids));

        names->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(top(names) > 9);
        QCOMPARE(top(ids), top(names));

        names->setFocus();
        QTest::keyClick(names, Qt::Key_End);
        QCOMPARE(t.w->TargetId, QStringLiteral("A000080"));
        QCOMPARE(top(ids), top(names));
        QVERIFY(ids->RowRect(79).bottom() <= ids->viewport()->height());
    }

    // The print button's refusals, in their order.
    void refusals()
    {
        PrintTargetWindow t({person(1, QStringLiteral("山田"), QStringLiteral("花子"))});
        TRIGGER(MainWindow(), "N27");
        CLICK(t.w, "SpeedButtonGo");
        QCOMPARE(t.shown(), QStringList{kNoPrinter});
        t.app.ClearShown();
        // A cancelled printer setup leaves the printer not ready.
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        TRIGGER(t.w, "N6");
        QCOMPARE(int(MainState->PrinterReady), 0);
        t.printerReady();
        CLICK(t.w, "SpeedButtonGo");
        QCOMPARE(t.shown(), QStringList{kChoose});
        QVERIFY(!SheetCreated());
        QCOMPARE(t.w->PnlEndCnt->Caption(), QStringLiteral("0"));
    }

    void nobodyEmployed()
    {
        PrintTargetWindow t({person(1, QStringLiteral("山田"), QStringLiteral("花子"), QStringLiteral("退社済"))});
        TRIGGER(MainWindow(), "N27");
        QCOMPARE(t.w->ListBox1->Count(), 0);
        QCOMPARE(t.w->PnlCnt->Caption(), QStringLiteral("0"));
        t.printerReady();
        CLICK(t.w, "SpeedButtonGo");
        QCOMPARE(t.shown(), QStringList{kAllPrinted});
    }

    // Three listed, all printed: one page each, the counters, the notes, the
    // processed list, the blink, and the answer once nobody is left.
    void printAll()
    {
        PrintTargetWindow t(threeStaff());
        TRIGGER(MainWindow(), "N27");
        TFormPrintTarget *w = t.w;
        t.printerReady();
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(clickRow(w->ListBox1, 0));
            const QString id = w->TargetId;
            const QString pdf = t.nextPdf();
            CLICK(w, "SpeedButtonGo");
            QVERIFY(t.shown().isEmpty());
            QCOMPARE(PdfPageCount(pdf), 1);
            QVERIFY(PdfText(pdf).contains(id));
            QCOMPARE(w->PnlEndCnt->Caption(), QString::number(i));
            QCOMPARE(w->ListBox1->Count(), 3 - i);
            QCOMPARE(w->ListBox2->Count(), 3 - i);
            QCOMPARE(w->ListBox1->currentRow(), -1);
            QVERIFY(w->TargetId.isEmpty());
            QVERIFY(w->SpeedButtonGo->isEnabled());
            QVERIFY(w->ListBox1->isEnabled());
            // The processed list opens at the first sheet of the run.
            QVERIFY(FormEndList->isVisible());
            QCOMPARE(endListLines().size(), i);
            QCOMPARE(endListLines().last(), id + QStringLiteral("：") + (i == 1   ? QStringLiteral("山田 花子")
                                                                         : i == 2 ? QStringLiteral("佐藤 一郎")
                                                                                  : QStringLiteral("高橋 三郎")));
            const QStringList memo = w->Memo1->Lines();
            if (i < 3) {
                // The notes, not the next employee's profile: removing the
                // printed entry ran no choice.
                QCOMPARE(memo, sheettext::AfterPrintLines(true, QStringLiteral("3"), QString::number(i)));
                QCOMPARE(memo[8], QStringLiteral("■ 引き続き，印刷対象の従業員を選択して下さい．．．"));
                QVERIFY(!w->Timer1->Enabled());
                CLICK(w, "SpeedButtonGo");
                QCOMPARE(t.shown(), QStringList{kChoose});
                t.app.ClearShown();
            } else {
                QVERIFY(memo.contains(QStringLiteral("全対象データ数⇒ 3")));
                QVERIFY(memo.contains(QStringLiteral("印刷完データ数⇒ 3")));
                // The title panel takes the keyboard from the list clicked last.
                QCOMPARE(w->focusWidget(), w->PanelEscape);
            }
        }
        QCOMPARE(w->PnlCnt->Color(), QColor(255, 0, 0));
        QCOMPARE(w->PnlEndCnt->Color(), QColor(255, 0, 0));
        QVERIFY(w->Timer1->Enabled());
        CLICK(w, "SpeedButtonGo");
        QCOMPARE(t.shown(), QStringList{kAllPrinted});

        // The blink: two phases a second each.
        w->Timer1Timer();
        QVERIFY(!w->Timer1->Enabled());
        QVERIFY(w->Timer2->Enabled());
        QCOMPARE(w->Memo1->palette().color(QPalette::Text), QColor(128, 0, 255));
        w->Timer2Timer();
        QVERIFY(w->Timer1->Enabled());
        QCOMPARE(w->Memo1->palette().color(QPalette::Text), QColor(255, 128, 64));

        // Leaving stops it and puts the colours back.
        TRIGGER(w, "N4");
        QVERIFY(!w->Timer1->Enabled() && !w->Timer2->Enabled());
        QCOMPARE(w->PnlCnt->Color(), QColor(255, 255, 244));
        QVERIFY(MainWindow()->isVisible());
    }

    // Leaving after two sheets logs them under the heading; the window and the
    // processed list are emptied; coming back lists everyone again.
    void leaveLogsThePrinted()
    {
        PrintTargetWindow t(threeStaff());
        TRIGGER(MainWindow(), "N27");
        TFormPrintTarget *w = t.w;
        t.printerReady();
        for (int row : {2, 0}) {
            QVERIFY(clickRow(w->ListBox2, row));
            t.nextPdf();
            CLICK(w, "SpeedButtonGo");
        }
        QCOMPARE(items(w->ListBox1), QStringList{"A000002"});
        const QStringList before = FormLog->Lines();
        TRIGGER(w, "N4");
        QCOMPARE(FormLog->Lines().mid(before.size()),
                 (QStringList{kRule, "【ｽｹｼﾞｭｰﾙ印刷済】", "A000003：高橋 三郎", "A000001：山田 花子", kRule}));
        QVERIFY(!FormEndList->isVisible());
        QVERIFY(endListLines().isEmpty());
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("勤務スケジュール個別印刷"));
        QCOMPARE(w->GroupBoxTarget->title(), QStringLiteral("印刷ターゲット⇒ "));
        QCOMPARE(w->ListBox1->Count(), 0);

        // Back again: all three, counted from 0; the processed list no longer
        // opens by itself, and leaving without a print logs nothing.
        TRIGGER(MainWindow(), "N27");
        QCOMPARE(w->ListBox1->Count(), 3);
        QCOMPARE(w->PnlEndCnt->Caption(), QStringLiteral("0"));
        QVERIFY(clickRow(w->ListBox1, 1));
        t.nextPdf();
        CLICK(w, "SpeedButtonGo");
        QVERIFY(!FormEndList->isVisible());
        QCOMPARE(endListLines(), QStringList{"A000002：佐藤 一郎"});
        TRIGGER(w, "N2");
        QVERIFY(FormEndList->isVisible());
        TRIGGER(w, "N4");
        TRIGGER(MainWindow(), "N27");
        const QStringList logged = FormLog->Lines();
        TRIGGER(t.w, "N4");
        QCOMPARE(FormLog->Lines(), logged);
    }

    // A print that fails is not counted, not taken off the lists and not
    // logged; the employee stays chosen for another try.
    void failedPrint_data()
    {
        QTest::addColumn<bool>("tableFails");
        QTest::newRow("output cannot be written") << false;
        QTest::newRow("a table fails during the run") << true;
    }
    void failedPrint()
    {
        QFETCH(bool, tableFails);
        PrintTargetWindow t({person(1, QStringLiteral("山田"), QStringLiteral("花子")),
                  person(2, QStringLiteral("佐藤"), QStringLiteral("一郎"))});
        TRIGGER(MainWindow(), "N27");
        TFormPrintTarget *w = t.w;
        t.printerReady();
        QVERIFY(clickRow(w->ListBox1, 0));
        if (tableFails) {
            t.nextPdf();
            DataModule1->kovsystemdb24->Close();
        } else {
            host::SetPdfOutput("/nonexistent-folder/x/sheet.pdf");
        }
        CLICK(w, "SpeedButtonGo");
        QCOMPARE(t.shown(), QStringList{kPrintError});
        QCOMPARE(w->PnlEndCnt->Caption(), QStringLiteral("0"));
        QCOMPARE(w->ListBox1->Count(), 2);
        QCOMPARE(w->TargetId, QStringLiteral("A000001"));
        QVERIFY(endListLines().isEmpty());
        QVERIFY(!FormEndList->isVisible());
        QVERIFY(w->SpeedButtonGo->isEnabled());
        QVERIFY(w->ListBox1->isEnabled());

        // Mended, the same choice prints.
        DataModule1->kovsystemdb24->Open();
        t.app.ClearShown();
        const QString pdf = t.nextPdf();
        CLICK(w, "SpeedButtonGo");
        QVERIFY(t.shown().isEmpty());
        QCOMPARE(PdfPageCount(pdf), 1);
        QCOMPARE(w->PnlEndCnt->Caption(), QStringLiteral("1"));
        QCOMPARE(endListLines(), QStringList{"A000001：山田 花子"});
    }

    // The window cannot be filled: the database protection recovery.
    void showFailureRecovers()
    {
        PrintTargetWindow t({person(1, QStringLiteral("山田"), QStringLiteral("花子"))});
        // The menu heading's own check would open the master again; the
        // window is shown as the menu item shows it.
        MainWindow()->Hide();
        DataModule1->kovsystemdb01->Close();
        t.w->Show();
        QCOMPARE(t.shown(), QStringList{DatabaseProtectionMessage()});
        QVERIFY(!t.w->isVisible());
        QCOMPARE(t.w->ListBox1->Count(), 0);
        // The main window is back and will connect again.
        QVERIFY(MainWindow()->isVisible());
        QCOMPARE(int(MainState->DbConnected), 0);
    }

private:
    static bool SheetCreated() { return FormPrintTarget->SheetCreated; }
};

TEST_MAIN(TestPrintTarget)
#include "tst_print_target.moc"
