// The employee list print wizard, driven as a user does from the main menu:
// target, value, count, kind, paper, printer, print, reset, hide; its
// refusals and its recovery.
#include <QAccessible>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "master/UnitMmasta.h"
#include "master/UnitPrint.h"
#include "master/repUnitmA4.h"
#include "platform/db/Table.h"
#include "platform/host/Printer.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TextLines.h"
#include "platform/ui/Timer.h"

namespace {

// kNoPrinter is the refusal before a printer is made ready; kNoPaper is the refusal when no paper
// is chosen.
const QString kNoPrinter = QStringLiteral("プリンタを有効 （動作可能状態） にしてください．．．\r\n\r\n- Marlune -");
const QString kNoPaper = QStringLiteral("Select print paper，Please！！\r\n\r\n- Marlune -");
// Target item that counts every employee without filtering.
const QString kAll = QStringLiteral("従業員全データ");

// Employees: ID, surname, kind, department, sex, status.
QList<seed::Employee> employees(const QList<QStringList> &rows)
{
    // Given names are left unset; kind, department and sex go in through With, in the column order
    // of each row.
    QList<seed::Employee> staff;
    for (const QStringList &r : rows) {
        seed::Employee e;
        e.id = r[0];
        e.surname = r[1];
        e.status = r[5];
        e.With(field::Kind, r[2]).With(field::Section, r[3]).With(field::Sex, r[4]);
        staff << e;
    }
    return staff;
}

// Counts follow from these rows: 正社員 3, 女♀ 2, 男♂ 2 and O'Brien 1. A000003's sex × is neither, and
// two rows are departed.
const QList<QStringList> kStaff{
    {"A000001", "青木", "正社員", "営業部", "男♂", "就業中"},   {"A000002", "加藤", "パート", "総務部", "女♀", "退社済"},
    {"A000003", "佐藤", "正社員", "総務部", "×", "就業中"},     {"A000004", "鈴木", "正社員", "営業部", "女♀", "就業中"},
    {"KA000005", "高橋", "パート", "O'Brien", "男♂", "退社済"},
};

// Starts, connects and seeds the app in that order. w is the global FormPrint, and the destructor
// clears any PDF output a test set.
struct RosterWizard {
    TestApp app;
    TFormPrint *w = nullptr;

    explicit RosterWizard(const QList<QStringList> &rows = {})
    {
        app.Start();
        app.Connect();
        app.Seed(employees(rows));
        w = FormPrint;
    }
    ~RosterWizard() { host::SetPdfOutput(nullptr); }
    // The main menu's command.
    void open()
    {
        // The main window is shown first because the wizard hides it and later shows it again.
        MainWindow()->Show();
        TRIGGER(MainWindow(), "NMprintCrl");
        QVERIFY(w->isVisible());
        // Dropped so each test compares only the messages of its own steps.
        app.ClearShown();
    }
    // Target chosen and decided.
    void decide(const QString &target)
    {
        // Picks a target from the list and presses Decide.
        PICK(w, "ComboBoxTarget", target);
        CLICK(w, "SpeedBtnDecide");
    }
    // A value typed into an editable list, over what it shows.
    void typeValue(QComboBox *combo, const QString &text)
    {
        // Selecting all first makes the committed text replace what the list shows instead of
        // adding to it.
        combo->lineEdit()->selectAll();
        CommitText(combo->lineEdit(), text);
    }
    // The wizard's text panel, one entry per line.
    QStringList lines() const { return ui::TextLines(w->RichEdit1); }
    QStringList shown() const { return app.ShownTexts(); }
};

// The timer's tick, without waiting for it.
void tick(ui::TTimer *timer) { QMetaObject::invokeMethod(timer, "timeout"); }

}  // namespace

// Each test builds its own RosterWizard and opens the wizard through the main menu before driving
// it.
class TestPrintWizard : public QObject {
    Q_OBJECT

private slots:
    // Zero rows need no paper and one row needs a sheet of each. B4 grows first, at 11, while A4
    // stays at one sheet up to 28 and turns to two at 29.
    void paperEstimate_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("a4");
        QTest::addColumn<int>("b4");
        QTest::newRow("none") << 0 << 0 << 0;
        QTest::newRow("one") << 1 << 1 << 1;
        QTest::newRow("10") << 10 << 1 << 1;
        QTest::newRow("11: a full B4 page counts two") << 11 << 1 << 2;
        QTest::newRow("22") << 22 << 1 << 3;
        QTest::newRow("28") << 28 << 1 << 3;
        QTest::newRow("29: a full A4 page counts two") << 29 << 2 << 3;
        QTest::newRow("58") << 58 << 3 << 6;
    }
    void paperEstimate()
    {
        QFETCH(int, count);
        QFETCH(int, a4);
        QFETCH(int, b4);
        // Both estimates use one function with the per-page row constants from TFormPrint.
        QCOMPARE(TFormPrint::PaperEstimate(count, TFormPrint::A4RowsPerPage), a4);
        QCOMPARE(TFormPrint::PaperEstimate(count, TFormPrint::B4RowsPerPage), b4);
    }

    void showsFromTheMainMenu()
    {
        RosterWizard t(kStaff);
        t.open();
        TFormPrint *w = t.w;
        // Opening the wizard hides the main window, and closing it shows the main window again.
        QVERIFY(!MainWindow()->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("KOV Print System   - 従業員関連 リスト印刷 -"));
        QCOMPARE(w->size(), QSize(667, 507));
        QVERIFY(w->Timer1->Enabled());
        // The value lists copy the master form's kind and department lists, so item 6 of the kind
        // list is 正社員.
        QCOMPARE(w->ComboBoxStay1->count(), FormMmasta->ComBoxKind->count());
        QCOMPARE(w->ComboBoxStay1->itemText(6), QStringLiteral("正社員"));
        QCOMPARE(w->ComboBoxStay2->count(), FormMmasta->ComBoxSection->count());
        // Before a target is decided, the print-kind panel is hidden and Decide is disabled.
        QVERIFY(!w->PnlPrintKind->isVisible());
        QVERIFY(!w->SpeedBtnDecide->isEnabled());
        // The two printer buttons show only a picture; they are called by their hints.
        QCOMPARE(QAccessible::queryAccessibleInterface(w->SpeedButton18)->text(QAccessible::Name),
                 QStringLiteral("プリンタ設定"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w->SpedBtnPrintGo)->text(QAccessible::Name),
                 QStringLiteral("印刷実行"));
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(MainWindow()->isVisible());
    }

    // Typed keys are taken as they stand, as in the schedule list wizard: the
    // start of an item completes nothing, and the count filters on the text.
    void typingCompletesNothing()
    {
        RosterWizard t(kStaff);
        t.open();
        TFormPrint *w = t.w;
        // Keys reach a list that has the focus in the active window.
        QVERIFY(ActivateWindow(w));
        // Typing a prefix of an item leaves the prefix as the text; nothing is completed.
        w->ComboBoxTarget->setFocus();
        TypeKeys(w->ComboBoxTarget->lineEdit(), QStringLiteral("従業員種"));
        QCOMPARE(w->ComboBoxTarget->currentText(), QStringLiteral("従業員種"));
        t.decide(QStringLiteral("従業員種別データ"));
        QVERIFY(w->ComboBoxStay1->findText(QStringLiteral("パート")) >= 0);
        w->ComboBoxStay1->setFocus();
        TypeKeys(w->ComboBoxStay1->lineEdit(), QStringLiteral("パ"));
        QCOMPARE(w->ComboBoxStay1->currentText(), QStringLiteral("パ"));
        // The count matches the typed text パ exactly, and no kind equals it, so 0. The label and
        // target line still use the typed text.
        CLICK(w, "SpeedBtnStay1");
        QCOMPARE(w->RecordCount, 0);
        QCOMPARE(w->ComboBoxTarget->currentText(), QStringLiteral("従業員種別データ．．．パ"));
        QVERIFY(t.lines().contains(QStringLiteral("☆ Print Out Target Data ⇒ [ パ ]")));
    }

    // A typed text only counts once an item was chosen; then an unknown one is refused.
    void unknownTargetIsRefused()
    {
        RosterWizard t(kStaff);
        t.open();
        TFormPrint *w = t.w;
        // Typed text before any item was chosen enables Decide, but Decide then does nothing: no
        // message, and the list stays enabled.
        t.typeValue(w->ComboBoxTarget, QStringLiteral("全部"));
        QVERIFY(w->SpeedBtnDecide->isEnabled());
        CLICK(w, "SpeedBtnDecide");
        QVERIFY(t.shown().isEmpty());
        QVERIFY(w->ComboBoxTarget->isEnabled());

        // Once an item was chosen the index stays at least 0 under typed text. Decide then refuses
        // with an error, clears the list to -1 and keeps the value panel hidden.
        PICK(w, "ComboBoxTarget", QStringLiteral("従業員種別データ"));
        t.typeValue(w->ComboBoxTarget, QStringLiteral("全部"));
        QVERIFY(w->ComboBoxTarget->currentIndex() >= 0);
        CLICK(w, "SpeedBtnDecide");
        QCOMPARE(t.shown(), QStringList{QStringLiteral("★ 選択した印刷項目は無効です．\r\n\r\n☆ リスト指定の項目厳守限定です．")});
        QCOMPARE(ui::Dialogs::Instance().Shown().last().type, ui::MsgType::Error);
        QVERIFY(w->ComboBoxTarget->isEnabled());
        QCOMPARE(w->ComboBoxTarget->currentText(), QString());
        QCOMPARE(w->ComboBoxTarget->currentIndex(), -1);
        QVERIFY(w->SpeedBtnDecide->isEnabled());
        QVERIFY(!w->PnlStay1->isVisible());
    }

    void countAllEmployees()
    {
        RosterWizard t(kStaff);
        t.open();
        TFormPrint *w = t.w;
        t.decide(kAll);
        // The all-data target counts every seeded row, departed employees included.
        QCOMPARE(w->RecordCount, 5);  // departed employees too
        QVERIFY(!w->ComboBoxTarget->isEnabled());
        QVERIFY(!w->SpeedBtnDecide->isEnabled());
        // Counting everything sets no filter on the master.
        QVERIFY(!DataModule1->kovsystemdb01->Filtered());
        // Five rows need one sheet of each paper, as the paperEstimate rows show.
        QCOMPARE(t.lines().mid(0, 8),
                 (QStringList{QString(), QStringLiteral("☆ Print Out Target Data ⇒ [ 従業員全データ ]"), QString(), QString(),
                              QStringLiteral("■ Total Data Count ⇒ 5"), QString(), QStringLiteral("◇ A4 Paper Count ⇒ 1"),
                              QStringLiteral("◇ B4 Paper Count ⇒ 1")}));
        // After the count the print-kind panel is offered, while the progress bar and TimerBar are
        // idle.
        QVERIFY(w->PnlPrintKind->isVisible());
        QVERIFY(!w->ProgressBar1->isVisible());
        QVERIFY(!w->TimerBar->Enabled());
    }

    // KA000005, the one O'Brien row, is departed, and A000002 is a departed woman, so group counts
    // include departed staff.
    void countGroup_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("value");  // for sex: 男性 or 女性
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("label");
        QTest::newRow("kind") << "従業員種別データ" << "正社員" << 3 << "従業員種別データ．．．正社員";
        QTest::newRow("department with a quote") << "所属部門別データ" << "O'Brien" << 1 << "所属部門別データ．．．O'Brien";
        QTest::newRow("women, departed included") << "性別データ" << "女性" << 2 << "性別データ．．．女性";
        QTest::newRow("men") << "性別データ" << "男性" << 2 << "性別データ．．．男性";
        QTest::newRow("no match") << "従業員種別データ" << "役員" << 0 << "従業員種別データ．．．役員";
    }
    void countGroup()
    {
        QFETCH(QString, target);
        QFETCH(QString, value);
        QFETCH(int, count);
        QFETCH(QString, label);
        RosterWizard t(kStaff);
        t.open();
        TFormPrint *w = t.w;
        t.decide(target);
        // Sex is chosen with two buttons instead of a list. The chosen caption turns yellow and
        // the other white, and SpeedBtnSex confirms and disables both.
        const bool sex = target == QStringLiteral("性別データ");
        if (sex) {
            QVERIFY(w->PnlSex->isVisible());
            QCOMPARE(w->PnlSex->y(), 70);
            // SpeedBtnSex stays disabled until a sex button is pressed.
            QVERIFY(!w->SpeedBtnSex->isEnabled());
            const bool men = value == QStringLiteral("男性");
            QPushButton *b = men ? w->SpedBtnSexMen : w->SpedBtnSexWom;
            QPushButton *other = men ? w->SpedBtnSexWom : w->SpedBtnSexMen;
            CLICK(w, b->objectName());
            QCOMPARE(ui::style::CaptionColour(b), QColor(255, 255, 0));
            QCOMPARE(ui::style::CaptionColour(other), QColor(255, 255, 255));
            CLICK(w, "SpeedBtnSex");
            QVERIFY(!w->SpedBtnSexMen->isEnabled());
            QVERIFY(!w->SpedBtnSexWom->isEnabled());
        } else {
            const bool kind = target == QStringLiteral("従業員種別データ");
            // The kind target uses the first value list and panel, the department target the
            // second.
            QComboBox *combo = kind ? w->ComboBoxStay1 : w->ComboBoxStay2;
            QVERIFY((kind ? w->PnlStay1 : w->PnlStay2)->isVisible());
            QVERIFY((kind ? w->ShapeStay1 : w->ShapeStay2)->isVisible());
            QVERIFY(combo->isEnabled());
            t.typeValue(combo, value);
            CLICK(w, kind ? "SpeedBtnStay1" : "SpeedBtnStay2");
            QVERIFY(!combo->isEnabled());
        }
        QCOMPARE(w->RecordCount, count);
        QCOMPARE(w->ComboBoxTarget->currentText(), label);
        // The target line shows the stored values 男♂ or 女♀, not the 男性 and 女性 labels of the rows.
        const QString sexValue = value == QStringLiteral("男性") ? QStringLiteral("男♂") : QStringLiteral("女♀");
        const QStringList lines = t.lines();
        // Group targets start with two blank lines before the target line; the all-data layout has
        // one.
        QCOMPARE(lines.mid(0, 3), (QStringList{QString(), QString(),
                                               QStringLiteral("☆ Print Out Target Data ⇒ [ ") + (sex ? sexValue : value) +
                                                   QStringLiteral(" ]")}));
        QVERIFY(lines.contains(QStringLiteral("■ Total Data Count ⇒ %1").arg(count)));
        // With matches the print-kind panel is offered; with none only the reset panel shows, and
        // both estimates are 0.
        QCOMPARE(w->PnlPrintKind->isVisible(), count > 0);
        QCOMPARE(w->PnlReset->isVisible(), count == 0);
        if (count == 0) {
            QVERIFY(lines.contains(QStringLiteral("◇ A4 Paper Count ⇒ 0")));
            QVERIFY(lines.contains(QStringLiteral("◇ B4 Paper Count ⇒ 0")));
        }
        // The filter stays in force for the print, and goes when the wizard hides.
        db::TTable *m = DataModule1->kovsystemdb01;
        // The master holds only the counted rows, e.g. 3 for 正社員.
        QVERIFY(m->Filtered());
        QCOMPARE(m->RecordCount(), count);
        // Closing the wizard lifts the filter, empties the value lists, resets the text colour and
        // stops Timer1.
        w->close();
        QVERIFY(!m->Filtered());
        QCOMPARE(m->RecordCount(), 5);
        QCOMPARE(w->ComboBoxStay1->count(), 0);
        QCOMPARE(w->ComboBoxStay2->currentText(), QString());
        QCOMPARE(ui::TextColor(w->RichEdit1), QColor(247, 255, 247));
        QVERIFY(!w->Timer1->Enabled());
    }

    void emptyValueIsAskedFor()
    {
        RosterWizard t(kStaff);
        t.open();
        TFormPrint *w = t.w;
        t.decide(QStringLiteral("従業員種別データ"));
        t.typeValue(w->ComboBoxStay1, QStringLiteral("正"));
        // Erasing the typed text still leaves the button enabled; the click then asks for a list
        // choice and counts nothing.
        w->ComboBoxStay1->lineEdit()->selectAll();
        QTest::keyClick(w->ComboBoxStay1->lineEdit(), Qt::Key_Backspace);
        QVERIFY(w->SpeedBtnStay1->isEnabled());
        CLICK(w, "SpeedBtnStay1");
        QCOMPARE(t.shown(), QStringList{QStringLiteral("従業員種選択項目リストより選択してください．")});
        QCOMPARE(w->RecordCount, 0);
        QVERIFY(!w->PnlPrintKind->isVisible());
        QVERIFY(w->ComboBoxStay1->isEnabled());
    }

    // A paper button sets its paper, marks its caption and the other's white,
    // and offers the printer, print and reset steps.
    void paperChoice_data()
    {
        // Each kind button pairs with one paper: Simple with A4 and Detail with B4, with the
        // PaperMode value each is expected to set.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("mode");
        QTest::newRow("A4") << "SpeedBtnSimple" << "SpeedBtnA4" << 3;
        QTest::newRow("B4") << "SpeedBtnDetail" << "SpeedBtnB4" << 6;
    }
    void paperChoice()
    {
        QFETCH(QString, kind);
        QFETCH(QString, paper);
        QFETCH(int, mode);
        RosterWizard t(kStaff);
        t.open();
        TFormPrint *w = t.w;
        t.decide(kAll);
        CLICK(w, kind);
        CLICK(w, paper);
        QCOMPARE(int(w->PaperMode), mode);
        // Only the chosen paper's caption is yellow; the other stays white.
        for (QPushButton *b : {w->SpeedBtnA4, w->SpeedBtnB4})
            QCOMPARE(ui::style::CaptionColour(b), b->objectName() == paper ? QColor(255, 255, 0) : QColor(255, 255, 255));
        QVERIFY(w->PnlPrinterSet->isVisible() && w->PnlPrintOut->isVisible() && w->PnlReset->isVisible());
    }

    // Kind, paper, printer and print, with their refusals; the first print makes
    // the report, later ones reuse it.
    void printPath()
    {
        RosterWizard t(kStaff);
        t.open();
        TFormPrint *w = t.w;
        t.decide(kAll);
        CLICK(w, "SpeedBtnSimple");
        QVERIFY(w->PnlPrintPaper->isVisible());
        QVERIFY(w->SpeedBtnA4->isEnabled());
        // Simple enables only the A4 button and disables itself.
        QVERIFY(!w->SpeedBtnB4->isEnabled());
        QVERIFY(!w->SpeedBtnSimple->isEnabled());
        CLICK(w, "SpeedBtnA4");
        QCOMPARE(int(w->PaperMode), 3);
        QCOMPARE(ui::style::CaptionColour(w->SpeedBtnA4), QColor(255, 255, 0));
        QVERIFY(w->PnlPrinterSet->isVisible() && w->PnlPrintOut->isVisible() && w->PnlReset->isVisible());

        // No printer made ready yet: refused, nothing printed.
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("a4.pdf"));
        // Printing goes to a PDF in a temporary folder, so pages can be counted and an absent file
        // shows that nothing printed.
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        CLICK(w, "SpedBtnPrintGo");
        QCOMPARE(t.shown(), QStringList{kNoPrinter});
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!w->A4ListCreated);
        QVERIFY(w->SpedBtnPrintGo->isEnabled());

        // A cancelled setup leaves the printer not ready; a confirmed one makes it ready.
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        CLICK(w, "SpeedButton18");
        QCOMPARE(int(MainState->PrinterReady), 0);
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        CLICK(w, "SpeedButton18");
        QCOMPARE(int(MainState->PrinterReady), 1);

        t.app.ClearShown();
        // With the printer ready the print shows no message, and five rows fill one page.
        CLICK(w, "SpedBtnPrintGo");
        QVERIFY(t.shown().isEmpty());
        QCOMPARE(PdfPageCount(pdf), 1);
        QVERIFY(w->A4ListCreated);
        TQRListFormmA4 *report = QRListFormmA4;
        QVERIFY(report);
        // The file is removed so the second page count comes from a new print. The report pointer
        // stays the same, so the report is reused.
        QVERIFY(QFile::remove(pdf));
        CLICK(w, "SpedBtnPrintGo");
        QCOMPARE(QRListFormmA4, report);
        QCOMPARE(PdfPageCount(pdf), 1);

        // Another kind after the paper: the paper must be chosen again.
        CLICK(w, "SpeedBtnDetail");
        QCOMPARE(int(w->PaperMode), 0);
        QVERIFY(w->PnlPrintOut->isVisible());
        QVERIFY(!w->SpeedBtnA4->isEnabled());
        QCOMPARE(ui::style::CaptionColour(w->SpeedBtnA4), QColor(255, 255, 255));
        CLICK(w, "SpedBtnPrintGo");
        QCOMPARE(t.shown(), QStringList{kNoPaper});
        QCOMPARE(ui::Dialogs::Instance().Shown().last().type, ui::MsgType::Error);
        QVERIFY(!w->B4ListCreated);
    }

    // A printer that cannot be started is told to the user, not taken for a print.
    void printerFailureIsShown()
    {
        // PrinterReady is set directly, and a PDF path under a missing folder makes the printer
        // fail to start. The wizard stays open with the print button enabled.
        RosterWizard t(kStaff);
        t.open();
        TFormPrint *w = t.w;
        t.decide(kAll);
        CLICK(w, "SpeedBtnDetail");
        CLICK(w, "SpeedBtnB4");
        MainState->PrinterReady = 1;
        host::SetPdfOutput("/nonexistent-folder/x/b4.pdf");
        CLICK(w, "SpedBtnPrintGo");
        QCOMPARE(t.shown(), QStringList{QStringLiteral(
                                "▼ プリンタを開始できませんでした．．．\r\n\r\nプリンタの設定と接続を確認してください．")});
        QVERIFY(w->SpedBtnPrintGo->isEnabled());
        QVERIFY(w->isVisible());
    }

    // Reset returns the wizard to its start, with panels hidden, buttons off and the banner
    // restarted, yet the master filter for women stays on.
    void resetKeepsTheFilter()
    {
        RosterWizard t(kStaff);
        t.open();
        TFormPrint *w = t.w;
        t.decide(QStringLiteral("性別データ"));
        CLICK(w, "SpedBtnSexWom");
        CLICK(w, "SpeedBtnSex");
        CLICK(w, "SpeedBtnSimple");
        CLICK(w, "SpeedBtnA4");
        CLICK(w, "SpeedBtnReset");
        QCOMPARE(w->RecordCount, 0);
        QCOMPARE(int(w->SexChoice), 0);
        QVERIFY(w->ComboBoxTarget->isEnabled());
        QCOMPARE(w->ComboBoxTarget->currentIndex(), -1);
        for (QWidget *hidden : {static_cast<QWidget *>(w->PnlSex), static_cast<QWidget *>(w->PanelSex),
                                static_cast<QWidget *>(w->ShapeSex), static_cast<QWidget *>(w->PnlPrintKind),
                                static_cast<QWidget *>(w->PnlPrintPaper), static_cast<QWidget *>(w->PnlPrinterSet),
                                static_cast<QWidget *>(w->PnlPrintOut), static_cast<QWidget *>(w->PnlReset)})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        for (QPushButton *off : {w->SpeedBtnDecide, w->SpeedBtnStay1, w->SpeedBtnStay2, w->SpeedBtnSex})
            QVERIFY(!off->isEnabled());
        QVERIFY(w->SpedBtnSexMen->isEnabled() && w->SpedBtnSexWom->isEnabled());
        QCOMPARE(ui::style::CaptionColour(w->SpedBtnSexWom), QColor(255, 255, 255));
        QCOMPARE(ui::style::CaptionColour(w->SpeedBtnA4), QColor(255, 255, 255));
        QCOMPARE(ui::TextColor(w->RichEdit1), QColor(255, 128, 64));
        // 14 lines match the banner's last step in bannerAnimation.
        QCOMPARE(t.lines().size(), 14);
        QVERIFY(w->Timer1->Enabled());
        QVERIFY(DataModule1->kovsystemdb01->Filtered());
    }

    void bannerAnimation()
    {
        // No rows are seeded, since the banner does not depend on the data.
        RosterWizard t;
        t.open();
        TFormPrint *w = t.w;
        QList<int> lines;
        // Each timer in turn is found enabled and is disabled by its own tick, while the text
        // grows to the line count recorded.
        for (ui::TTimer *timer : {w->Timer1, w->Timer2, w->Timer3, w->Timer4, w->Timer5, w->Timer6}) {
            QVERIFY(timer->Enabled());
            tick(timer);
            QVERIFY(!timer->Enabled());
            lines << t.lines().size();
            QCOMPARE(ui::TextColor(w->RichEdit1), QColor(255, 255, 128));
        }
        QCOMPARE(lines, (QList<int>{3, 5, 7, 10, 12, 14}));
        // After the six steps Timer7 turns the text yellow and stops.
        QVERIFY(w->Timer7->Enabled());
        tick(w->Timer7);
        QCOMPARE(ui::TextColor(w->RichEdit1), QColor(255, 255, 0));
        QVERIFY(!w->Timer7->Enabled());

        // Choosing a target stops the chain.
        w->Timer1->SetEnabled(true);
        PICK(w, "ComboBoxTarget", kAll);
        QVERIFY(!w->Timer1->Enabled());
        QVERIFY(t.lines().isEmpty());
        QCOMPARE(ui::TextColor(w->RichEdit1), QColor(247, 255, 247));
    }

    void countFailureRecovers()
    {
        RosterWizard t(kStaff);
        t.open();
        db::TTable *m = DataModule1->kovsystemdb01;
        // Closing the master and deleting its file makes the count fail. The wizard hides and the
        // main window returns, with the connection flag at 0.
        m->Close();
        QVERIFY(QFile::remove(t.app.FilePath(QStringLiteral("kovsystemdb01.db"))));
        t.decide(kAll);
        QCOMPARE(t.shown(), QStringList{QStringLiteral(
                                "データベース保護のため，一旦当該ソフトウェアを終了することを推奨します．．．\r\n\r\nホームに戻ります．")});
        QVERIFY(!t.w->isVisible());
        QVERIFY(!t.w->ProgressBar1->isVisibleTo(t.w));
        QCOMPARE(int(MainState->DbConnected), 0);
        QVERIFY(MainWindow()->isVisible());
        QVERIFY(!m->Active());
    }

    void showFailureRecovers()
    {
        RosterWizard t(kStaff);
        t.open();
        t.w->close();
        // The master is closed while the wizard is hidden, so the next show finds it closed.
        DataModule1->kovsystemdb01->Close();
        t.app.ClearShown();
        // Through the menu, the heading's own check opens the master again;
        // the item alone brings the show to the closed table.
        MainState->Item(QStringLiteral("NMprintCrl"))->trigger();
        // Showing through the menu item alone reports the protection message and keeps the wizard
        // hidden.
        QCOMPARE(t.shown(), QStringList{DatabaseProtectionMessage()});
        QVERIFY(!t.w->isVisible());
        QCOMPARE(int(MainState->DbConnected), 0);
        QVERIFY(MainWindow()->isVisible());
    }
};

// Generates the test executable's main for this class.
TEST_MAIN(TestPrintWizard)
#include "tst_print_wizard.moc"
