// The work period window: day choices, register and remove, the whole-month
// display, and what reaches the settings file.
#include <QtTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/UnitLog.h"
#include "master/UnitSetDay.h"
#include "platform/ui/Cp932.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Typing.h"

namespace {

// The settings file the window reads at start-up and writes on close. It holds three cells, each
// followed by a comma: start day, end day and the tick value. For example "25,24,0," is start 25,
// end 24, box unticked. Tests write it before Start to set up a registration and read it after
// Close.
const QString kFile = QStringLiteral("kovsystem02.kov");
// Expected on every Show while nothing is registered, and only then; a registered file gives no
// message at all.
const QString kNotRegistered = QStringLiteral("▼ 現在，勤務期間における開始・終了日の初期設定が未設定です．．．");
// Asked when 1 is picked as start day. The answer queued for it decides whether the end day is
// forced to 1 (OK) or the 31-day notice follows (Cancel).
const QString kConfirmWholeMonth = QStringLiteral(
    "★ 毎月１日開始で，月末が終了日なら，終了日を１日に設定してください．\r\n\r\n☆ 一旦，強制設定しますがよろしいですか？");
const QString kWithin31Days = QStringLiteral("▼ 毎月のスケジューリングは，３１日間以内が厳守です．．．");
// Shown when a day is picked or typed while a registration exists; the choice is then refused.
const QString kRemoveFirst = QStringLiteral("登録を削除してから，再度初期設定してください．．．");
// The next four texts are the register, remove, missing-start and missing-end messages, compared
// in the order they appear.
const QString kRegistered = QStringLiteral("■ 勤務期間，開始・終了日付初期設定登録完了．\r\n\r\n□ スケジューリング時，データ反映されます．");
const QString kRemoved = QStringLiteral("▼ 勤務期間，開始・終了日付初期設定登録解除．．．\r\n\r\n▽ 初期設定解除！");
const QString kNoStart = QStringLiteral("開始月の日付が未設定です．．．設定時必須！");
const QString kNoEnd = QStringLiteral("終了月の日付が未設定です．．．設定時必須！");

// Builds the exact log line expected after a register, from the start and end cell texts. For
// example, "5" and "1" give the line checked at the end of unregisteredChoicesDroppedOnClose.
QString registerLog(const QString &s, const QString &e)
{
    return QStringLiteral("【勤務開始・終了日付設定】 開始日付〔") + s + QStringLiteral("日〕，次月（又は当月）の終了日付〔") + e
        + QStringLiteral("日〕で，スケジュール期間の日付を設定．");
}

// The same for removal; removeRegistration feeds it the first two values of the file it wrote.
QString removeLog(const QString &s, const QString &e)
{
    return QStringLiteral("【勤務開始・終了日付解除】 開始日付〔") + s + QStringLiteral("日〕，次月（又は当月）の終了日付〔") + e
        + QStringLiteral("日〕で，スケジュール期間の日付を解除．（以後手動設定）");
}

// The user picks the item from the list, as the drop-down does it.
void pick(QComboBox *combo, const QString &item) { PickItem(combo, item); }

// After Show, register and remove, the tests expect focus on Panel00. After a day pick, they
// expect it on the next control.
QWidget *focused() { return FormSetDay->focusWidget(); }

// The two captions echo the registered start and end days. They read "0","0" while unregistered,
// even if days are picked in the combos.
QStringList panels() { return {FormSetDay->PanelSday->Caption(), FormSetDay->PanelEday->Caption()}; }

// True only if every label has its next-month caption and the end-day combo and panel are visible.
bool nextMonthDisplay()
{
    return FormSetDay->PanelS->Caption() == QStringLiteral("▼ 毎月") && FormSetDay->PanelE->Caption() == QStringLiteral("▲ 次月")
        && FormSetDay->PanelE2->Caption() == QStringLiteral("日まで") && !FormSetDay->ComBoxEday->isHidden()
        && !FormSetDay->PanelEday->isHidden();
}

// The whole-month form: other captions, with end-day combo and panel hidden. showRegistered checks
// that exactly one of the two forms holds.
bool wholeMonthDisplay()
{
    return FormSetDay->PanelS->Caption() == QStringLiteral("▼ 当該月") && FormSetDay->PanelE->Caption() == QStringLiteral("▲ 当該月")
        && FormSetDay->PanelE2->Caption() == QStringLiteral("末日まで") && FormSetDay->ComBoxEday->isHidden()
        && FormSetDay->PanelEday->isHidden();
}

// Registered: register off, remove on, tick box locked.
bool registeredButtons()
{
    return !FormSetDay->BitBtnAdd->isEnabled() && FormSetDay->BitBtnDele->isEnabled() && !FormSetDay->CheckBox1->isEnabled();
}

// Exact mirror of registeredButtons: register on, remove off, tick box free.
bool notRegisteredButtons()
{
    return FormSetDay->BitBtnAdd->isEnabled() && !FormSetDay->BitBtnDele->isEnabled() && FormSetDay->CheckBox1->isEnabled();
}

}  // namespace

// Each test builds its own TestApp, so files and forms start fresh. init empties the record of
// shown dialogs before every test function and data row, so ShownTexts holds only this test's
// messages.
class TestSetDay : public QObject {
    Q_OBJECT
private slots:
    void init() { ui::Dialogs::Instance().ClearShown(); }

    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void firstStartAsksOnEveryShow();
    void showRegistered_data();
    void showRegistered();

    void registerPeriod_data();
    void registerPeriod();
    void registerNeedsBothDays_data();
    void registerNeedsBothDays();
    void startDayOneSetsPanelsAtOnce();
    void choiceRefusedWhileRegistered_data();
    void choiceRefusedWhileRegistered();
    void typingChoosesNothing_data();
    void typingChoosesNothing();

    void removeRegistration_data();
    void removeRegistration();
    void unregisteredChoicesDroppedOnClose();
};

// One row per control: object name, expected shown text and tooltip. An empty hint means the
// control must have no tooltip.
void TestSetDay::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::newRow("ComBoxSday") << "ComBoxSday" << "日" << "勤務開始日付選択入力";
    QTest::newRow("ComBoxEday") << "ComBoxEday" << "日" << "勤務終了日付選択入力";
    QTest::newRow("Panel13") << "Panel13" << "勤務開始月の日付設定" << "開始日付限定初期設定";
    QTest::newRow("Panel1") << "Panel1" << "勤務終了月の日付設定" << "終了日付限定初期設定";
    QTest::newRow("PanelS") << "PanelS" << "▼ 毎月" << "";
    QTest::newRow("Panel5") << "Panel5" << "日から" << "";
    QTest::newRow("PanelE") << "PanelE" << "▲ 次月" << "";
    QTest::newRow("PanelE2") << "PanelE2" << "日まで" << "";
    QTest::newRow("CheckBox1") << "CheckBox1" << "常に来月開始で表示する．（次月開始設定）" << "次月の「月」を常に表示する設定";
    QTest::newRow("BitBtnAdd") << "BitBtnAdd" << "登録" << "登録実行ボタン";
    QTest::newRow("BitBtnDele") << "BitBtnDele" << "解除" << "解除実行ボタン";
    QTest::newRow("GroupBox1") << "GroupBox1" << "勤務スケジュール期間，開始・終了日初期設定 【日付限定】" << "";
}

// Reads the text each widget kind shows: combo text, group title, button text, and otherwise a
// TPanel caption. The panel rows reach the last branch.
void TestSetDay::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    TestApp app;
    app.Start();
    QWidget *w = FormSetDay->findChild<QWidget *>(name);
    QVERIFY(w);
    QString shown;
    if (auto *combo = qobject_cast<QComboBox *>(w))
        shown = combo->currentText();
    else if (auto *box = qobject_cast<QGroupBox *>(w))
        shown = box->title();
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        shown = button->text();
    else
        shown = qobject_cast<ui::TPanel *>(w)->Caption();
    QCOMPARE(shown, caption);
    QCOMPARE(w->toolTip(), hint);
}

// Checks the fixed layout, then opens and closes the window twice with no registration.
void TestSetDay::firstStartAsksOnEveryShow()
{
    TestApp app;
    app.Start();
    QCOMPARE(FormSetDay->Caption(), QStringLiteral("勤務期間，開始・終了日初期設定"));
    QVERIFY(FormSetDay->windowFlags() & Qt::WindowStaysOnTopHint);
    // The hidden grid's single row of three cells holds start, end and tick values; CellValues
    // returns them, and they are what close writes out.
    QVERIFY(FormSetDay->StringGrid1->isHidden());
    QCOMPARE(FormSetDay->StringGrid1->ColCount(), 3);
    QCOMPARE(FormSetDay->StringGrid1->RowCount(), 1);
    for (QComboBox *combo : {FormSetDay->ComBoxSday, FormSetDay->ComBoxEday}) {
        QCOMPARE(combo->count(), 31);
        QCOMPARE(combo->itemText(0), QStringLiteral("1"));
        QCOMPARE(combo->itemText(30), QStringLiteral("31"));
        // Typing in either combo is limited to two characters, enough for "31".
        QCOMPARE(ui::LineLimit(combo->lineEdit()).max, 2);
    }
    QVERIFY(FormSetDay->EditSday->isReadOnly());
    QVERIFY(FormSetDay->EditEday->isReadOnly());

    // Two passes prove the not-registered notice is repeated on each opening. Each close writes
    // "0,0,0," and leaves the main window visible.
    for (int opening = 0; opening < 2; ++opening) {
        FormSetDay->Show();
        QCOMPARE(app.ShownTexts(), QStringList{kNotRegistered});
        QCOMPARE(FormSetDay->CellValues(), (QStringList{"0", "0", "0"}));
        QCOMPARE(panels(), (QStringList{"0", "0"}));
        QVERIFY(notRegisteredButtons());
        QVERIFY(nextMonthDisplay());
        QCOMPARE(focused(), static_cast<QWidget *>(FormSetDay->Panel00));
        FormSetDay->Close();
        QVERIFY(!FormSetDay->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QCOMPARE(app.ReadFile(kFile), QByteArray("0,0,0,"));
        // Cleared so the second pass compares only its own notice.
        app.ClearShown();
    }
}

// Columns: file contents, expected tick and expected display. Start 1 with end 1 gives the
// whole-month form. A third cell of "オン" ticks the box; "0" leaves it unticked.
void TestSetDay::showRegistered_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("wholeMonth");
    QTest::newRow("next month") << "25,24,0," << false << false;
    QTest::newRow("next month, start in the next month") << "10,9,オン," << true << false;
    QTest::newRow("whole month") << "1,1,0," << false << true;
}

void TestSetDay::showRegistered()
{
    QFETCH(QString, file);
    QFETCH(bool, ticked);
    QFETCH(bool, wholeMonth);
    TestApp app;
    // Written as CP932 because the file may hold non-ASCII tick text; the expected contents are
    // compared in the same encoding.
    app.WriteFile(kFile, ui::ToCp932(file));
    app.Start();
    FormSetDay->Show();
    QVERIFY(app.ShownTexts().isEmpty());
    QVERIFY(registeredButtons());
    QCOMPARE(FormSetDay->CheckBox1->isChecked(), ticked);
    QCOMPARE(wholeMonthDisplay(), wholeMonth);
    QCOMPARE(nextMonthDisplay(), !wholeMonth);
    QCOMPARE(focused(), static_cast<QWidget *>(FormSetDay->Panel00));
}

// answer is 0 for rows with no start-day-1 question, so nothing is queued. With OK the end stays
// empty because the answer itself sets it to 1. The messages list every text shown from the picks
// through the register click.
void TestSetDay::registerPeriod_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("answer");  // to the whole-month question, when asked
    QTest::addColumn<QString>("end");  // empty: no end day chosen by the user
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("wholeMonth");

    // An end day before the start day, 25 then 24, registers with no complaint and keeps the
    // next-month form.
    QTest::newRow("end before start") << "25" << 0 << "24" << false << QStringList{"25", "24", "0"}
                                      << QStringList{kRegistered} << false;
    QTest::newRow("same day") << "5" << 0 << "5" << false << QStringList{"5", "5", "0"} << QStringList{kRegistered}
                              << false;
    QTest::newRow("day 31") << "31" << 0 << "30" << false << QStringList{"31", "30", "0"} << QStringList{kRegistered}
                            << false;
    QTest::newRow("ticked: next month") << "10" << 0 << "9" << true << QStringList{"10", "9", "オン"}
                                        << QStringList{kRegistered} << false;
    QTest::newRow("start 1 with OK: whole month")
        << "1" << int(ui::mrOk) << "" << false << QStringList{"1", "1", "0"}
        << QStringList{kConfirmWholeMonth, kRegistered} << true;
    QTest::newRow("start 1 with OK, ticked") << "1" << int(ui::mrOk) << "" << true << QStringList{"1", "1", "オン"}
                                             << QStringList{kConfirmWholeMonth, kRegistered} << true;
    QTest::newRow("start 1 with Cancel, end 15")
        << "1" << int(ui::mrCancel) << "15" << false << QStringList{"1", "15", "0"}
        << QStringList{kConfirmWholeMonth, kWithin31Days, kRegistered} << false;
    // Cancel with end 1 still ends in the whole-month form, so the display follows the end day
    // being 1, not the answer.
    QTest::newRow("start 1 with Cancel, end 1: whole month")
        << "1" << int(ui::mrCancel) << "1" << false << QStringList{"1", "1", "0"}
        << QStringList{kConfirmWholeMonth, kWithin31Days, kRegistered} << true;
}

void TestSetDay::registerPeriod()
{
    QFETCH(QString, start);
    QFETCH(int, answer);
    QFETCH(QString, end);
    QFETCH(bool, tick);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, messages);
    QFETCH(bool, wholeMonth);
    TestApp app;
    app.Start();
    FormSetDay->Show();
    // Drops the not-registered notice from Show so only messages caused by the picks and click are
    // compared.
    app.ClearShown();
    if (answer)
        ui::Dialogs::Instance().QueueAnswer(answer);

    pick(FormSetDay->ComBoxSday, start);
    QCOMPARE(FormSetDay->EditSday->text(), start);
    // A picker: the choice moves to the edit beside and the combo is emptied.
    QCOMPARE(FormSetDay->ComBoxSday->currentIndex(), -1);
    QCOMPARE(FormSetDay->ComBoxSday->currentText(), QString());
    // Start day 1 brings the question, and focus after it is not asserted here. Any other start
    // day moves focus to the end-day combo.
    if (start != QLatin1String("1"))
        QCOMPARE(focused(), static_cast<QWidget *>(FormSetDay->ComBoxEday));
    if (!end.isEmpty()) {
        pick(FormSetDay->ComBoxEday, end);
        QCOMPARE(FormSetDay->EditEday->text(), end);
        QCOMPARE(FormSetDay->ComBoxEday->currentIndex(), -1);
        QCOMPARE(FormSetDay->ComBoxEday->currentText(), QString());
        QCOMPARE(focused(), static_cast<QWidget *>(FormSetDay->BitBtnAdd));
    }
    // CheckBox1 starts unticked in a fresh app, so it is clicked only for ticked rows.
    if (FormSetDay->CheckBox1->isChecked() != tick)
        CLICK(FormSetDay, "CheckBox1");

    QTest::mouseClick(FormSetDay->BitBtnAdd, Qt::LeftButton);

    QCOMPARE(app.ShownTexts(), messages);
    if (answer) {
        // The first recorded dialog is the question. It must be an information dialog offering OK
        // and Cancel.
        const ui::ShownDialog &question = ui::Dialogs::Instance().Shown().first();
        QCOMPARE(question.kind, ui::ShownDialog::Kind::Dialog);
        QCOMPARE(question.type, ui::MsgType::Information);
        QCOMPARE(question.buttons, ui::mbOK | ui::mbCancel);
    }
    QCOMPARE(FormSetDay->CellValues(), cells);
    // The panels take the first two cells, so start and end shown always match what was stored.
    QCOMPARE(panels(), cells.mid(0, 2));
    QCOMPARE(FormLog->Lines(), QStringList{registerLog(cells[0], cells[1])});
    QVERIFY(registeredButtons());
    QCOMPARE(wholeMonthDisplay(), wholeMonth);
    QCOMPARE(focused(), static_cast<QWidget *>(FormSetDay->Panel00));

    FormSetDay->Close();
    // The file gets the cells joined by commas plus a trailing comma: {"10","9","オン"} gives
    // "10,9,オン,".
    QCOMPARE(app.ReadFile(kFile), ui::ToCp932(cells.join(QLatin1Char(',')) + QLatin1Char(',')));
    QCOMPARE(panels(), cells.mid(0, 2));
    QCOMPARE(FormSetDay->CheckBox1->isChecked(), tick);
    // Once the window is closed, the tick box is enabled again even though the period stays
    // registered.
    QVERIFY(FormSetDay->CheckBox1->isEnabled());

    // Opened again: registered, no message.
    app.ClearShown();
    FormSetDay->Show();
    QVERIFY(app.ShownTexts().isEmpty());
    QVERIFY(registeredButtons());
}

// Start is checked before end, so "no day" reports the start. Focus then goes to the combo whose
// day is missing.
void TestSetDay::registerNeedsBothDays_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no day") << "" << "" << kNoStart << "ComBoxSday";
    QTest::newRow("end day only") << "" << "20" << kNoStart << "ComBoxSday";
    QTest::newRow("start day only") << "20" << "" << kNoEnd << "ComBoxEday";
}

void TestSetDay::registerNeedsBothDays()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    TestApp app;
    app.Start();
    FormSetDay->Show();
    if (!start.isEmpty())
        pick(FormSetDay->ComBoxSday, start);
    if (!end.isEmpty())
        pick(FormSetDay->ComBoxEday, end);
    app.ClearShown();

    CLICK(FormSetDay, "BitBtnAdd");

    QCOMPARE(app.ShownTexts(), QStringList{message});
    QCOMPARE(focused()->objectName(), focus);
    // A refused register leaves the cells and panels at zero and writes no log line.
    QCOMPARE(FormSetDay->CellValues(), (QStringList{"0", "0", "0"}));
    QCOMPARE(panels(), (QStringList{"0", "0"}));
    QVERIFY(notRegisteredButtons());
    QVERIFY(FormLog->Lines().isEmpty());
}

// Picking 1 after end 20 with an OK answer sets the end to 1 at once. This happens before any
// register, so the cells still hold zeros.
void TestSetDay::startDayOneSetsPanelsAtOnce()
{
    TestApp app;
    app.Start();
    FormSetDay->Show();
    pick(FormSetDay->ComBoxEday, QStringLiteral("20"));
    ui::Dialogs::Instance().QueueAnswer(ui::mrOk);

    pick(FormSetDay->ComBoxSday, QStringLiteral("1"));

    // Forced to the whole month before anything is registered.
    QCOMPARE(FormSetDay->EditSday->text(), QStringLiteral("1"));
    QCOMPARE(FormSetDay->EditEday->text(), QStringLiteral("1"));
    QCOMPARE(panels(), (QStringList{"1", "1"}));
    QCOMPARE(FormSetDay->CellValues(), (QStringList{"0", "0", "0"}));
    QVERIFY(wholeMonthDisplay());
    QVERIFY(notRegisteredButtons());
    QCOMPARE(focused(), static_cast<QWidget *>(FormSetDay->BitBtnAdd));
    QVERIFY(FormLog->Lines().isEmpty());
}

void TestSetDay::choiceRefusedWhileRegistered_data()
{
    QTest::addColumn<QString>("combo");
    QTest::newRow("start day") << "ComBoxSday";
    QTest::newRow("end day") << "ComBoxEday";
}

// With "5,20,0," registered, a pick from either combo is refused. The edits stay empty and the
// panels keep 5 and 20.
void TestSetDay::choiceRefusedWhileRegistered()
{
    QFETCH(QString, combo);
    TestApp app;
    app.WriteFile(kFile, QByteArray("5,20,0,"));
    app.Start();
    FormSetDay->Show();
    auto *choice = FormSetDay->findChild<QComboBox *>(combo);

    pick(choice, QStringLiteral("1"));

    QCOMPARE(app.ShownTexts(), QStringList{kRemoveFirst});
    QCOMPARE(choice->currentText(), QStringLiteral("1"));  // shows the item, nothing else
    QVERIFY(FormSetDay->EditSday->text().isEmpty());
    QVERIFY(FormSetDay->EditEday->text().isEmpty());
    QCOMPARE(panels(), (QStringList{"5", "20"}));
    QVERIFY(nextMonthDisplay());
    QVERIFY(registeredButtons());

    // Typed text is refused the same way and does not stay.
    app.ClearShown();
    // Cleared first so the typed "7" is the combo's whole text.
    choice->lineEdit()->clear();
    QTest::keyClicks(choice->lineEdit(), QStringLiteral("7"));
    QCOMPARE(app.ShownTexts(), QStringList{kRemoveFirst});
    QCOMPARE(choice->currentText(), QString());
    QCOMPARE(panels(), (QStringList{"5", "20"}));
}

void TestSetDay::typingChoosesNothing_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("edit");
    QTest::newRow("start day") << "ComBoxSday" << "EditSday";
    QTest::newRow("end day") << "ComBoxEday" << "EditEday";
}

// After 7 is picked, typing "12" empties the edit beside and the combo without a message. Focus
// leaving the combo commits nothing.
void TestSetDay::typingChoosesNothing()
{
    QFETCH(QString, combo);
    QFETCH(QString, edit);
    TestApp app;
    app.Start();
    FormSetDay->Show();
    // Active, so that leaving the choice is a real focus change.
    FormSetDay->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FormSetDay));
    auto *choice = FormSetDay->findChild<QComboBox *>(combo);
    auto *beside = FormSetDay->findChild<QLineEdit *>(edit);
    pick(choice, QStringLiteral("7"));
    QCOMPARE(beside->text(), QStringLiteral("7"));
    app.ClearShown();
    // Focus is put on the combo so the key clicks are typed into it.
    choice->setFocus();

    QTest::keyClicks(choice->lineEdit(), QStringLiteral("12"));

    QCOMPARE(beside->text(), QString());
    QCOMPARE(choice->currentText(), QString());
    QCOMPARE(choice->currentIndex(), -1);
    QVERIFY(app.ShownTexts().isEmpty());
    // Leaving the choice does not pick the typed day afterwards either.
    FormSetDay->BitBtnAdd->setFocus();
    QCOMPARE(beside->text(), QString());
}

void TestSetDay::removeRegistration_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("whole month, next month ticked") << "1,1,オン,";
    QTest::newRow("from the 25th to the 24th") << "25,24,0,";
}

void TestSetDay::removeRegistration()
{
    QFETCH(QString, file);
    TestApp app;
    app.WriteFile(kFile, ui::ToCp932(file));
    app.Start();
    // Splitting on commas also gives an empty last item for the trailing comma; only the first two
    // items are used, for the log line.
    const QStringList values = file.split(QLatin1Char(','));
    FormSetDay->Show();
    // A refused choice leaves its item shown until the removal.
    pick(FormSetDay->ComBoxSday, QStringLiteral("3"));
    // Drops the refusal message from the pick so only the removal message is compared.
    app.ClearShown();

    QTest::mouseClick(FormSetDay->BitBtnDele, Qt::LeftButton);

    QCOMPARE(FormLog->Lines(), QStringList{removeLog(values[0], values[1])});
    QCOMPARE(app.ShownTexts(), QStringList{kRemoved});
    QCOMPARE(panels(), (QStringList{"0", "0"}));
    QCOMPARE(FormSetDay->CellValues(), (QStringList{"0", "0", "0"}));
    QVERIFY(!FormSetDay->CheckBox1->isChecked());
    QVERIFY(FormSetDay->EditSday->text().isEmpty());
    QVERIFY(FormSetDay->EditEday->text().isEmpty());
    for (QComboBox *combo : {FormSetDay->ComBoxSday, FormSetDay->ComBoxEday}) {
        QCOMPARE(combo->currentIndex(), -1);
        // After removal, both combos show "日" with no item selected, the same text they are
        // designed with.
        QCOMPARE(combo->currentText(), QStringLiteral("日"));
    }
    QVERIFY(notRegisteredButtons());
    QVERIFY(nextMonthDisplay());
    QCOMPARE(focused(), static_cast<QWidget *>(FormSetDay->Panel00));

    FormSetDay->Close();
    // The zeros reach the file only on close, as with a register.
    QCOMPARE(app.ReadFile(kFile), QByteArray("0,0,0,"));
}

// Picks start 1 with OK and ticks the box, then closes without registering. The file still gets
// zeros.
void TestSetDay::unregisteredChoicesDroppedOnClose()
{
    TestApp app;
    app.Start();
    FormSetDay->Show();
    ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
    pick(FormSetDay->ComBoxSday, QStringLiteral("1"));
    CLICK(FormSetDay, "CheckBox1");  // ticked but never registered

    FormSetDay->Close();

    QCOMPARE(app.ReadFile(kFile), QByteArray("0,0,0,"));
    QCOMPARE(panels(), (QStringList{"0", "0"}));

    // The whole-month display stays from the choice, although nothing is registered.
    app.ClearShown();
    FormSetDay->Show();
    QCOMPARE(app.ShownTexts(), QStringList{kNotRegistered});
    QVERIFY(notRegisteredButtons());
    QVERIFY(wholeMonthDisplay());
    // The end day forced to 1 by the earlier OK is still in its edit.
    QCOMPARE(FormSetDay->EditEday->text(), QStringLiteral("1"));

    // A start day then aims at the hidden end-day choice: the focus stays on the
    // panel and the end day keeps its earlier value, so it can be registered.
    pick(FormSetDay->ComBoxSday, QStringLiteral("5"));
    QCOMPARE(focused(), static_cast<QWidget *>(FormSetDay->Panel00));
    CLICK(FormSetDay, "BitBtnAdd");
    // The tick from before the close is still set, so the register stores "オン" with start 5 and
    // end 1.
    QCOMPARE(FormSetDay->CellValues(), (QStringList{"5", "1", "オン"}));
    QCOMPARE(FormLog->Lines(), QStringList{registerLog(QStringLiteral("5"), QStringLiteral("1"))});
}

// The moc include after it is needed because TestSetDay, a Q_OBJECT class, is declared in this
// .cpp file.
TEST_MAIN(TestSetDay)
#include "tst_setday.moc"
