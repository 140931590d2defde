// The schedule list printing wizard, driven as a user does from the main
// menu: target, input row, count and summary, kind and paper, printer, print
// to PDF, reset, hide; the banner; the refusals and the recoveries.
#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "TestMain.h"
#include "ScheduleFixture.h"
#include "TestSupport.h"
#include "core/EmployeeTables.h"
#include "core/MainState.h"
#include "core/UnitDataModule.h"
#include "master/UnitMmasta.h"
#include "platform/host/Printer.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Cp932.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TextLines.h"
#include "print/UnitPrint2.h"
#include "print/repUnitScheA4.h"
#include "print/repUnitScheA42.h"
#include "print/repUnitScheB4.h"
#include "print/repUnitScheB42.h"
#include "print/repUnitScheB43.h"

using seed::Employee;

namespace {

const QString kNoPrinter = QStringLiteral("プリンタを有効 （動作可能状態） にしてください．．．\r\n\r\n- Marlune -");
const QString kNoPaper = QStringLiteral("Select print paper，Please！！\r\n\r\n- Marlune -");
const QString kPrintError = QStringLiteral("▼ 印刷実行時エラー！．．．開発元にご連絡ください．");
const QString kInvalidTarget = QStringLiteral("★ 選択した印刷項目は無効です．\r\n\r\n☆ リスト指定の項目厳守限定です．");
const QString kProtection =
    QStringLiteral("データベース保護のため，一旦当該ソフトウェアを終了することを推奨します．．．\r\n\r\nメインフォームに戻ります．");
const QString kAll = QStringLiteral("ｽｹｼﾞｭｰﾙ全件印刷");

QList<Employee> staff()
{
    QList<Employee> s = fixture::numbered(7);
    s[1].With(field::Kind, QStringLiteral("パート"));
    s[2].With(field::Section, QStringLiteral("総務部"));
    s[3].status = QStringLiteral("退社済");
    s[4].With(field::StoreCode, QStringLiteral("S02"));
    s[5].With(field::EmployeeCode, QStringLiteral("E77"));
    return s;
}

struct ScheduleWizard {
    TestApp app;
    TFormPrint2 *w = nullptr;
    QTemporaryDir dir;
    QString pdf;

    explicit ScheduleWizard(const QList<Employee> &employees = staff())
    {
        app.WriteFile(QStringLiteral("kovsystem01.kov"), ui::ToCp932(QStringLiteral("営業部,総務部,")));
        app.Start();
        app.Connect();
        app.Seed(employees);
        pdf = dir.filePath(QStringLiteral("list.pdf"));
        w = FormPrint2;
    }
    ~ScheduleWizard() { host::SetPdfOutput(nullptr); }
    // The main menu's command.
    void open()
    {
        MainWindow()->Show();
        TRIGGER(MainWindow(), "N24");
        QVERIFY(w->isVisible());
        app.ClearShown();
    }
    // Target chosen and decided.
    void decide(const QString &target)
    {
        PICK(w, "ComboBoxTarget", target);
        CLICK(w, "SpeedBtnDecide");
    }
    // Opened, the target decided, and its line clicked into as the user does.
    void typeInto(const QString &target, QLineEdit *line)
    {
        open();
        decide(target);
        QVERIFY(ActivateWindow(w));
        QTest::mouseClick(line, Qt::LeftButton);
    }
    // All employed staff counted, the kind and the paper chosen, the printer set up.
    void readyToPrint(const char *kind, const char *paper)
    {
        open();
        decide(kAll);
        CLICK(w, kind);
        CLICK(w, paper);
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        CLICK(w, "SpeedButton18");
        app.ClearShown();
    }
    void printToPdf()
    {
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        QFile::remove(pdf);
        CLICK(w, "SpedBtnPrintGo");
    }
    QStringList lines() const { return ui::TextLines(w->RichEdit1); }
    QStringList shown() const { return app.ShownTexts(); }
};

// The timer's tick, without waiting for it.
void tick(ui::TTimer *timer) { QMetaObject::invokeMethod(timer, "timeout"); }

// How well a caption reads against its ground (1: not at all, 21: black on white).
double contrast(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A button as drawn on its panel, at rest or under the mouse: how its caption reads
// against the ground it shows most. Only the middle is looked at, where the
// caption is, not the edges where a frame may be.
double captionContrast(QAbstractButton *button, bool hovered)
{
    button->setAttribute(Qt::WA_UnderMouse, hovered);
    // Drawn on its panel, as the user sees it.
    const DrawnColours drawn = ButtonMiddle(button);
    button->setAttribute(Qt::WA_UnderMouse, false);
    double best = 1;
    for (QRgb c : drawn.colours)
        best = std::max(best, contrast(QColor::fromRgb(c), QColor::fromRgb(drawn.ground)));
    return best;
}

using fixture::squeeze;

}  // namespace

class TestScheduleWizard : public QObject {
    Q_OBJECT

private slots:
    void openAndClose()
    {
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        QVERIFY(!MainWindow()->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("KOV Print System   - スケジュール リスト印刷 -"));
        QCOMPARE(w->size(), QSize(667, 507));
        QVERIFY(w->ComboBoxTarget->isEnabled());
        QCOMPARE(w->ComboBoxTarget->currentIndex(), -1);
        QVERIFY(!w->SpeedBtnDecide->isEnabled());
        for (QWidget *p : {static_cast<QWidget *>(w->PnlKind), static_cast<QWidget *>(w->PnlPrintKind),
                           static_cast<QWidget *>(w->PnlPrintPaper), static_cast<QWidget *>(w->PnlReset)})
            QVERIFY(!p->isVisible());
        // Lines the design names by role only are left empty, never made up.
        const QString e;
        QCOMPARE(t.lines(), (QStringList{e, e, QStringLiteral("開発・提供：Marlune"), e,
                                         QStringLiteral("KOV Velmora Series， Ambrel Ver.1.0"), e, e, e, e, e, e,
                                         e, QStringLiteral("- Marlune -")}));
        QVERIFY(w->Timer1->Enabled());
        // The lists are copied from the master form at every show.
        QCOMPARE(w->ComBoxKind->count(), FormMmasta->ComBoxKind->count());
        QCOMPARE(w->ComBoxSection->itemText(1), QStringLiteral("総務部"));
        // The two printer buttons show only a picture; they are called by their hints.
        QCOMPARE(QAccessible::queryAccessibleInterface(w->SpeedButton18)->text(QAccessible::Name),
                 QStringLiteral("プリンタ設定"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w->SpedBtnPrintGo)->text(QAccessible::Name),
                 QStringLiteral("印刷実行"));

        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(MainWindow()->isVisible());
        for (ui::TTimer *timer : {w->Timer1, w->Timer7, w->Timer10})
            QVERIFY(!timer->Enabled());
        QCOMPARE(w->ComBoxKind->count(), 0);
        QCOMPARE(t.lines(), (QStringList{e, e, QStringLiteral("開発・提供：Marlune"), e,
                                         QStringLiteral("KOV Velmora Series， Dienvo Ver.1.0"), e, e, e, e, e, e,
                                         e, QStringLiteral("- Marlune -"), e}));
    }

    // Each choice shows its row between the target row and the message area.
    void decideShowsTheRow_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("row");  // -1: none
        QTest::newRow("kind") << QStringLiteral("従業員種別指定") << 0;
        QTest::newRow("department") << QStringLiteral("所属部門・部署指定") << 1;
        QTest::newRow("store code") << QStringLiteral("店舗コード指定") << 2;
        QTest::newRow("employee code") << QStringLiteral("従業員コード指定") << 3;
        QTest::newRow("all") << kAll << -1;
    }
    void decideShowsTheRow()
    {
        QFETCH(QString, target);
        QFETCH(int, row);
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        t.decide(target);
        QVERIFY(!w->ComboBoxTarget->isEnabled());
        QVERIFY(!w->SpeedBtnDecide->isEnabled());
        const QList<QWidget *> inputs{w->PnlKind, w->PnlSection, w->PnlCode, w->PnlCode2};
        const QList<QWidget *> decides{w->PanelKind, w->PanelSection, w->PanelCode, w->PanelCode2};
        const QList<QWidget *> lines{w->ShapeKind, w->ShapeSection, w->ShapeCode, w->ShapeCode2};
        const QList<QToolButton *> buttons{w->SpeedBtnKind, w->SpeedBtnSection, w->SpeedBtnCode, w->SpeedBtnCode2};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(inputs[i]->isVisible(), i == row);
            if (i == row) {
                QCOMPARE(inputs[i]->y(), 70);
                QCOMPARE(decides[i]->y(), 73);
                QCOMPARE(lines[i]->y(), 83);
                QVERIFY(!buttons[i]->isEnabled());
            }
        }
        if (row < 0) {
            QCOMPARE(w->TargetType, qint8(1));
            QCOMPARE(w->TargetCount, 6u);  // seven, one of whom has left
            QVERIFY(w->PnlPrintKind->isVisible());
        }
    }

    // Typed keys are taken as they stand, as in the roster wizard: the start
    // of an item completes nothing, and the count filters on the text.
    void typingCompletesNothing()
    {
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        // Keys reach a list that has the focus in the active window.
        QVERIFY(ActivateWindow(w));
        w->ComboBoxTarget->setFocus();
        TypeKeys(w->ComboBoxTarget->lineEdit(), QStringLiteral("従業員"));
        QCOMPARE(w->ComboBoxTarget->currentText(), QStringLiteral("従業員"));
        t.decide(QStringLiteral("従業員種別指定"));
        QVERIFY(w->ComBoxKind->findText(QStringLiteral("パート")) >= 0);
        w->ComBoxKind->setFocus();
        TypeKeys(w->ComBoxKind->lineEdit(), QStringLiteral("パ"));
        QCOMPARE(w->ComBoxKind->currentText(), QStringLiteral("パ"));
        CLICK(w, "SpeedBtnKind");
        QCOMPARE(w->TargetValue(w->TargetType), QStringLiteral("パ"));
        QCOMPARE(w->TargetCount, 0u);
    }

    void decideRefusals()
    {
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        // A typed text while nothing is picked: nothing happens.
        CommitText(w->ComboBoxTarget->lineEdit(), QStringLiteral("店舗"));
        QVERIFY(w->SpeedBtnDecide->isEnabled());
        CLICK(w, "SpeedBtnDecide");
        QVERIFY(t.shown().isEmpty());
        QVERIFY(w->ComboBoxTarget->isEnabled());
        // A picked item whose text was typed over: the error, then the list is empty again.
        PICK(w, "ComboBoxTarget", QStringLiteral("店舗コード指定"));
        CommitText(w->ComboBoxTarget->lineEdit(), QStringLiteral("X"));
        QVERIFY(w->ComboBoxTarget->currentIndex() >= 0);
        CLICK(w, "SpeedBtnDecide");
        QCOMPARE(t.shown(), QStringList{kInvalidTarget});
        QVERIFY(w->ComboBoxTarget->isEnabled());
        QCOMPARE(w->ComboBoxTarget->currentText(), QString());
        QCOMPARE(w->ComboBoxTarget->currentIndex(), -1);
        QVERIFY(w->SpeedBtnDecide->isEnabled());
        QVERIFY(!w->PnlCode->isVisible());
    }

    // The count's summary as the user reads it.
    void countByGroup_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint8>("type");
        QTest::addColumn<quint32>("count");
        QTest::newRow("kind") << QStringLiteral("従業員種別指定") << QStringLiteral("ComBoxKind") << QStringLiteral("パート")
                              << qint8(2) << 1u;
        QTest::newRow("department") << QStringLiteral("所属部門・部署指定") << QStringLiteral("ComBoxSection")
                                    << QStringLiteral("営業部") << qint8(3) << 5u;
        QTest::newRow("store code") << QStringLiteral("店舗コード指定") << QStringLiteral("EditCode") << QStringLiteral("S02")
                                    << qint8(4) << 1u;
        QTest::newRow("employee code") << QStringLiteral("従業員コード指定") << QStringLiteral("EditCode2")
                                       << QStringLiteral("E01") << qint8(5) << 5u;
        QTest::newRow("nobody") << QStringLiteral("店舗コード指定") << QStringLiteral("EditCode") << QStringLiteral("S01 ")
                                << qint8(4) << 0u;
    }
    void countByGroup()
    {
        QFETCH(QString, target);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(qint8, type);
        QFETCH(quint32, count);
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        t.decide(target);
        const QString button = type == 2 ? QStringLiteral("SpeedBtnKind")
                               : type == 3 ? QStringLiteral("SpeedBtnSection")
                               : type == 4 ? QStringLiteral("SpeedBtnCode")
                                           : QStringLiteral("SpeedBtnCode2");
        if (type <= 3)
            PICK(w, input, value);
        else
            TYPE_AND_LEAVE(w, input, value);
        CLICK(w, button);
        QCOMPARE(w->TargetType, type);
        QCOMPARE(w->TargetCount, count);
        const QStringList lines = t.lines();
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines[1], QStringLiteral("☆ Print Out Target Data ⇒ [ %1 ]").arg(value));
        QCOMPARE(lines[3], QStringLiteral("■ Total Data Count ⇒ %1 名").arg(count));
        QCOMPARE(lines[5], QStringLiteral("◇ A4 Paper Count （時間版） ⇒ %1 枚").arg(count ? 1 : 0));
        QCOMPARE(w->PnlPrintKind->isVisible(), count > 0);
        QCOMPARE(w->PnlReset->isVisible(), count == 0);
        QVERIFY(!w->findChild<QWidget *>(input)->isEnabled());
        QVERIFY(!w->findChild<QWidget *>(button)->isEnabled());
    }

    // A code copied from a spreadsheet cell goes in without its line break,
    // and the 12 bytes count what is left; a longer paste is cut as typing
    // would stop.
    void pastedCode_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::newRow("a cell with its return and line break") << QStringLiteral("E01\r\n") << QStringLiteral("E01");
        QTest::newRow("a line break before 12 bytes") << QStringLiteral("\nE01234567890") << QStringLiteral("E01234567890");
        QTest::newRow("7 full-width characters") << QStringLiteral("ＥＥＥＥＥＥＥ") << QStringLiteral("ＥＥＥＥＥＥ");
        QTest::newRow("a tab kept as pasted") << QStringLiteral("E0\t1") << QStringLiteral("E0\t1");
    }
    void pastedCode()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        ScheduleWizard t;
        TFormPrint2 *w = t.w;
        t.typeInto(QStringLiteral("従業員コード指定"), w->EditCode2);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(w->EditCode2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->EditCode2->text(), text);
        QVERIFY(ui::Dialogs::Instance().ShownTexts().isEmpty());
        if (text != QLatin1String("E01"))
            return;
        CLICK(w, "SpeedBtnCode2");
        QCOMPARE(w->TargetCount, 5u);
    }

    // A code of 12 bytes with its last character selected: what does not
    // fit in its place changes nothing; a deletion is kept.
    void whatDoesNotFitChangesNothing_data()
    {
        QTest::addColumn<QString>("way");  // "type", "paste" or "Backspace"
        QTest::addColumn<QString>("brought");
        QTest::addColumn<QString>("text");
        const QString full = QStringLiteral("E01234567890");
        QTest::newRow("a full-width character typed") << "type" << QStringLiteral("Ｅ") << full;
        QTest::newRow("a full-width character first in a paste") << "paste" << QStringLiteral("Ｅa") << full;
        QTest::newRow("a half-width character typed") << "type" << QStringLiteral("a") << QStringLiteral("E0123456789a");
        QTest::newRow("the selection deleted") << "Backspace" << QString() << QStringLiteral("E0123456789");
    }
    void whatDoesNotFitChangesNothing()
    {
        QFETCH(QString, way);
        QFETCH(QString, brought);
        QFETCH(QString, text);
        ScheduleWizard t;
        TFormPrint2 *w = t.w;
        t.typeInto(QStringLiteral("従業員コード指定"), w->EditCode2);
        QTest::keyClicks(w->EditCode2, QStringLiteral("E01234567890"));
        QTest::keyClick(w->EditCode2, Qt::Key_Left, Qt::ShiftModifier);
        if (way == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(brought);
            QTest::keyClick(w->EditCode2, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("type")) {
            QTest::sendKeyEvent(QTest::Click, w->EditCode2, Qt::Key_unknown, brought, Qt::NoModifier);
        } else {
            QTest::keyClick(w->EditCode2, Qt::Key_Backspace);
        }
        QCOMPARE(w->EditCode2->text(), text);
        QCOMPARE(w->EditCode2->selectedText(), text == QLatin1String("E01234567890") ? QStringLiteral("0") : QString());
        QVERIFY(ui::Dialogs::Instance().ShownTexts().isEmpty());
    }

    // A section name pasted into the choice is cut to its 20 bytes, as
    // typing stops there; its line break does not count.
    void pastedSectionCut()
    {
        ScheduleWizard t;
        QLineEdit *line = t.w->ComBoxSection->lineEdit();
        t.typeInto(QStringLiteral("所属部門・部署指定"), line);
        line->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("\r\n営業部第一課東京支店営業所\r\n"));
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line->text(), QStringLiteral("営業部第一課東京支店"));
        QVERIFY(ui::Dialogs::Instance().ShownTexts().isEmpty());
    }

    void emptyCodeIsRefused()
    {
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        t.decide(QStringLiteral("店舗コード指定"));
        QVERIFY(!w->SpeedBtnCode->isEnabled());
        QVERIFY(ActivateWindow(w));
        QTest::mouseClick(w->EditCode, Qt::LeftButton);  // the focus enables its button
        QVERIFY(w->SpeedBtnCode->isEnabled());
        CLICK(w, "SpeedBtnCode");
        CLICK(w, "SpeedBtnCode");
        QCOMPARE(t.lines(), (QStringList{QString(), QStringLiteral("▽ 店舗コード未設定．．．"), QString(),
                                         QStringLiteral("▽ 店舗コード未設定．．．")}));
        QCOMPARE(w->TargetType, qint8(0));
        QVERIFY(w->EditCode->isEnabled());
        // Clicking into the edit removes the notice; a code then counts.
        QTest::mouseClick(w->EditCode, Qt::LeftButton);
        QVERIFY(t.lines().isEmpty());
        QTest::keyClicks(w->EditCode, QStringLiteral("S01"));
        CLICK(w, "SpeedBtnCode");
        QCOMPARE(t.lines().value(3), QStringLiteral("■ Total Data Count ⇒ 5 名"));
    }

    // The white captions of the step buttons read as well under the mouse
    // as at rest, also the yellow one of the chosen paper; a disabled button
    // reads fainter than an enabled one.
    void stepCaptionsStayReadable()
    {
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        t.decide(kAll);
        CLICK(w, "SpeedBtnDetail");
        CLICK(w, "SpeedBtnB42");
        QCOMPARE(ui::style::CaptionColour(w->SpeedBtnB42), QColor(255, 255, 0));
        const double atRest = captionContrast(w->SpeedBtnB4, false);
        QVERIFY2(captionContrast(w->SpeedBtnB4, true) >= atRest, "white caption under the mouse");
        QVERIFY2(captionContrast(w->SpeedBtnB42, true) >= atRest, "yellow caption of the chosen paper under the mouse");
        QVERIFY2(captionContrast(w->SpeedBtnSimple, true) >= atRest, "kind button under the mouse");
        // 詳細 and the A4 papers are out of use now.
        for (QAbstractButton *off : {static_cast<QAbstractButton *>(w->SpeedBtnDetail),
                                     static_cast<QAbstractButton *>(w->SpeedBtnA4)}) {
            QVERIFY(!off->isEnabled());
            QVERIFY2(captionContrast(off, false) * 1.25 < atRest, qPrintable(off->objectName()));
            QVERIFY2(captionContrast(off, true) * 1.25 < atRest, qPrintable(off->objectName()));
        }
    }

    void kindAndPaper()
    {
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        t.decide(kAll);
        CLICK(w, "SpeedBtnDetail");
        QVERIFY(w->PnlPrintPaper->isVisible());
        for (QToolButton *b : {w->SpeedBtnB4, w->SpeedBtnB42, w->SpeedBtnB43})
            QVERIFY(b->isEnabled());
        for (QToolButton *b : {w->SpeedBtnA4, w->SpeedBtnA42})
            QVERIFY(!b->isEnabled());
        QVERIFY(!w->SpeedBtnDetail->isEnabled());
        CLICK(w, "SpeedBtnB42");
        QCOMPARE(w->PaperCode, qint16(7));
        QCOMPARE(ui::style::CaptionColour(w->SpeedBtnB42), QColor(255, 255, 0));
        QCOMPARE(ui::style::CaptionColour(w->SpeedBtnB4), QColor(255, 255, 255));
        for (QWidget *p : {static_cast<QWidget *>(w->PnlPrinterSet), static_cast<QWidget *>(w->PnlPrintOut),
                           static_cast<QWidget *>(w->PnlReset)})
            QVERIFY(p->isVisible());
        // The other kind: no paper chosen, and none yellow.
        CLICK(w, "SpeedBtnSimple");
        QCOMPARE(w->PaperCode, qint16(0));
        QCOMPARE(ui::style::CaptionColour(w->SpeedBtnB42), QColor(255, 255, 255));
        QVERIFY(w->SpeedBtnA4->isEnabled());
        QVERIFY(!w->SpeedBtnB4->isEnabled());
        QVERIFY(w->PnlPrintOut->isVisible());
        CLICK(w, "SpedBtnPrintGo");
        QCOMPARE(t.shown(), QStringList{kNoPaper});
        QVERIFY(w->SpedBtnPrintGo->isEnabled());
    }

    // The printer first, then the print; the window is made once.
    void printNeedsThePrinter()
    {
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        t.decide(kAll);
        CLICK(w, "SpeedBtnSimple");
        CLICK(w, "SpeedBtnA4");
        t.printToPdf();
        QCOMPARE(t.shown(), QStringList{kNoPrinter});
        QVERIFY(!w->ScheA4Created);
        QVERIFY(w->SpedBtnPrintGo->isEnabled());
        QVERIFY(!QFile::exists(t.pdf));

        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        CLICK(w, "SpeedButton18");
        QCOMPARE(MainState->PrinterReady, 0);
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        CLICK(w, "SpeedButton18");
        QCOMPARE(MainState->PrinterReady, 1);
        t.app.ClearShown();
        t.printToPdf();
        QVERIFY(t.shown().isEmpty());
        QVERIFY(w->ScheA4Created);
        QCOMPARE(PdfPageCount(t.pdf), 2);  // six employed, five a page
        TQRListFormScheA4 *list = QRListFormScheA4;
        t.printToPdf();
        QCOMPARE(QRListFormScheA4, list);
        QCOMPARE(PdfPageCount(t.pdf), 2);
        QVERIFY(w->SpedBtnPrintGo->isEnabled());
    }

    // The attendance-mark papers print their lists through the print command,
    // each list made at its first print and kept.
    void attendancePapersPrint_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("pages");
        QTest::newRow("A4") << QStringLiteral("SpeedBtnSimple") << QStringLiteral("SpeedBtnA42") << 2;  // eleven a page
        QTest::newRow("B4") << QStringLiteral("SpeedBtnDetail") << QStringLiteral("SpeedBtnB42") << 2;  // ten a page
        QTest::newRow("B4 simple") << QStringLiteral("SpeedBtnDetail") << QStringLiteral("SpeedBtnB43") << 1;
    }
    void attendancePapersPrint()
    {
        QFETCH(QString, kind);
        QFETCH(QString, paper);
        QFETCH(int, pages);
        ScheduleWizard t(fixture::numbered(12));
        t.readyToPrint(qPrintable(kind), qPrintable(paper));
        auto created = [&] {
            return paper == QLatin1String("SpeedBtnA42")   ? t.w->ScheA42Created
                   : paper == QLatin1String("SpeedBtnB42") ? t.w->ScheB42Created
                                                           : t.w->ScheB43Created;
        };
        auto form = [&]() -> QObject * {
            return paper == QLatin1String("SpeedBtnA42")   ? static_cast<QObject *>(QRListFormScheA42)
                   : paper == QLatin1String("SpeedBtnB42") ? static_cast<QObject *>(QRListFormScheB42)
                                                           : static_cast<QObject *>(QRListFormScheB43);
        };
        QVERIFY(!created());
        t.printToPdf();
        QVERIFY(t.shown().isEmpty());
        QVERIFY(created());
        QObject *first = form();
        QVERIFY(first);
        QCOMPARE(PdfPageCount(t.pdf), pages);
        for (int page = 1; page <= pages; ++page) {
            const QString text = squeeze(PdfText(t.pdf, page));
            QVERIFY(text.contains(squeeze(QStringLiteral("＜記号＞  [〇 出勤]， [☆ 公休日]， [× 休み]"))));
            QVERIFY(text.contains(squeeze(QStringLiteral("Print Target ⇒ ｽｹｼﾞｭｰﾙ全件印刷：就業中全件"))));
            QCOMPARE(text.contains(squeeze(QStringLiteral("□ Total Data Count ⇒ 12"))), page == pages);
        }
        t.printToPdf();
        QCOMPARE(form(), first);
        QCOMPARE(PdfPageCount(t.pdf), pages);
        QVERIFY(t.w->SpedBtnPrintGo->isEnabled());
    }

    // Printed through the wizard: the header names the group, the summary
    // counts it, and a list that meets an employee without his default
    // hours prints without him, the same on a second print.
    void printedList()
    {
        QList<Employee> s = fixture::numbered(5);
        s[2].lost = {seed::Row::Hours};
        ScheduleWizard t(s);
        t.readyToPrint("SpeedBtnDetail", "SpeedBtnB4");
        QCOMPARE(t.lines().value(3), QStringLiteral("■ Total Data Count ⇒ 5 名"));
        for (int print = 1; print <= 2; ++print) {
            t.printToPdf();
            QVERIFY(t.shown().isEmpty());
            const QString text = squeeze(PdfText(t.pdf));
            QVERIFY(text.contains(squeeze(QStringLiteral("Print Target ⇒ ｽｹｼﾞｭｰﾙ全件印刷：就業中全件"))));
            QVERIFY(text.contains(QStringLiteral("A000002")));
            QVERIFY(!text.contains(QStringLiteral("A000003")));
            QVERIFY(text.contains(QStringLiteral("A000005")));
            QVERIFY(text.contains(squeeze(QStringLiteral("□ Total Data Count ⇒ 4"))));
            QCOMPARE(t.lines().value(3), QStringLiteral("【修正】 Total Data Count ⇒ 4 名"));
            QCOMPARE(t.w->TargetCount, 4u);
        }
    }

    // A department's list: one department's employees only.
    void printedDepartment()
    {
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        t.decide(QStringLiteral("所属部門・部署指定"));
        PICK(w, "ComBoxSection", QStringLiteral("総務部"));
        CLICK(w, "SpeedBtnSection");
        CLICK(w, "SpeedBtnSimple");
        CLICK(w, "SpeedBtnA4");
        MainState->PrinterReady = 1;
        t.printToPdf();
        const QString text = squeeze(PdfText(t.pdf));
        QVERIFY(text.contains(squeeze(QStringLiteral("Print Target ⇒ 所属部門・部署指定：総務部"))));
        QVERIFY(text.contains(QStringLiteral("A000003")));
        QVERIFY(!text.contains(QStringLiteral("A000001")));
        QVERIFY(text.contains(squeeze(QStringLiteral("□ Total Data Count ⇒ 1"))));
    }

    // A table the list needs is closed: each step of the list says so, the
    // list still ends, and the button prints again.
    void failedPrintIsShown()
    {
        ScheduleWizard t;
        t.readyToPrint("SpeedBtnDetail", "SpeedBtnB4");
        DataModule1->kovsystemdb24->Close();
        t.printToPdf();
        QCOMPARE(t.shown(), (QStringList{kPrintError, kPrintError, kPrintError}));
        QVERIFY(t.w->SpedBtnPrintGo->isEnabled());
        QVERIFY(t.w->isVisible());
        QCOMPARE(PdfPageCount(t.pdf), 1);
    }

    // Reset goes back to the target step; it selects nothing and runs no
    // change handler of the lists.
    void reset()
    {
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        t.decide(QStringLiteral("従業員種別指定"));
        PICK(w, "ComBoxKind", QStringLiteral("正社員"));
        CLICK(w, "SpeedBtnKind");
        CLICK(w, "SpeedBtnDetail");
        CLICK(w, "SpeedBtnB43");
        CLICK(w, "SpeedBtnReset");
        QCOMPARE(w->TargetType, qint8(0));
        QCOMPARE(w->PaperCode, qint16(8));
        QCOMPARE(w->TargetCount, 5u);
        QVERIFY(w->ComboBoxTarget->isEnabled());
        QCOMPARE(w->ComboBoxTarget->currentText(), QString());
        QCOMPARE(w->ComBoxKind->currentText(), QString());
        QVERIFY(w->ComBoxKind->count() > 0);
        QVERIFY(!w->SpeedBtnKind->isEnabled());
        QVERIFY(!w->SpeedBtnDecide->isEnabled());
        for (QWidget *p : {static_cast<QWidget *>(w->PnlKind), static_cast<QWidget *>(w->PnlPrintKind),
                           static_cast<QWidget *>(w->PnlPrintPaper), static_cast<QWidget *>(w->PnlReset)})
            QVERIFY(!p->isVisible());
        const QString e;
        QCOMPARE(t.lines(), (QStringList{e, e, QStringLiteral("■□■ 開発・提供：Marlune ■■□"), e,
                                         QStringLiteral("KOV Velmora Series， Dienvo Ver.1.0"), e,
                                         QStringLiteral("  - KOV Software Products，Velmora Family Series -"), e, e, e, e,
                                         e, QStringLiteral("Marlune"), e}));
        QCOMPARE(ui::TextColor(w->RichEdit1), QColor(192, 192, 192));
        QVERIFY(w->Timer1->Enabled());
        // The B4 simple paper keeps its yellow until a kind is chosen again.
        QCOMPARE(ui::style::CaptionColour(w->SpeedBtnB43), QColor(255, 255, 0));
        QCOMPARE(ui::style::CaptionColour(w->SpeedBtnB4), QColor(255, 255, 255));
    }

    // After a count by code, closing and opening again: the edit is empty and
    // enabled, and its button comes with the focus.
    void reopenAfterCodeCount()
    {
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        t.decide(QStringLiteral("従業員コード指定"));
        TYPE_AND_LEAVE(w, "EditCode2", QStringLiteral("E77"));
        CLICK(w, "SpeedBtnCode2");
        QCOMPARE(w->TargetCount, 1u);
        w->close();
        t.open();
        t.decide(QStringLiteral("従業員コード指定"));
        QVERIFY(w->EditCode2->isEnabled());
        QCOMPARE(w->EditCode2->text(), QString());
        QVERIFY(!w->SpeedBtnCode2->isEnabled());
        TYPE_AND_LEAVE(w, "EditCode2", QStringLiteral("E0123456789AB"));
        QVERIFY(w->SpeedBtnCode2->isEnabled());
        QCOMPARE(w->EditCode2->text(), QStringLiteral("E0123456789A"));  // 12 bytes
    }

    // The banner: reveal, colours and flips; a choice of target stops it.
    void banner()
    {
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        const int sizes[] = {3, 5, 7, 10, 12, 14};
        ui::TTimer *reveal[] = {w->Timer1, w->Timer2, w->Timer3, w->Timer4, w->Timer5, w->Timer6};
        for (int i = 0; i < 6; ++i) {
            QVERIFY(reveal[i]->Enabled());
            tick(reveal[i]);
            QVERIFY(!reveal[i]->Enabled());
            QCOMPARE(t.lines().size(), sizes[i]);
            QCOMPARE(ui::TextColor(w->RichEdit1), QColor(255, 255, 128));
        }
        const QString e;
        QCOMPARE(t.lines(), (QStringList{e, e, QStringLiteral("■□ - Marlune - ■□"), e,
                                         QStringLiteral("KOV Software Products，Velmora Series."), e,
                                         QStringLiteral("KOV PRINT SYSTEM"), e, e, e, e, e, e, e}));
        QVERIFY(w->Timer7->Enabled());
        tick(w->Timer7);
        QCOMPARE(ui::TextColor(w->RichEdit1), QColor(255, 255, 0));
        tick(w->Timer8);
        QVERIFY(w->Timer9->Enabled());
        QVERIFY(w->Timer10->Enabled());
        tick(w->Timer10);
        const QStringList a = t.lines();
        QCOMPARE(a.size(), 14);
        QCOMPARE(a[2], QStringLiteral("■□■ - Marlune - ■■□"));
        QCOMPARE(a[6], QStringLiteral("KOV SYSTEM"));
        tick(w->Timer9);
        QCOMPARE(ui::TextColor(w->RichEdit1), QColor(175, 194, 226));
        tick(w->Timer11);
        const QStringList b = t.lines();
        QCOMPARE(b[2], QStringLiteral("■□ - Marlune - ■□"));
        QCOMPARE(b[6], QStringLiteral("PRINT SYSTEM"));
        QCOMPARE(b[8], a[9]);
        QCOMPARE(b[9], a[8]);
        QCOMPARE(b[4], a[4]);
        // A target stops every step and empties the area.
        PICK(w, "ComboBoxTarget", kAll);
        for (ui::TTimer *timer : {w->Timer1, w->Timer8, w->Timer9, w->Timer10, w->Timer11})
            QVERIFY(!timer->Enabled());
        QVERIFY(t.lines().isEmpty());
    }

    // A table that fails the count: the protection recovery, four tables closed.
    void countFailureRecovers()
    {
        ScheduleWizard t;
        t.open();
        TFormPrint2 *w = t.w;
        t.decide(QStringLiteral("従業員種別指定"));
        PICK(w, "ComBoxKind", QStringLiteral("正社員"));
        // The count opens its tables; one whose file has gone cannot be.
        DataModule1->kovsystemdb24->Close();
        QVERIFY(QFile::remove(t.app.FilePath(QStringLiteral("kovsystemdb24.db"))));
        CLICK(w, "SpeedBtnKind");
        QCOMPARE(t.shown(), QStringList{kProtection});
        QVERIFY(!w->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QVERIFY(!DataModule1->kovsystemdb01->Active());
        QVERIFY(!DataModule1->kovsystemdb21->Active());
        QVERIFY(!DataModule1->kovsystemdb22->Active());
        QVERIFY(DataModule1->vuvadovudor20->Active());
        QCOMPARE(MainState->DbConnected, 0);
    }

    // A table that cannot be walked when the wizard opens: the recovery.
    void showFailureRecovers()
    {
        ScheduleWizard t;
        DataModule1->kovsystemdb25->Close();
        MainWindow()->Show();
        TRIGGER(MainWindow(), "N24");
        QCOMPARE(t.shown(), QStringList{kProtection});
        QVERIFY(!t.w->isVisible());
        QVERIFY(MainWindow()->isVisible());
        for (db::TTable *table : core::TEmployeeTables::Current().WithoutRests())
            QVERIFY(!table->Active());
    }
};

TEST_MAIN(TestScheduleWizard)
#include "tst_schedule_wizard.moc"
