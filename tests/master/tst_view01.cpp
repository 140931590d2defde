// The employee list view opened from the main menu: one filter at a time by
// status, sex, type or department, column jumps, colours and the reset on hide.
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/SettingsFile.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "master/UnitMmasta.h"
#include "master/UnitView01.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RadioGroup.h"

namespace {

// Four employees: two in 営業, two in 総務; two employed, two gone.
struct ListView {
    TestApp app;

    // Fields are built in declaration order, so app exists before the constructor body seeds,
    // writes the settings file and starts the program on it.
    explicit ListView(bool open = true)
    {
        QList<seed::Employee> staff;
        // Each row is id, sex, department, type, status; the indexes used below follow this order,
        // so e[4] is the status and e[1] the sex.
        for (const QStringList &e : {QStringList{"A000001", "男♂", "営業", "パート", "就業中"},
                                     QStringList{"A000002", "女♀", "営業", "正社員", "退社済"},
                                     QStringList{"A000003", "×", "総務", "アルバイト", "就業中"},
                                     QStringList{"A000004", "男♂", "総務", "パート", "退社済"}}) {
            seed::Employee s;
            s.id = e[0];
            s.status = e[4];
            s.With(field::Sex, e[1]).With(field::Section, e[2]).With(field::Kind, e[3]);
            staff << s;
        }
        app.Seed(staff);
        // Written before Start so it is in place when the program starts. It names the same two
        // departments the seeded employees belong to, and the department selector later holds
        // exactly two items.
        app.WriteFile(QStringLiteral("kovsystem01.kov"), settings::Compose({QStringLiteral("営業"), QStringLiteral("総務")}));
        app.Start();
        app.Connect();
        MainWindow()->Show();
        if (open)
            TRIGGER(MainWindow(), "NmastaView");
        app.ClearShown();
    }

    // Looks up a control of FormView01 by object name. qFatal stops the run at once, so a renamed
    // control fails with its name instead of a null dereference.
    template <typename T>
    T *Child(const char *name) const
    {
        T *w = FormView01->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    void Status(const QString &item) { ClickRadioItem(Child<ui::TRadioGroup>("RadioGroup1"), item); }
    void Pick(const char *combo, const QString &item) { PickItem(Child<QComboBox>(combo), item); }
    // The line edit is cleared first so the committed text replaces whatever the combo showed
    // instead of being appended to it.
    void Type(const char *combo, const QString &text)
    {
        QLineEdit *edit = Child<QComboBox>(combo)->lineEdit();
        edit->clear();
        CommitText(edit, text);
    }
    // Triggers the action of FormView01 with that object name, like a click on the menu item.
    void Jump(const char *item) { TriggerAction(FormView01, QString::fromLatin1(item), __FILE__, __LINE__); }
    // The IDs the grid shows, in order.
    QStringList Shown() const
    {
        QStringList ids;
        const QAbstractItemModel *m = FormView01->DBGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            ids << m->index(r, 0).data().toString();
        return ids;
    }
    QString Text(const char *combo) const { return Child<QComboBox>(combo)->currentText(); }
};

// Seed order; the unfiltered view is expected in this same order.
const QStringList kAll{QStringLiteral("A000001"), QStringLiteral("A000002"), QStringLiteral("A000003"),
                       QStringLiteral("A000004")};

}  // namespace

class TestView01 : public QObject {
    Q_OBJECT
private slots:
    void oneFilterAtATime();
    void sexChoices_data();
    void sexChoices();
    void emptyViewKeepsTheSelectorsWorking();
    void columnJumpsAndHide();
    void jumpShowsTheColumnAsCurrent();
    void departmentsFollowTheMasterForm();
    void colours();
    void masterFileLostAfterTheConnection_data();
    void masterFileLostAfterTheConnection();
};

void TestView01::oneFilterAtATime()
{
    ListView p;
    QCOMPARE(FormView01->Caption(), QStringLiteral("従業員マスタ 一覧表示"));
    // The main window is hidden while the list view is open and comes back when it closes.
    QVERIFY(!MainWindow()->isVisible());
    QCOMPARE(p.Shown(), kAll);

    p.Status(QStringLiteral("就業中"));
    // 就業中 keeps A000001 and A000003, the two employed rows, and moves the selected column to the
    // status field.
    QCOMPARE(p.Shown(), (QStringList{QStringLiteral("A000001"), QStringLiteral("A000003")}));
    QCOMPARE(FormView01->SelectedField(), QStringLiteral("就業状態"));

    // The department shows everyone of it, employed or not, and the status lets go.
    p.Pick("ComBoxSection", QStringLiteral("営業"));
    QCOMPARE(p.Shown(), (QStringList{QStringLiteral("A000001"), QStringLiteral("A000002")}));
    // -1 means no status item is chosen: picking a department released the status filter.
    QCOMPARE(FormView01->RadioGroup1->ItemIndex(), -1);
    QCOMPARE(FormView01->SelectedField(), QStringLiteral("所属部門"));

    p.Pick("ComboBoxKind", QStringLiteral("パート"));
    // パート shows A000001 from 営業 and A000004 from 総務, so the department filter is gone, and its
    // selector shows its prompt text again.
    QCOMPARE(p.Shown(), (QStringList{QStringLiteral("A000001"), QStringLiteral("A000004")}));
    QCOMPARE(p.Text("ComBoxSection"), QStringLiteral("所属部署・部門"));

    // A typed type that names none leaves the view as it is.
    p.Type("ComboBoxKind", QStringLiteral("パ"));
    // パ is only the start of パート; a partial text is not taken as the item.
    QCOMPARE(p.Shown(), (QStringList{QStringLiteral("A000001"), QStringLiteral("A000004")}));

    p.Status(QStringLiteral("全件"));
    // 全件 drops every filter and resets the type selector to its prompt.
    QCOMPARE(p.Shown(), kAll);
    QCOMPARE(p.Text("ComboBoxKind"), QStringLiteral("従業員種別"));
    // No message box appeared during any of these steps.
    QVERIFY(p.app.ShownTexts().isEmpty());
}

// Each row either picks an item or types text into the sex selector after the status was set to
// 退社済.
void TestView01::sexChoices_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    // A000001 is 就業中, yet it is expected here: the sex filter replaces the status filter instead
    // of narrowing the two 退社済 rows A000002 and A000004.
    QTest::newRow("男♂ chosen") << false << QStringLiteral("男♂") << QStringList{QStringLiteral("A000001"), QStringLiteral("A000004")};
    QTest::newRow("× (not given) chosen") << false << QStringLiteral("×") << QStringList{QStringLiteral("A000003")};
    QTest::newRow("ALL chosen") << false << QStringLiteral("ALL") << kAll;
    // Unlike the typed type in oneFilterAtATime, this row expects all four: the status filter set
    // before is released even though the text names no item.
    QTest::newRow("typed text that is no item") << true << QStringLiteral("おとこ") << kAll;
    QTest::newRow("typed text that is an item") << true << QStringLiteral("女♀") << QStringList{QStringLiteral("A000002")};
}

void TestView01::sexChoices()
{
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    ListView p;
    p.Status(QStringLiteral("退社済"));
    if (typed)
        p.Type("ComboBoxSex", text);
    else
        p.Pick("ComboBoxSex", text);
    QCOMPARE(p.Shown(), shown);
    QCOMPARE(FormView01->SelectedField(), QStringLiteral("性別"));
    // In every row the status selector ends with no item chosen.
    QCOMPARE(FormView01->RadioGroup1->ItemIndex(), -1);
}

void TestView01::emptyViewKeepsTheSelectorsWorking()
{
    ListView p;
    // 派遣社員 matches no seeded employee, so the grid is empty.
    p.Pick("ComboBoxKind", QStringLiteral("派遣社員"));
    QCOMPARE(p.Shown(), QStringList());
    // A column jump on an empty grid must still work and leave the selectors usable.
    p.Jump("N09");
    p.Status(QStringLiteral("退社済"));
    QCOMPARE(p.Shown(), (QStringList{QStringLiteral("A000002"), QStringLiteral("A000004")}));
    QCOMPARE(FormView01->SelectedField(), QStringLiteral("就業状態"));
    // 管理職 also matches no one; the department pick after it must still filter, giving the two 総務
    // rows A000003 and A000004.
    p.Pick("ComboBoxKind", QStringLiteral("管理職"));
    p.Pick("ComBoxSection", QStringLiteral("総務"));
    QCOMPARE(p.Shown(), (QStringList{QStringLiteral("A000003"), QStringLiteral("A000004")}));
}

void TestView01::columnJumpsAndHide()
{
    ListView p;
    // Before any jump the ten items show no mark, not even an empty box.
    for (int n = 1; n <= 10; ++n)
        QVERIFY(!FormView01->ColumnItem(n)->isCheckable());
    p.Status(QStringLiteral("就業中"));
    p.Jump("N02");
    QCOMPARE(FormView01->SelectedField(), QStringLiteral("苗字"));
    p.Jump("N07");
    QCOMPARE(FormView01->SelectedField(), QStringLiteral("所属部門"));
    // The same jump twice keeps its mark.
    p.Jump("N07");
    // Marks add up: N02 stays checked after N07, and N07 jumped twice stays checked rather than
    // toggling off. N01, never jumped to, is unchecked.
    QVERIFY(p.Child<QAction>("N02")->isChecked());
    QVERIFY(p.Child<QAction>("N07")->isChecked());
    QVERIFY(!p.Child<QAction>("N01")->isChecked());

    // Closing the view resets it: every column item loses its mark and checkability, the table
    // filter is released, no status is chosen and the department list is emptied.
    FormView01->Close();
    QVERIFY(MainWindow()->isVisible());
    for (int n = 1; n <= 10; ++n)
        QVERIFY(!FormView01->ColumnItem(n)->isChecked() && !FormView01->ColumnItem(n)->isCheckable());
    QVERIFY(!DataModule1->kovsystemdb01->Filtered());
    QCOMPARE(FormView01->RadioGroup1->ItemIndex(), -1);
    QCOMPARE(FormView01->ComBoxSection->count(), 0);

    // Reopening refills the view from scratch: all four rows, the ID column selected, the sex
    // selector back at its prompt.
    TRIGGER(MainWindow(), "NmastaView");
    QCOMPARE(p.Shown(), kAll);
    QCOMPARE(FormView01->SelectedField(), QStringLiteral("管理ID"));
    QCOMPARE(p.Text("ComboBoxSex"), QStringLiteral("性別"));
}

// The column a jump moves to is shown as the current one: its cell in the
// current row looks different once it is current; the cell beside it does not.
void TestView01::jumpShowsTheColumnAsCurrent()
{
    ListView p;
    ui::TDBGrid *grid = FormView01->DBGrid1;
    const QList<QPair<const char *, QString>> jumps{{"N04", QStringLiteral("電話番号")},
                                                    {"N07", QStringLiteral("所属部門")}};
    for (const auto &[item, field] : jumps) {
        // The column in sight before the jump, so that both pictures show it in the same place.
        int column = 0;
        // Finds the field's column by its header label.
        while (grid->model()->headerData(column, Qt::Horizontal).toString() != field)
            ++column;
        // Scrolls the column into sight in the current row first, so the jump itself does not
        // scroll and both pictures show the cell in the same place.
        grid->scrollTo(grid->model()->index(grid->currentIndex().row(), column));
        const QImage before = grid->viewport()->grab().toImage();
        p.Jump(item);
        const QImage after = grid->viewport()->grab().toImage();
        const QModelIndex current = grid->currentIndex();
        // The grid's current column is the one SelectedField names.
        QCOMPARE(grid->model()->headerData(current.column(), Qt::Horizontal).toString(), FormView01->SelectedField());
        // The left edge inside a cell, where no text is drawn.
        auto edge = [grid](const QImage &shown, const QModelIndex &cell) {
            const QRect r = grid->visualRect(cell);
            // One pixel inside the left edge, halfway down, samples the cell's background without
            // hitting text.
            return shown.pixelColor(r.left() + 1, r.center().y());
        };
        QVERIFY2(edge(before, current) != edge(after, current), item);
        // The cell to the left in the same row must look the same before and after, so only the
        // current cell changed.
        const QModelIndex beside = current.sibling(current.row(), current.column() - 1);
        QCOMPARE(edge(after, beside), edge(before, beside));
    }
}

void TestView01::departmentsFollowTheMasterForm()
{
    ListView p;
    // Two items, one for each department in the settings file; the prompt is the shown text.
    QCOMPARE(FormView01->ComBoxSection->count(), 2);
    QCOMPARE(p.Text("ComBoxSection"), QStringLiteral("所属部署・部門"));
    FormView01->Close();
    // Added to the master form's selector while the list view is closed, so the next opening must
    // take it up.
    FormMmasta->ComBoxSection->addItem(QStringLiteral("経理"));
    TRIGGER(MainWindow(), "NmastaView");
    // The new department appears as the third, last item.
    QCOMPARE(FormView01->ComBoxSection->count(), 3);
    QCOMPARE(FormView01->ComBoxSection->itemText(2), QStringLiteral("経理"));
}

void TestView01::colours()
{
    ListView p;
    const QColor grey(221, 221, 221);
    // Default look: grey background and blue header text.
    QCOMPARE(FormView01->DBGrid1->palette().color(QPalette::Base), grey);
    QCOMPARE(FormView01->DBGrid1->horizontalHeader()->palette().color(QPalette::ButtonText), QColor(Qt::blue));

    // The queued colour answers the next colour dialog; N1 applies it to the text colour only,
    // leaving the background grey.
    ui::Dialogs::Instance().QueueColor(QColor(Qt::darkGreen));
    p.Jump("N1");
    QCOMPARE(FormView01->DBGrid1->palette().color(QPalette::Text), QColor(Qt::darkGreen));
    QCOMPARE(FormView01->DBGrid1->palette().color(QPalette::Base), grey);

    // The dialog opens on the last colour chosen; a cancel changes nothing.
    ui::Dialogs::Instance().QueueColor(QColor(), false);
    p.Jump("N5");
    // The dialog was shown with the previously chosen dark green as its current colour.
    QCOMPARE(ui::Dialogs::Instance().Shown().last().text, QColor(Qt::darkGreen).name());
    QCOMPARE(FormView01->DBGrid1->palette().color(QPalette::Base), grey);

    // N5 sets the background of the grid, the status group and all three selectors, and the
    // header's button colour.
    ui::Dialogs::Instance().QueueColor(QColor(255, 240, 200));
    p.Jump("N5");
    for (QWidget *w : QList<QWidget *>{FormView01->DBGrid1, FormView01->RadioGroup1, FormView01->ComboBoxSex,
                                       FormView01->ComboBoxKind, FormView01->ComBoxSection})
        QCOMPARE(w->palette().color(QPalette::Base), QColor(255, 240, 200));
    QCOMPARE(FormView01->DBGrid1->horizontalHeader()->palette().color(QPalette::Button), QColor(255, 240, 200));

    // Colours last until the program ends.
    FormView01->Close();
    TRIGGER(MainWindow(), "NmastaView");
    // The dark green text colour chosen earlier is back after the view was closed and reopened.
    QCOMPARE(FormView01->DBGrid1->palette().color(QPalette::Text), QColor(Qt::darkGreen));
}

// The master file gone, or replaced by an empty file of other columns, after
// the connection: opening the list view ends in the protection recovery (an
// empty master of another shape is no master without employees), the next
// connection step names the file, and put back it serves again.
void TestView01::masterFileLostAfterTheConnection_data()
{
    QTest::addColumn<bool>("otherColumns");
    // One row removes the file; the other puts an empty table of different columns in its place.
    QTest::newRow("gone") << false;
    QTest::newRow("other columns") << true;
}

void TestView01::masterFileLostAfterTheConnection()
{
    QFETCH(bool, otherColumns);
    // The view is not opened, so the master file is only touched after it has been moved away.
    ListView p(false);
    const QString file = p.app.FilePath(QStringLiteral("kovsystemdb01.db"));
    // Renamed rather than deleted so the original can be put back later in the test.
    QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
    if (otherColumns)
        ExecSqlChecked(file, QStringLiteral("CREATE TABLE kovsystemdb01 (管理ID TEXT, 苗字 TEXT);"));
    TRIGGER(MainWindow(), "NmastaView");
    // The protection message is the only one shown, the view stays closed and the program marks
    // itself disconnected with the table inactive.
    QCOMPARE(p.app.ShownTexts(), QStringList{DatabaseProtectionMessage()});
    QVERIFY(!FormView01->isVisible());
    QVERIFY(MainWindow()->isVisible());
    QCOMPARE(int(MainState->DbConnected), 0);
    QVERIFY(!DataModule1->kovsystemdb01->Active());

    p.app.ClearShown();
    // With the file still missing or wrong, the next Connect reports exactly this error.
    p.app.Connect();
    QCOMPARE(p.app.ShownTexts(),
             QStringList{QStringLiteral("【E-KOF01DB】\r\n\r\nアプリケーション実行時エラー，開発元にご連絡ください．．．")});
    // Removes the empty other-columns file in that row; QFile::rename fails when the target
    // exists, so the original could not be put back otherwise.
    QFile::remove(file);
    QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
    p.app.ClearShown();
    // After reconnecting the view opens normally with all four employees and no message.
    p.app.Connect();
    TRIGGER(MainWindow(), "NmastaView");
    QVERIFY(FormView01->isVisible());
    QCOMPARE(p.Shown(), kAll);
    QVERIFY(p.app.ShownTexts().isEmpty());
}

TEST_MAIN(TestView01)
#include "tst_view01.moc"
