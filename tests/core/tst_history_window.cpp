// The schedule history window in its view and maintenance modes, opened from
// the main menu and driven through its choices and buttons.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <optional>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "core/UnitLog.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "platform/ui/Calendar.h"
#include "core/UnitUser.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Gauge.h"
#include "schedule/TimeCorrectionRules.h"

namespace {

// Tests for the history window (FormUser), opened in view mode by menu item N28 and in maintenance
// mode by N42. HistoryProgram seeds three employees and a numbered history, starts and connects
// the program, and gives the tests helpers for the window's choices, combos, edits and buttons.
// Each test checks the memo lines, the grid row count, the dialog texts shown, the log lines and
// the rows left in the vuvadovudor20b file. The gauge tiers are checked directly through
// HistoryGaugeTierFor. Two failure tests, one with a planted SQL trigger and one with a removed
// file, drive the recovery path: the window closes, the main window returns and DbConnected drops
// to 0. kNotice is the first memo line in maintenance mode.
const QString kNotice = QStringLiteral("【★注意．．．メンテナンス実行（履歴データ削除）は，☆全件指定☆時のみ可能】");
// The one log line expected after a completed whole-history deletion, compared against the lines
// FormLog gains during the delete.
const QString kLogEntry = QStringLiteral("【履歴勤務スケジュール全件削除実行】．．．メンテナンス処理実行完了． ");

// A program on 1 April 2026 whose files hold three employees and the given
// history: record i starts in 2024 + i % 2, month 1 + i % 6, for employee A00000(1 + i % 3).
struct HistoryProgram {
    // Owns the program's files and its record of shown dialogs; the tests reach ShownTexts,
    // FilePath, ClearShown and Connect through p.app.
    TestApp app;

    // The steps run in a fixed order. Seed writes the files and extraSql alters the history file
    // before Start opens anything. The calendar is set before Connect so the window's year list
    // counts back from 2026. ClearShown runs last so each test sees only its own dialogs. Example:
    // record 1 goes to staff[1] with year 2025 and month 2, and record 6 goes to staff[0] with
    // year 2024 and month 1.
    explicit HistoryProgram(int historyRecords, const QString &extraSql = QString())
    {
        QList<seed::Employee> staff = seed::Numbered(3);
        // The third employee is marked as departed, yet the tests still expect its history in
        // every total: with 12 records the unfiltered grid shows all 12.
        staff[2].status = QStringLiteral("退社済");
        // Records are numbered from 1 and dealt out by i % 3. Twelve records give each employee 4,
        // and three records give each employee 1.
        for (int i = 1; i <= historyRecords; ++i)
            staff[i % 3].history << seed::Values{
                {field::HistoryNumber, i}, {field::StartYear, 2024 + i % 2}, {field::StartMonth, 1 + i % 6}};
        app.Seed(staff);
        // Runs only when extra SQL is given, straight on the history file, so a trigger is already
        // in place when the program opens the file.
        if (!extraSql.isEmpty())
            ExecSqlChecked(app.FilePath(QStringLiteral("vuvadovudor20b.db")), extraSql);
        app.Start();
        // The start-year combo lists this year and the twelve years before it, so fixing the date
        // at 2026 makes its range 2014 to 2026.
        MainState->CCalendar1->SetDate(QDate(2026, 4, 1));
        app.Connect();
        // Drops the dialogs shown while starting and connecting, so ShownTexts holds only what the
        // test itself causes.
        app.ClearShown();
    }

    // Shows the main window, fires the named menu item and requires the history window to be
    // visible afterwards; a failed QVERIFY here returns from Open only.
    void Open(const char *item)
    {
        MainWindow()->Show();
        TRIGGER(MainWindow(), item);
        QVERIFY(FormUser->isVisible());
    }
    template <typename T>
    T *Child(const char *name) const
    {
        T *w = FormUser->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    void Choose(const QString &item) { ClickRadioItem(FormUser->RadioGroup1, item); }
    void Pick(const char *combo, const QString &item) { PickItem(Child<QComboBox>(combo), item); }
    void Type(const char *edit, const QString &text) { QTest::keyClicks(Child<QLineEdit>(edit), text); }
    // Passes this file and line along so a failing click is reported at this spot.
    void Click(const char *button) { ClickButton(FormUser, QString::fromLatin1(button), __FILE__, __LINE__); }
    // QString::split keeps empty parts, so an empty memo gives a one-element list holding an empty
    // string.
    QStringList Memo() const { return FormUser->Memo1->toPlainText().split(QLatin1Char('\n')); }
    int GridRows() const { return FormUser->DBGrid1->model()->rowCount(); }
    // Counts the rows straight in the file, apart from the window's dataset and any filter it has
    // set.
    int FileRecords() const
    {
        return FileRowCount(app.FilePath(QStringLiteral("vuvadovudor20b.db")), QStringLiteral("vuvadovudor20b"));
    }
};

}  // namespace

class TestHistoryWindow : public QObject {
    Q_OBJECT
private slots:
    void gaugeTiers_data();
    void gaugeTiers();
    void opening_data();
    void opening();
    void viewSelections_data();
    void viewSelections();
    void viewResetAndAll();
    void maintenanceDeletesTheWholeHistory();
    void maintenanceRefusals();
    void failedDeletionDeletesNothing();
    void historyGoneAfterTheConnection();
};

// Boundaries as the table states them: 101 to 9999 give the 10000 tier, 10001 the 15000 tier,
// 15001 the 30000 tier, and 30001 and above the 100000 tier. Exactly 0, 100, 10000, 15000 and
// 30000 expect no tier. 250000 stays at 100000 even though it exceeds the maximum.
void TestHistoryWindow::gaugeTiers_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("maxValue");  // 0: no tier
    QTest::addColumn<QColor>("color");
    // A default-constructed QColor is invalid; rows without a tier carry it, and it is never
    // compared because the test returns first.
    const QColor none;
    QTest::newRow("0") << 0 << 0 << none;
    QTest::newRow("100") << 100 << 0 << none;
    QTest::newRow("101") << 101 << 10000 << QColor(255, 255, 0);
    QTest::newRow("9999") << 9999 << 10000 << QColor(255, 255, 0);
    QTest::newRow("10000") << 10000 << 0 << none;
    QTest::newRow("10001") << 10001 << 15000 << QColor(255, 128, 64);
    QTest::newRow("15000") << 15000 << 0 << none;
    QTest::newRow("15001") << 15001 << 30000 << QColor(255, 0, 128);
    QTest::newRow("30000") << 30000 << 0 << none;
    QTest::newRow("30001") << 30001 << 100000 << QColor(255, 0, 0);
    QTest::newRow("250000") << 250000 << 100000 << QColor(255, 0, 0);
}

void TestHistoryWindow::gaugeTiers()
{
    QFETCH(int, records);
    QFETCH(int, maxValue);
    QFETCH(QColor, color);
    const auto tier = HistoryGaugeTierFor(records);
    // A tier must exist exactly when the row gives a positive maximum; for rows without one the
    // test stops after this check.
    QCOMPARE(tier.has_value(), maxValue > 0);
    if (!tier)
        return;
    QCOMPARE(tier->maxValue, maxValue);
    QCOMPARE(tier->color, color);
    // The tier also carries the memo line announcing its maximum, with the number filled in.
    QCOMPARE(tier->line, QStringLiteral("【ゲージMAX値設定】．．．%1件 MAX評価").arg(maxValue));
}

// 100 records fall below every tier, so the memo holds only the count line and the gauge stays
// hidden. 12000 falls in the 10001 to 15000 tier, which adds the maximum line and shows the gauge
// in orange.
void TestHistoryWindow::opening_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("memo");
    QTest::addColumn<bool>("gaugeShown");
    QTest::newRow("100 records: the count line only")
        << 100 << QStringList{QStringLiteral("【全履歴データ件数】 100 件")} << false;
    QTest::newRow("12,000 records: the 15000 scale in orange")
        << 12000
        << QStringList{QStringLiteral("【全履歴データ件数】 12000 件"), QStringLiteral("【ゲージMAX値設定】．．．15000件 MAX評価")}
        << true;
}

void TestHistoryWindow::opening()
{
    QFETCH(int, records);
    QFETCH(QStringList, memo);
    QFETCH(bool, gaugeShown);
    HistoryProgram p(records);
    p.Open("N28");
    QCOMPARE(p.Memo(), memo);
    QCOMPARE(FormUser->CGauge1->isVisible(), gaugeShown);
    // The progress is set to the record count even when the gauge is hidden.
    QCOMPARE(FormUser->CGauge1->Progress(), records);
    if (gaugeShown) {
        QCOMPARE(FormUser->CGauge1->MaxValue(), 15000);
        // 12000 * 100 / 15000 = 80, so the bar must sit at 80 percent of its range.
        QCOMPARE(FormUser->CGauge1->value() * 100 / FormUser->CGauge1->maximum(), 80);
        // The tier colour reaches the gauge through its style sheet, so the test looks for the
        // colour's hex name there.
        QVERIFY(FormUser->CGauge1->styleSheet().contains(QColor(255, 128, 64).name()));
    }
    // With no filter chosen, the grid lists every record.
    QCOMPARE(p.GridRows(), records);
    // The start years offered: this year and the twelve before it, ascending.
    auto *years = p.Child<QComboBox>("ComboBoxYear");
    QCOMPARE(years->count(), 13);
    QCOMPARE(years->itemText(0), QStringLiteral("2014"));
    QCOMPARE(years->itemText(12), QStringLiteral("2026"));
    // The history window hides the main window while it is open, and closing it shows the main
    // window again.
    QVERIFY(!MainWindow()->isVisible());
    FormUser->Close();
    QVERIFY(MainWindow()->isVisible());
}

// Each value is one way of filling the filters before View is pressed. NoId and NoMonth leave a
// required input empty, so the window must refuse.
enum class Input { TypedId, PrefixOnly, PickedYear, YearAndMonth, NoId, NoMonth };
Q_DECLARE_METATYPE(Input)

void TestHistoryWindow::viewSelections_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("line");     // the memo line written, empty when none
    QTest::addColumn<QString>("message");  // the refusal shown, empty when none
    QTest::addColumn<int>("rows");
    // 12 records: 4 per employee; 2025 (odd i) in months 2, 4 and 6, 2024 in 1, 3 and 5.
    QTest::newRow("typed ID") << Input::TypedId << QStringLiteral("【管理ID：A000002】 4 件") << QString() << 4;
    // No employee has this prefix as an ID, so the search finds 0 records and the line ends with
    // the no-data suffix.
    QTest::newRow("prefix picked, no such ID")
        << Input::PrefixOnly << QStringLiteral("【管理ID：KA000000】 0 件．．．履歴データ無し") << QString() << 0;
    // Odd i gives 2025, so 6 of the 12 records start that year.
    QTest::newRow("start year picked") << Input::PickedYear << QStringLiteral("【開始年指定：2025年】 6 件") << QString() << 6;
    // In 2025 i is odd, so i % 6 is 1, 3 or 5 and the month is 2, 4 or 6; March therefore finds
    // nothing.
    QTest::newRow("year and month with records in other months only")
        << Input::YearAndMonth << QStringLiteral("【開始年月指定：2025年3月】 0 件．．．履歴データ無し") << QString() << 0;
    // A refusal writes no memo line and leaves the grid at all 12 rows.
    QTest::newRow("no ID") << Input::NoId << QString() << QStringLiteral("▼ 管理IDを入力してください．．．") << 12;
    QTest::newRow("no month") << Input::NoMonth << QString() << QStringLiteral("▼ 開始「月」を設定してください．．．") << 12;
}

void TestHistoryWindow::viewSelections()
{
    QFETCH(Input, input);
    QFETCH(QString, line);
    QFETCH(QString, message);
    QFETCH(int, rows);
    HistoryProgram p(12);
    p.Open("N28");
    // Taken before the choices so the check below compares only the line the view adds.
    const QStringList memoBefore = p.Memo();
    switch (input) {
    case Input::TypedId:
    case Input::NoId:
        p.Choose(QStringLiteral("管理ID指定"));
        QVERIFY(p.Child<QLineEdit>("EditGetID")->isVisible());
        QVERIFY(!p.Child<QLineEdit>("EditYear")->isVisible());
        if (input == Input::TypedId)
            p.Type("EditGetID", QStringLiteral("A000002"));
        break;
    case Input::PrefixOnly:
        p.Choose(QStringLiteral("管理ID指定"));
        p.Pick("CmbBoxIdHead", QStringLiteral("KA000000"));
        // Picking a prefix copies it into the ID edit and clears the combo's selection to index
        // -1.
        QCOMPARE(p.Child<QLineEdit>("EditGetID")->text(), QStringLiteral("KA000000"));
        QCOMPARE(p.Child<QComboBox>("CmbBoxIdHead")->currentIndex(), -1);
        break;
    case Input::PickedYear:
        p.Choose(QStringLiteral("開始年指定"));
        p.Pick("ComboBoxYear", QStringLiteral("2025"));
        // A picked year is copied into the year edit, which the view then reads.
        QCOMPARE(p.Child<QLineEdit>("EditYear")->text(), QStringLiteral("2025"));
        break;
    case Input::YearAndMonth:
    case Input::NoMonth:
        p.Choose(QStringLiteral("開始年月指定"));
        p.Pick("ComboBoxYear2", QStringLiteral("2025"));
        if (input == Input::YearAndMonth)
            p.Pick("ComboBoxMonth", QStringLiteral("3"));
        break;
    }
    p.Click("SpeedBtnView");

    // The shown texts must be exactly the expected refusal, or nothing at all.
    QCOMPARE(p.app.ShownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(p.Memo(), line.isEmpty() ? memoBefore : memoBefore + QStringList{line});
    QCOMPARE(p.GridRows(), rows);
    // After a successful view, HitCount matches the grid and both View and the ID edit are
    // disabled until a reset. After a refusal, View stays enabled so the user can try again.
    if (message.isEmpty()) {
        QCOMPARE(FormUser->HitCount, quint32(rows));
        QVERIFY(!p.Child<QPushButton>("SpeedBtnView")->isEnabled());
        QVERIFY(!p.Child<QLineEdit>("EditGetID")->isEnabled());
    } else {
        QVERIFY(p.Child<QPushButton>("SpeedBtnView")->isEnabled());
    }
}

void TestHistoryWindow::viewResetAndAll()
{
    HistoryProgram p(12);
    p.Open("N28");
    p.Choose(QStringLiteral("開始年指定"));
    // A year typed into the edit filters just like a picked one: even i gives 2024, so 6 of the 12
    // records show.
    p.Type("EditYear", QStringLiteral("2024"));
    p.Click("SpeedBtnView");
    QCOMPARE(p.GridRows(), 6);
    // Reset removes the filter, clears the year edit and enables the edit and the View button
    // again.
    p.Click("SpeedBtnReset");
    QCOMPARE(p.GridRows(), 12);
    QVERIFY(p.Child<QLineEdit>("EditYear")->text().isEmpty());
    QVERIFY(p.Child<QLineEdit>("EditYear")->isEnabled());
    QVERIFY(p.Child<QPushButton>("SpeedBtnView")->isEnabled());

    // In view mode "全件指定" shows every record and writes nothing.
    const QStringList memo = p.Memo();
    // Choosing all records in view mode also sets HitCount to 12 and keeps the delete group
    // hidden.
    p.Choose(QStringLiteral("全件指定"));
    QCOMPARE(p.Memo(), memo);
    QCOMPARE(FormUser->HitCount, 12u);
    QVERIFY(!FormUser->GroupBoxDelete->isVisible());

    // A filter left in force would hide records from the next registration's count.
    p.Choose(QStringLiteral("開始年指定"));
    p.Type("EditYear", QStringLiteral("2025"));
    p.Click("SpeedBtnView");
    // After the 2025 view the table shows only 6 rows, so closing the window must drop the filter
    // for the full 12 to be counted again.
    FormUser->Close();
    QVERIFY(!DataModule1->vuvadovudor20b->Filtered());
    QCOMPARE(DataModule1->vuvadovudor20b->RecordCount(), 12);
}

void TestHistoryWindow::maintenanceDeletesTheWholeHistory()
{
    HistoryProgram p(3);
    p.Open("N42");
    // Maintenance mode starts the memo with the notice line, then the total count.
    QCOMPARE(p.Memo(), (QStringList{kNotice, QStringLiteral("【全履歴データ件数】 3 件")}));
    // In maintenance mode every group other than all-records is refused: a memo line explains it,
    // and the year combo and the delete group stay hidden.
    p.Choose(QStringLiteral("開始年指定"));
    QCOMPARE(p.Memo().last(), QStringLiteral("【メンテナンス実行時は，開始年指定無効．．．全件指定のみ可能】"));
    QVERIFY(!p.Child<QComboBox>("ComboBoxYear")->isVisible());
    QVERIFY(!FormUser->GroupBoxDelete->isVisible());

    p.Choose(QStringLiteral("全件指定"));
    // Index 2 holds the refusal line for the year choice; from index 3 come a blank line, then the
    // line saying maintenance is possible.
    QCOMPARE(p.Memo().mid(3), (QStringList{QString(), QStringLiteral("【全件指定】 3 件．．．メンテナンス可能！．．．☆全件削除実行限定")}));
    QVERIFY(FormUser->GroupBoxDelete->isVisible());
    const int memoLines = p.Memo().size();
    const int logLines = FormLog->Lines().size();
    // No answer is queued, and the test expects the confirmation below to go through to the
    // deletion.
    p.Click("SpeedBtnDelete");

    QCOMPARE(p.app.ShownTexts(),
             QStringList{QStringLiteral("【 全件指定 】\r\n\r\n▼ 過去履歴登録データ内容を削除します．（回復不可，ただし推奨！）\r\n\r\n"
                                        "■ ディスク容量に余裕があれば，参照用に保存してください．\r\n\r\n"
                                        "■ 本ソフトウェアでは当該データ以外に，スケジュール関連の過去データが存在しません．\r\n\r\n"
                                        "□ 本当によろしいですか？")});
    QCOMPARE(p.FileRecords(), 0);
    QCOMPARE(p.GridRows(), 0);
    // The completion line is framed above and below by a line of 96 hyphens.
    const QString hyphens(96, QLatin1Char('-'));
    QCOMPARE(p.Memo().mid(memoLines),
             (QStringList{hyphens,
                          QStringLiteral("【全件指定】 3 件削除．．．◇ 過去履歴スケジュール・データ全件削除完了！．．．★メンテナンス完了"),
                          hyphens}));
    // Exactly one line is added to the log, and it is kLogEntry.
    QCOMPARE(FormLog->Lines().mid(logLines), QStringList{kLogEntry});
    QVERIFY(!FormUser->GroupBoxDelete->isVisible());

    // Opened again, the memo starts anew with the notice and the count.
    FormUser->Close();
    // Reopening rebuilds the memo from scratch instead of appending to it, so the count line now
    // reads 0.
    p.Open("N42");
    QCOMPARE(p.Memo(), (QStringList{kNotice, QStringLiteral("【全履歴データ件数】 0 件")}));
    FormUser->Close();

    // The next correction numbers its history record from the emptied table.
    sched::TSlotTexts bands;
    for (int day = 1; day <= 31; ++day)
        bands[day - 1] = day <= 30 ? QStringLiteral("休み") : QStringLiteral("-");
    QCOMPARE(sched::WriteCorrection(DataModule1, {QStringLiteral("A000001"), bands, 0, 0}).historyNumber, 1);
    const QList<QStringList> rows = FileRows(p.app.FilePath(QStringLiteral("vuvadovudor20b.db")), QStringLiteral("vuvadovudor20b"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().first(), QStringLiteral("1"));
}

void TestHistoryWindow::maintenanceRefusals()
{
    {
        HistoryProgram p(3);
        p.Open("N42");
        // The button shows once a group is chosen: without one, its refusal
        // is the command's own guard, reached by pressing it from code.
        p.Child<QPushButton>("SpeedBtnDelete")->click();
        // The guard's refusal comes before any confirmation, and nothing is deleted.
        QCOMPARE(p.app.ShownTexts(), QStringList{QStringLiteral("▼ 削除対象データ・グループを選択してください．．．")});
        p.app.ClearShown();
        p.Choose(QStringLiteral("全件指定"));
        // Answering Cancel to the confirmation shows the cancel message, and the file and the grid
        // both keep their 3 records.
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        p.Click("SpeedBtnDelete");
        QCOMPARE(p.app.ShownTexts().last(), QStringLiteral("▽ 過去スケジューリング・データ全件削除実行キャンセル．．．"));
        QCOMPARE(p.FileRecords(), 3);
        QCOMPARE(p.GridRows(), 3);
    }
    {
        // With an empty history, choosing all records writes the no-data line and the refusal line
        // at indexes 2 and 3, keeps the delete group hidden and disables Reset.
        HistoryProgram p(0);
        p.Open("N42");
        p.Choose(QStringLiteral("全件指定"));
        QCOMPARE(p.Memo().mid(2), (QStringList{QStringLiteral("【全件指定】 0 件．．．履歴データ無し"),
                                               QStringLiteral("【削除データ無しのため，機能実行拒否！】 ")}));
        QVERIFY(!FormUser->GroupBoxDelete->isVisible());
        QVERIFY(!p.Child<QPushButton>("SpeedBtnReset")->isEnabled());
    }
}

// A deletion the file refuses half-way: nothing is deleted, no completion is
// written, and the program takes the database protection recovery.
void TestHistoryWindow::failedDeletionDeletesNothing()
{
    // The trigger aborts only when the record numbered 1 is deleted. Rows deleted before it would
    // persist unless the deletion is undone as a whole, so expecting all 3 records afterwards
    // requires exactly that.
    HistoryProgram p(3, QStringLiteral("CREATE TRIGGER refuse_last BEFORE DELETE ON vuvadovudor20b WHEN old.Number = 1 "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    p.Open("N42");
    p.Choose(QStringLiteral("全件指定"));
    const int logLines = FormLog->Lines().size();
    p.Click("SpeedBtnDelete");

    // The failure ends in the protection message. No deletion line appears in the memo, no log
    // line is added, the window closes, and DbConnected drops to 0.
    QCOMPARE(p.app.ShownTexts().last(), DatabaseProtectionMessage());
    QCOMPARE(p.FileRecords(), 3);
    QVERIFY(!p.Memo().join(QLatin1Char('\n')).contains(QStringLiteral("件削除")));
    QCOMPARE(FormLog->Lines().size(), logLines);
    QVERIFY(!FormUser->isVisible());
    QVERIFY(MainWindow()->isVisible());
    QCOMPARE(MainState->DbConnected, 0);
}

// The history is read when the history window opens. Its file gone by then,
// the window takes its failure path, and the next connection step stops with
// the file's own message.
void TestHistoryWindow::historyGoneAfterTheConnection()
{
    // The constructor has already connected, so the file is removed after a successful connection
    // and before the window reads the history.
    HistoryProgram p(1);
    MainWindow()->Show();
    QCOMPARE(int(MainState->DbConnected), 1);
    QVERIFY(QFile::remove(p.app.FilePath(QStringLiteral("vuvadovudor20b.db"))));

    TRIGGER(MainWindow(), "N42");
    QCOMPARE(p.app.ShownTexts(), QStringList{QStringLiteral(
                                     "データベース保護のため，一旦当該ソフトウェアを終了することを推奨します．．．\r\n\r\nメインフォームに戻ります．")});
    QVERIFY(!FormUser->isVisible());
    QVERIFY(MainWindow()->isVisible());
    QCOMPARE(int(MainState->DbConnected), 0);
    // The failure path leaves the history table inactive, not half-open.
    QVERIFY(!DataModule1->vuvadovudor20b->Active());
    p.app.ClearShown();
    // A fresh connection attempt finds the file gone, shows the error-code message and leaves
    // DbConnected at 0.
    p.app.Connect();
    QCOMPARE(p.app.ShownTexts(), QStringList{QStringLiteral(
                                     "【E-KOF20bDB】\r\n\r\nアプリケーション実行時エラー，開発元にご連絡ください．．．")});
    QCOMPARE(int(MainState->DbConnected), 0);
}

TEST_MAIN(TestHistoryWindow)
#include "tst_history_window.moc"
