// The window toolkit: the field binding every data-aware control follows the
// table through, numbered control families, the selection-only combo, the
// exit check of a field and the builder of placed controls.
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "TestMain.h"
#include "Driving.h"
#include "TestHelpers.h"
#include "platform/ui/Builder.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Family.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WidgetStyle.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SelectCombo.h"
#include "platform/ui/Typing.h"

using db::FieldType;
using ui::TFieldBinding;

namespace {

// Field names shared by the table definition, the bindings and the tests' checks. The SQL in
// undoAfterAPaste spells the same table and field names out literally, so renaming any of these
// needs that statement changed as well.
const QString kId = QStringLiteral("管理ID");
const QString kName = QStringLiteral("苗字");
const QString kMonth = QStringLiteral("誕生日月");

// Builds a table definition named name, stored in name + ".db", with the same three fields
// whatever the name. Because 'staff' and 'other' share their fields, either table can sit behind
// one data source and the same controls and columns fit both.
db::TableDef staffDef(const QString &name = QStringLiteral("staff"))
{
    return {name,
            name + QStringLiteral(".db"),
            {{kId, FieldType::Text}, {kName, FieldType::Text}, {kMonth, FieldType::Integer}},
            kId,
            true};
}

// A start folder with a small staff table behind a data source, and a window
// of our own for the controls under test.
struct ToolkitWindow {
    // Builds a test folder holding both table files, fills 'staff' with one row per name, and
    // leaves the table on its first row behind an enabled source. The window is created hidden, so
    // controls built on it start out of sight until Show is called.
    explicit ToolkitWindow(const QStringList &names = {QStringLiteral("青木"), QStringLiteral("井上"), QStringLiteral("上田")})
    {
        // The database resolves table file names in the folder, so every table opened below and
        // the SQL in undoAfterAPaste reach the same files.
        database.SetDirectory(folder.StartDir());
        // Both files are created here, but only 'staff' gets rows. 'other' stays empty for tests
        // that put a second table behind a source.
        for (const QString &t : {QStringLiteral("staff"), QStringLiteral("other")})
            db::TDatabase::CreateTableFile(folder.FilePath(t + QStringLiteral(".db")), staffDef(t));
        table = std::make_unique<db::TTable>(&database, staffDef());
        table->Open();
        for (int i = 0; i < names.size(); ++i) {
            table->Append();
            // IDs are 'A' plus the 1-based row number padded to six digits: the first row gets
            // A000001 and the third A000003. undoAfterAPaste's SQL update and the fourth row
            // appended in hiddenControlsFollowWhenShown rely on this scheme.
            table->FieldByName(kId).SetAsString(QStringLiteral("A%1").arg(i + 1, 6, 10, QLatin1Char('0')));
            table->FieldByName(kName).SetAsString(names[i]);
            table->Post();
        }
        // Committing after the loop puts the rows in the file, so a Close and Open, or a second
        // TTable on the same file, sees them.
        table->CommitUpdates();
        // Each test starts on the first name. With the default names, label and field checks
        // expect the first one until a test moves the table.
        table->First();
        source.SetDataSet(table.get());
        source.SetEnabled(true);
        // The window is not shown here. Tests that need focus, key events or an active window call
        // Show, and tests about hidden controls rely on it staying hidden.
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("Window"));
        window->resize(600, 400);
    }
    // Shows the window and waits until it is the active window, which focus, key clicks and the
    // exit checks need.
    void Show()
    {
        window->show();
        QVERIFY(ActivateWindow(window.get()));
    }
    // Reads the current row's field as text through the table. It therefore shows a value a
    // binding wrote into the edit buffer as well as a posted one, which
    // bindingWritesItsFieldWithoutEcho relies on.
    QString Field(const QString &name) const { return table->FieldByName(name).AsString(); }

    // Declaration order matters here. Members are destroyed in reverse, so the window and its
    // bound controls go first, then the source, the table, the database and last the folder
    // holding the files.
    TestFolder folder;
    db::TDatabase database;
    std::unique_ptr<db::TTable> table;
    db::TDataSource source;
    std::unique_ptr<QWidget> window;
};

// Returns the texts the Dialogs singleton recorded as shown. Several tests call ClearShown first,
// so that only what the step under check showed is compared.
QStringList shown() { return ui::Dialogs::Instance().ShownTexts(); }

// The grid's editor on the first row's name, opened with F2 as a user opens it.
QLineEdit *openNameEditor(ui::TDBGrid *grid)
{
    // Column 1 is the name field because the fields are defined as ID, name, month. A click on the
    // first row followed by F2 opens the editor the way a user would.
    ClickGridCell(grid, 0, 1);
    KeyOnGrid(grid, Qt::Key_F2);
    // The result is null if the grid's in-place editor is missing or is not a QLineEdit. Callers
    // QVERIFY it before use.
    return qobject_cast<QLineEdit *>(grid->InplaceEditor());
}

// Sends the press and the release straight to the widget with any text and modifiers. A data row
// can then give its own text for a key, as the selection-combo rows do for paste and Return.
void sendKey(QWidget *w, int key, const QString &text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// A window whose own show handler looks at its controls.
class ShowProbe : public QWidget {
public:
    // Called from the show handler when set. Tests use it to capture what the child controls hold
    // at the moment the window itself is shown.
    std::function<void()> shown;

protected:
    // The base handler runs first, and the callback afterwards sees the controls as they stand
    // when the window's own show handling takes place.
    void showEvent(QShowEvent *e) override
    {
        QWidget::showEvent(e);
        if (shown)
            shown();
    }
};

}  // namespace

// Each private slot is one QtTest case. A slot with a _data twin runs once per row that the twin
// adds.
class TestToolkit : public QObject {
    Q_OBJECT
private slots:
    // -----------------------------------------------------------------------
    // The field binding

    void boundLabelFollowsTheTable()
    {
        ToolkitWindow rig;
        // The label is parented to the window, so the window's destruction deletes it. It is bound
        // before the window is shown, and the first check after show expects the first row's name.
        auto *label = new ui::TDBText(rig.window.get(), QStringLiteral("DBText1"), &rig.source, kName);
        rig.window->show();
        QCOMPARE(label->text(), QStringLiteral("青木"));
        // Moving the table is enough for the label to change; no call on the label is made.
        rig.table->Next();
        QCOMPARE(label->text(), QStringLiteral("井上"));
        // A field set in the edit buffer shows at once; a cancel shows the row again.
        rig.table->Edit();
        rig.table->FieldByName(kName).SetAsString(QStringLiteral("<b>池田</b>"));
        QCOMPARE(label->text(), QStringLiteral("<b>池田</b>"));
        // The markup stays literal because the label's text format is plain, so a field value can
        // never be rendered as rich text.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Cancel drops the edit buffer, and the label goes back to the stored value of the same
        // row, the second name.
        rig.table->Cancel();
        QCOMPARE(label->text(), QStringLiteral("井上"));
        // Nothing shows while the source is off or the table closed.
        rig.source.SetEnabled(false);
        QCOMPARE(label->text(), QString());
        rig.source.SetEnabled(true);
        QCOMPARE(label->text(), QStringLiteral("井上"));
        // Closing the table empties the label. Reopening puts the table back on its first row, so
        // the label shows the first name, not the second one it showed before.
        rig.table->Close();
        QCOMPARE(label->text(), QString());
        rig.table->Open();
        QCOMPARE(label->text(), QStringLiteral("青木"));

        // Another table behind the data source: the label follows it, and the
        // old one no longer reaches it.
        db::TTable other(&rig.database, staffDef(QStringLiteral("other")));
        // This table gets a posted row but no commit. The label only needs the row in the table's
        // buffer.
        other.Open();
        other.Append();
        other.FieldByName(kId).SetAsString(QStringLiteral("B000001"));
        other.FieldByName(kName).SetAsString(QStringLiteral("遠藤"));
        other.Post();
        // Swapping the data set behind the same source rebinds every control on it. The label
        // shows the other table's only row straight away.
        rig.source.SetDataSet(&other);
        QCOMPARE(label->text(), QStringLiteral("遠藤"));
        // A move on the old table leaves the label alone, which proves the label stopped listening
        // to that table when the source changed.
        rig.table->Last();
        QCOMPARE(label->text(), QStringLiteral("遠藤"));
        // An unknown field shows nothing.
        label->SetDataField(QStringLiteral("無い項目"));
        QCOMPARE(label->text(), QString());
    }

    void heldBindingShowsTheRowOnceAfterAWalk()
    {
        ToolkitWindow rig;
        auto *label = new ui::TDBText(rig.window.get(), QStringLiteral("DBText1"), &rig.source, kName);
        QList<unsigned> follows;
        // The callback receives a set of change flags; tests compare it to TFieldBinding::Scroll
        // and test it for Reread. Collecting the values records both how often and why the binding
        // followed.
        auto *binding = new TFieldBinding(rig.window.get(), [&](unsigned c) { follows << c; });
        binding->SetDataSource(&rig.source);
        rig.window->show();
        // Binding and showing may already report changes, so the list is emptied to count only
        // what follows the walk below.
        follows.clear();

        // The label is held through its own binding, so the same Hold and Release calls work for a
        // bare binding and for a control.
        for (TFieldBinding *b : {binding, label->Binding()})
            b->Hold();
        binding->Hold();  // holds nest
        // The walk runs First, then Next until Eof. That is several moves while held, and none of
        // them reaches the callback or the label.
        for (rig.table->First(); !rig.table->Eof(); rig.table->Next()) {
        }
        QVERIFY(follows.isEmpty());
        QCOMPARE(label->text(), QStringLiteral("青木"));
        // The first Release only undoes the nested Hold, so the binding stays held and still
        // reports nothing.
        binding->Release();
        QVERIFY(follows.isEmpty());
        for (TFieldBinding *b : {binding, label->Binding()})
            b->Release();
        // All the moves during the hold fold into a single Scroll on the last release. The label
        // then shows the row the walk ended on, the third name.
        QCOMPARE(follows, QList<unsigned>{TFieldBinding::Scroll});
        QCOMPARE(label->text(), QStringLiteral("上田"));
        // A release without changes in between shows nothing anew.
        binding->Hold();
        binding->Release();
        QCOMPARE(follows.size(), 1);
    }

    void bindingWritesItsFieldWithoutEcho()
    {
        ToolkitWindow rig;
        rig.window->show();
        int follows = 0;
        // The third argument names the field the binding reads and writes, here the integer month
        // field.
        auto *binding = new TFieldBinding(
            rig.window.get(), [&](unsigned) { ++follows; }, kMonth);
        binding->SetDataSource(&rig.source);
        // The count is reset after SetDataSource, so that only what Write and the later change
        // cause is counted.
        follows = 0;
        // Write puts the table into edit mode and sets the field. The binding does not call back
        // for its own write, so follows stays 0.
        binding->Write(QStringLiteral("7"));
        QCOMPARE(follows, 0);
        QVERIFY(binding->Editing());
        QCOMPARE(rig.Field(kMonth), QStringLiteral("7"));
        QCOMPARE(binding->Text(), QStringLiteral("7"));
        // Another writer's change is followed.
        rig.table->FieldByName(kMonth).SetAsInteger(8);
        QCOMPARE(follows, 1);
        // A value the field refuses, and a binding without a field, throw.
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, binding->Write(QStringLiteral("七")));
        binding->SetDataField(QStringLiteral("無い項目"));
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, binding->Write(QStringLiteral("1")));
    }

    // Controls out of sight gather what changed and show it once as they come
    // into sight, before the window's own show handler runs.
    void hiddenControlsFollowWhenShown()
    {
        ToolkitWindow rig;
        // This window is separate from rig.window. Its show handler records the label's text and
        // the grid's row count at the moment it is shown.
        ShowProbe window;
        // A plain container inside the window. Hiding it later shows that a hidden parent holds
        // its controls back even while the window is visible.
        auto *panel = new QWidget(&window);
        auto *label = new ui::TDBText(panel, QStringLiteral("DBText1"), &rig.source, kName);
        auto *grid = new ui::TDBGrid(&window, QStringLiteral("DBGrid1"), &rig.source);
        QList<unsigned> follows;
        auto *binding = new TFieldBinding(&window, [&](unsigned c) { follows << c; });
        binding->SetDataSource(&rig.source);
        QString labelAtShow;
        int gridRowsAtShow = -1;
        window.shown = [&] {
            labelAtShow = label->text();
            gridRowsAtShow = grid->model()->rowCount();
        };
        // The table moves and grows while everything is hidden: Next, then a fourth row with ID
        // A000004 appended and posted, which leaves that new row current.
        rig.table->Next();
        rig.table->Append();
        rig.table->FieldByName(kId).SetAsString(QStringLiteral("A000004"));
        rig.table->FieldByName(kName).SetAsString(QStringLiteral("江藤"));
        rig.table->Post();
        // Nothing has been delivered yet: the binding has not called back, the label is still
        // empty and the grid has read no rows.
        QVERIFY(follows.isEmpty());
        QCOMPARE(label->text(), QString());
        QCOMPARE(grid->model()->rowCount(), 0);

        // Showing delivers one gathered change with the Reread flag. By the time the window's own
        // handler runs, the label shows the appended name and the grid holds all four rows.
        window.show();
        QCOMPARE(follows.size(), 1);
        QVERIFY(follows[0] & TFieldBinding::Reread);
        QCOMPARE(labelAtShow, QStringLiteral("江藤"));
        QCOMPARE(gridRowsAtShow, 4);
        // The grid's current row follows the table's RecNo, so the gathered change also carried
        // the position.
        QCOMPARE(grid->currentIndex().row(), rig.table->RecNo());

        // A panel hidden inside a shown window holds its controls back too.
        panel->hide();
        rig.table->First();
        QCOMPARE(label->text(), QStringLiteral("江藤"));
        QCOMPARE(follows.size(), 2);
        panel->show();
        QCOMPARE(label->text(), QStringLiteral("青木"));
    }

    // A table that fails as a hidden grid comes into sight does not break the
    // showing: the grid keeps its rows and follows in full when next told.
    void hiddenGridWhoseTableFailsOnShow()
    {
        ToolkitWindow rig;
        // The second table is opened before its file is removed, so the grid is bound to a table
        // that can no longer read rows.
        db::TTable other(&rig.database, staffDef(QStringLiteral("other")));
        other.Open();
        db::TDataSource source;
        source.SetDataSet(&other);
        source.SetEnabled(true);
        auto *grid = new ui::TDBGrid(rig.window.get(), QStringLiteral("DBGrid1"), &source);
        // The file goes after the table opened and before anything read its rows.
        QVERIFY(QFile::remove(rig.folder.FilePath(QStringLiteral("other.db"))));
        // Showing must not throw even though the table fails. The window ends up visible and the
        // grid stays at zero rows, while the table itself throws on RecordCount.
        rig.window->show();
        QVERIFY(rig.window->isVisible());
        QCOMPARE(grid->model()->rowCount(), 0);
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, other.RecordCount());
        // The file is recreated and a separate writer puts two rows in it and commits. The writer
        // is scoped so it is gone before the grid reads.
        db::TDatabase::CreateTableFile(rig.folder.FilePath(QStringLiteral("other.db")), staffDef(QStringLiteral("other")));
        {
            db::TTable writer(&rig.database, staffDef(QStringLiteral("other")));
            writer.Open();
            for (const QString &id : {QStringLiteral("B000001"), QStringLiteral("B000002")}) {
                writer.Append();
                writer.FieldByName(kId).SetAsString(id);
                writer.Post();
            }
            writer.CommitUpdates();
        }
        // The next change the grid is told of, a mere move, brings what the
        // failed showing left gathered: the rows.
        other.Last();
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->columnCount(), 3);
        QCOMPARE(grid->currentIndex().row(), 1);
    }

    // A grid bound out of sight has its columns at once (the fields alone, no
    // row read), so that widths its window sets before the first show stay
    // when the rows come.
    void hiddenGridKeepsColumnWidthsSetBeforeItsFirstShow()
    {
        ToolkitWindow rig;
        // Bound while hidden, the grid already has its three columns from the field definitions
        // but no rows. Widths can therefore be set on those columns before the first show.
        auto *grid = new ui::TDBGrid(rig.window.get(), QStringLiteral("DBGrid1"), &rig.source);
        QCOMPARE(grid->model()->columnCount(), 3);
        QCOMPARE(grid->model()->rowCount(), 0);
        // Widths of 70, 160 and 90 pixels are set while hidden. After showing, the grid has its
        // three rows and each column keeps the width set here.
        const QList<int> widths{70, 160, 90};
        for (int c = 0; c < widths.size(); ++c)
            grid->setColumnWidth(c, widths[c]);
        rig.window->show();
        QCOMPARE(grid->model()->rowCount(), 3);
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(grid->columnWidth(c), widths[c]);

        // Unbound while hidden, it has no columns; bound again, the table's
        // columns come back before it is shown.
        rig.window->hide();
        // Unbinding while hidden empties the columns. Rebinding brings the three columns back at
        // once, still without rows until the window is shown.
        grid->SetDataSource(nullptr);
        QCOMPARE(grid->model()->columnCount(), 0);
        grid->SetDataSource(&rig.source);
        QCOMPARE(grid->model()->columnCount(), 3);
        rig.window->show();
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(grid->currentIndex().row(), rig.table->RecNo());
    }

    // -----------------------------------------------------------------------
    // Numbered control families

    void familyMembersAreNamedPlacedAndReachedByNumber()
    {
        ToolkitWindow rig;
        // The day rows' grid: ten days to a line.
        auto place = [](int n) {
            const int x = 8 + 96 * ((n - 1) % 10), y = 24 + 48 * ((n - 1) / 10);
            return QRect(x + 72, y, 17, 17);
        };
        // The arguments are the name prefix, the first and last numbers, and a tag.
        // oneHandlerServesTheFamilyWithItsNumber shows that the tag is passed to Connect handlers,
        // so families with the same numbers stay apart.
        ui::TFamily<QCheckBox> ticks(QStringLiteral("CkBox"), 1, 31, 2);
        ticks.Build(rig.window.get(), place);
        ui::TFamily<ui::TPanel> panels(QStringLiteral("Pl"), 1, 31, 2);
        // With an empty placement, only the factory runs. It gets the parent, the generated name
        // and the number, here used as each panel's caption.
        panels.Build(rig.window.get(), {}, [](QWidget *parent, const QString &name, int n) {
            return new ui::TPanel(parent, name, QString::number(n));
        });

        // The numbers run from 1 to 31 inclusive, so there are 31 members.
        QCOMPARE(ticks.Size(), 31);
        for (int n : {1, 17, 31}) {
            // Each member is a child of the window named prefix plus number. at() and the call
            // operator return the same member, and NumberOf maps it back to n.
            QCOMPARE(rig.window->findChild<QCheckBox *>(QStringLiteral("CkBox%1").arg(n)), ticks.at(n));
            QCOMPARE(ticks(n)->geometry(), place(n));
            QCOMPARE(ticks.NumberOf(ticks.at(n)), n);
            QCOMPARE(panels.at(n)->Caption(), QString::number(n));
        }
        // A widget from another family gives -1 rather than a number.
        QCOMPARE(ticks.NumberOf(panels.at(3)), -1);
        // Numbers outside 1..31 throw std::out_of_range from at(), so a wrong number fails loudly
        // instead of reaching a null member.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ticks.at(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ticks.at(32));
        // Tab order follows the numbers.
        QCOMPARE(ticks.at(4)->nextInFocusChain(), ticks.at(5));
    }

    void oneHandlerServesTheFamilyWithItsNumber()
    {
        ToolkitWindow rig;
        // Two checkbox families share the numbers 1..31 but differ in prefix and tag (1 and 2). A
        // third family of selection combos uses tag 1 with its own prefix.
        ui::TFamily<QCheckBox> month1(QStringLiteral("CheckBox"), 1, 31, 1);
        ui::TFamily<QCheckBox> month2(QStringLiteral("CkBox"), 1, 31, 2);
        ui::TFamily<ui::TSelectCombo> combos(QStringLiteral("ComboBox"), 1, 31, 1);
        // Rows of ten, 40 by 30 pixels apart. For n=24: x = 8 + 40*3 = 128 and y = 8 + 30*2 = 68.
        // The combos are moved down 300 pixels to y = 368 and widened by 20 to 40 pixels.
        auto grid = [](int n) {
            return QRect(8 + 40 * ((n - 1) % 10), 8 + 30 * ((n - 1) / 10), 20, 20);
        };
        month1.Build(rig.window.get(), grid);
        month2.Build(rig.window.get(), [&](int n) { return grid(n).translated(0, 150); });
        combos.Build(
            rig.window.get(), [&](int n) { return grid(n).translated(0, 300).adjusted(0, 0, 20, 0); },
            [](QWidget *parent, const QString &name, int) {
                return new ui::TSelectCombo(parent, name, {QStringLiteral("休み"), QStringLiteral("9:00 - 17:00")});
            });
        QList<QPair<int, int>> ticked;
        // One handler serves all 31 members. It receives the family's tag and the member's number,
        // and the toggled state is not passed on.
        month1.Connect(&QCheckBox::toggled, this, [&](int tag, int n) { ticked << qMakePair(tag, n); });
        month2.Connect(&QCheckBox::toggled, this, [&](int tag, int n) { ticked << qMakePair(tag, n); });
        QList<int> picked;
        // The combo family's handler takes only the member's number, as its single int parameter
        // shows.
        combos.Connect(&ui::TSelectCombo::picked, this, [&](int n) { picked << n; });
        rig.Show();

        // Clicks find members by object name. The expected record is (2, 17) for CkBox17, then (1,
        // 3) for CheckBox3.
        CLICK(rig.window.get(), QStringLiteral("CkBox17"));
        CLICK(rig.window.get(), QStringLiteral("CheckBox3"));
        // Code that ticks a box runs its handler as a click does.
        month2.at(31)->setChecked(true);
        QCOMPARE(ticked, (QList<QPair<int, int>>{{2, 17}, {1, 3}, {2, 31}}));
        // Picking an item in ComboBox24 reports number 24 alone.
        PICK(rig.window.get(), QStringLiteral("ComboBox24"), QStringLiteral("休み"));
        QCOMPARE(picked, QList<int>{24});
        // Member 17 of the other family was not touched, even though it shares the number with the
        // clicked box.
        QVERIFY(!month1.at(17)->isChecked());
    }

    // -----------------------------------------------------------------------
    // The selection-only combo

    void selectComboRefusesTyping_data()
    {
        // The rows give either a plain key, a key with Control or Shift, or an input method
        // commit. The key column is unused for the input method row.
        QTest::addColumn<QString>("way");  // a key (with its modifiers) or an input method
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "key" << int(Qt::Key_A) << "a";
        QTest::newRow("digit") << "key" << int(Qt::Key_1) << "1";
        QTest::newRow("blank") << "key" << int(Qt::Key_Space) << " ";
        QTest::newRow("backspace") << "key" << int(Qt::Key_Backspace) << "\b";
        // Delete carries no text, yet it must still be refused, so the refusal depends on the key
        // and not only on a non-empty text.
        QTest::newRow("delete") << "key" << int(Qt::Key_Delete) << "";
        QTest::newRow("enter") << "key" << int(Qt::Key_Return) << "\r";
        // Ctrl+V and Shift+Insert are the paste shortcuts. Both must be refused like typing.
        QTest::newRow("paste") << "control" << int(Qt::Key_V) << "\x16";
        QTest::newRow("paste by Shift+Insert") << "shift" << int(Qt::Key_Insert) << "";
        QTest::newRow("input method") << "input method" << 0 << "あ";
    }
    void selectComboRefusesTyping()
    {
        QFETCH(QString, way);
        QFETCH(int, key);
        QFETCH(QString, text);
        ToolkitWindow rig;
        // The combo is bound to the name field, so a keystroke that got through would show up as a
        // changed field or a table in edit mode.
        auto *combo = new ui::TSelectCombo(rig.window.get(), QStringLiteral("ComboBoxSex"),
                                           {QStringLiteral("男♂"), QStringLiteral("女♀")});
        combo->SetDataSource(&rig.source);
        combo->SetDataField(kName);
        // A current item is chosen before the key arrives. The refusal must blank the text but
        // keep this index.
        combo->setCurrentIndex(1);
        rig.Show();
        combo->setFocus();
        // The clipboard holds a text that is not among the items, so a paste that got through
        // would be visible.
        QGuiApplication::clipboard()->setText(QStringLiteral("25:00 - 26:00"));
        QSignalSpy picked(combo, &ui::TSelectCombo::picked);
        QSignalSpy refused(combo, &ui::TSelectCombo::refused);
        if (way == QLatin1String("input method")) {
            CommitText(combo, text);
        } else {
            // The modifier is chosen from the row's way: Control for the paste row, Shift for
            // Shift+Insert, none otherwise.
            sendKey(combo, key, text,
                    way == QLatin1String("control") ? Qt::ControlModifier
                    : way == QLatin1String("shift") ? Qt::ShiftModifier
                                                    : Qt::NoModifier);
        }
        // Exactly one message is shown and refused is emitted once, whatever way the input came
        // in.
        QCOMPARE(shown(), QStringList{QStringLiteral("▼ キー入力禁止！選択入力厳守！")});
        QCOMPARE(refused.size(), 1);
        // The text is blanked, the key goes nowhere: nothing picked, nothing written.
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(picked.size(), 0);
        QCOMPARE(rig.Field(kName), QStringLiteral("青木"));
        QCOMPARE(rig.table->GetState(), db::TTable::State::Browse);
        // The edit inside offers no way around the guard.
        QCOMPARE(combo->lineEdit()->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!combo->lineEdit()->acceptDrops() && !combo->acceptDrops());
    }

    // A combo whose text is a value of its own (a day's band) keeps it.
    void selectComboCanKeepItsTextOnRefusal()
    {
        ToolkitWindow rig;
        auto *combo = new ui::TSelectCombo(rig.window.get(), QStringLiteral("ComboBox1"),
                                           {QStringLiteral("休み"), QStringLiteral("9:00 - 18:00")});
        // With this set, a refusal shows the message but leaves the current item's text in place
        // instead of blanking it.
        combo->SetKeepTextOnRefusal(true);
        combo->setCurrentIndex(1);
        rig.Show();
        combo->setFocus();
        QSignalSpy picked(combo, &ui::TSelectCombo::picked);
        sendKey(combo, Qt::Key_A, QStringLiteral("a"));
        CommitText(combo, QStringLiteral("あ"));
        // The key and the input method commit are refused once each, so the message appears twice,
        // while text, index and picks stay unchanged.
        QCOMPARE(shown(), QStringList(2, QStringLiteral("▼ キー入力禁止！選択入力厳守！")));
        QCOMPARE(combo->currentText(), QStringLiteral("9:00 - 18:00"));
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(picked.size(), 0);
    }

    void selectComboLetsKeysThatTypeNothingPass_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("shift") << int(Qt::Key_Shift);
        QTest::newRow("function key") << int(Qt::Key_F5);
        QTest::newRow("left") << int(Qt::Key_Left);
        QTest::newRow("tab") << int(Qt::Key_Tab);
    }
    void selectComboLetsKeysThatTypeNothingPass()
    {
        QFETCH(int, key);
        ToolkitWindow rig;
        // The fourth argument is a prompt shown while no item is current, which is why the index
        // checked below is -1.
        auto *combo = new ui::TSelectCombo(rig.window.get(), QStringLiteral("CmbBoxIdHead"),
                                           {QStringLiteral("A"), QStringLiteral("KA")}, QStringLiteral("ID先頭"));
        // A second focusable control gives Tab somewhere to go.
        new QLineEdit(rig.window.get());
        rig.Show();
        combo->setFocus();
        QSignalSpy picked(combo, &ui::TSelectCombo::picked);
        QTest::keyClick(combo, Qt::Key(key));
        // Keys that type nothing pass without a message. Left does not pick an item, and the
        // prompt stays even when Tab moves focus away.
        QCOMPARE(shown(), QStringList());
        QCOMPARE(combo->currentText(), QStringLiteral("ID先頭"));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(picked.size(), 0);
    }

    void arrowKeysPickAndWrite()
    {
        ToolkitWindow rig;
        auto *combo = new ui::TSelectCombo(rig.window.get(), QStringLiteral("ComboBoxMonth"),
                                           {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        combo->SetDataSource(&rig.source);
        combo->SetDataField(kMonth);
        rig.Show();
        combo->setFocus();
        QSignalSpy picked(combo, &ui::TSelectCombo::picked);
        // Each Down picks the next item. The second pick reports index 1 and writes its text, "2",
        // to the integer month field.
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(picked.size(), 2);
        QCOMPARE(picked.at(1).at(0).toInt(), 1);
        QCOMPARE(rig.Field(kMonth), QStringLiteral("2"));
        // Up picks index 0 and writes "1". No message appears, since arrow keys are a way of
        // choosing rather than typing.
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(rig.Field(kMonth), QStringLiteral("1"));
        QCOMPARE(shown(), QStringList());
    }

    void pickWritesTheValueThenClearsAndMovesOn()
    {
        ToolkitWindow rig;
        auto *combo = new ui::TSelectCombo(rig.window.get(), QStringLiteral("ComboBoxDay"),
                                           {QStringLiteral("一日"), QStringLiteral("二日")});
        combo->setGeometry(10, 10, 120, 24);
        auto *next = new QLineEdit(rig.window.get());
        next->setGeometry(10, 40, 120, 24);
        combo->SetDataSource(&rig.source);
        combo->SetDataField(kMonth);
        // Values map item indexes to what is written. Picking the second item writes "2" to the
        // month field, not the item's shown text.
        combo->SetValues({QStringLiteral("1"), QStringLiteral("2")});
        // After a successful pick the combo clears its current item, and focus moves on to next.
        combo->SetClearAfterPick(true);
        combo->SetNextFocus(next);
        bool allow = false;
        // The pick check receives an int and returns whether the pick may go ahead. Here it shows
        // its own message whenever allow is false.
        combo->SetPickCheck([&](int) {
            if (!allow)
                ui::ShowMessage(QStringLiteral("☆ 西暦何年生まれでしょうか．．．任意入力項目．"));
            return allow;
        });
        QSignalSpy picked(combo, &ui::TSelectCombo::picked);
        rig.Show();

        // Refused by the window's check: nothing written, no pick.
        PICK(rig.window.get(), QStringLiteral("ComboBoxDay"), QStringLiteral("二日"));
        QCOMPARE(shown(), QStringList{QStringLiteral("☆ 西暦何年生まれでしょうか．．．任意入力項目．")});
        QCOMPARE(picked.size(), 0);
        QCOMPARE(rig.table->GetState(), db::TTable::State::Browse);

        allow = true;
        // Allowed, the pick writes "2", then clears the index to -1 and moves focus to next.
        PICK(rig.window.get(), QStringLiteral("ComboBoxDay"), QStringLiteral("二日"));
        QCOMPARE(picked.size(), 1);
        QCOMPARE(rig.Field(kMonth), QStringLiteral("2"));
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(next->hasFocus());

        // A value the field refuses is reported; the pick does not count.
        combo->SetValues({QStringLiteral("x"), QStringLiteral("y")});
        ui::Dialogs::Instance().ClearShown();
        PICK(rig.window.get(), QStringLiteral("ComboBoxDay"), QStringLiteral("一日"));
        QCOMPARE(shown().size(), 1);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(rig.Field(kMonth), QStringLiteral("2"));
    }

    void promptAndBlankOnExit()
    {
        ToolkitWindow rig;
        // A combo with a prompt and blank-on-exit. The second combo has a prompt but keeps its
        // text when focus leaves it.
        auto *blanked =
            new ui::TSelectCombo(rig.window.get(), QStringLiteral("ComboBoxZip1"),
                                 {QStringLiteral("愛知県"), QStringLiteral("青森県")}, QStringLiteral("都道府県"));
        blanked->SetBlankOnExit(true);
        auto *kept = new ui::TSelectCombo(rig.window.get(), QStringLiteral("ComboBoxZip3"), {QStringLiteral("栄")},
                                          QStringLiteral("所在地"));
        QCOMPARE(blanked->currentText(), QStringLiteral("都道府県"));
        rig.Show();
        PICK(rig.window.get(), QStringLiteral("ComboBoxZip1"), QStringLiteral("青森県"));
        QCOMPARE(blanked->currentText(), QStringLiteral("青森県"));
        // Leaving by Tab blanks the shown text but keeps index 1, so code reading the selection
        // later still finds the pick.
        kept->setFocus(Qt::TabFocusReason);
        // The text is blanked, the pick stays selected for whoever reads it later.
        QCOMPARE(blanked->currentText(), QString());
        QCOMPARE(blanked->currentIndex(), 1);
        blanked->setFocus(Qt::TabFocusReason);
        // Focus leaving the second combo leaves its prompt as it was, since it does not blank on
        // exit.
        QCOMPARE(kept->currentText(), QStringLiteral("所在地"));
        // Replacing the items drops the current item and brings the prompt back, while Items
        // returns only the new list.
        blanked->SetItems({QStringLiteral("北海道")});
        QCOMPARE(blanked->currentText(), QStringLiteral("都道府県"));
        QCOMPARE(blanked->Items(), QStringList{QStringLiteral("北海道")});
    }

    // -----------------------------------------------------------------------
    // The exit check of a field

    void exitCheckRunsOnLeavingAndOnDemandOnce()
    {
        ToolkitWindow rig;
        // The builder creates named, placed controls on the window. The speed button it makes
        // takes no focus, which the tool-button step below relies on.
        ui::TBuilder b(rig.window.get());
        QLineEdit *year = b.Edit(QStringLiteral("MaskEditYear"), {10, 10, 80, 24});
        QLineEdit *other = b.Edit(QStringLiteral("Edit2"), {10, 40, 80, 24});
        QToolButton *tool =
            b.SpeedButton(QStringLiteral("SpeedBtnNewRec"), QStringLiteral("New Rec"), {100, 10, 60, 24});
        QStringList checked;
        // This check returns nothing; refusingExitCheckStaysPending registers one that returns
        // bool, so OnExit accepts both forms.
        ui::OnExit(year, [&] { checked << year->text(); });
        bool commandPassed = false;
        // The command runs the focused field's pending exit check and records whether it passed,
        // as a toolbar command would before acting.
        QObject::connect(tool, &QToolButton::clicked, [&] { commandPassed = ui::RunPendingExit(rig.window.get()); });
        rig.Show();

        // Leaving for another field runs the check.
        TYPE_AND_LEAVE(rig.window.get(), QStringLiteral("MaskEditYear"), QStringLiteral("1980"));
        QCOMPARE(checked, QStringList{QStringLiteral("1980")});
        QVERIFY(other->hasFocus());
        // A tool button takes no focus: the command runs the check of the field typed into.
        year->setFocus(Qt::MouseFocusReason);
        // A typed key makes the check pending again. The click on the focus-less button must run
        // it without focus leaving the field.
        QTest::keyClicks(year, QStringLiteral("5"));
        CLICK(rig.window.get(), QStringLiteral("SpeedBtnNewRec"));
        QVERIFY(year->hasFocus());
        QVERIFY(commandPassed);
        QCOMPARE(checked.size(), 2);
        // Checked once: leaving afterwards, or another command, does not check again.
        CLICK(rig.window.get(), QStringLiteral("SpeedBtnNewRec"));
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(checked.size(), 2);
        // A field without a check, or none, passes.
        QVERIFY(ui::RunPendingExit(rig.window.get()));
        QVERIFY(ui::RunPendingExit(nullptr));
        // Another window taking the focus is no leaving.
        year->setFocus(Qt::MouseFocusReason);
        // A focus-out caused by another window becoming active does not count as leaving the
        // field, so no check runs.
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(year, &away);
        QCOMPARE(checked.size(), 2);
    }

    void refusingExitCheckStaysPending()
    {
        ToolkitWindow rig;
        auto *year = new QLineEdit(rig.window.get());
        auto *other = new QLineEdit(rig.window.get());
        int runs = 0;
        // The check passes only at four characters. Otherwise it puts focus back on the field and
        // refuses.
        ui::OnExit(year, [&] {
            ++runs;
            if (year->text().size() == 4)
                return true;
            year->setFocus();
            return false;
        });
        rig.Show();
        year->setFocus();
        // Trace: "198" has three characters, so the command's call fails (runs 1). A Tab away runs
        // it again (runs 2) and focus returns to the field.
        QTest::keyClicks(year, QStringLiteral("198"));
        QVERIFY(!ui::RunPendingExit(rig.window.get()));
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(runs, 2);
        QVERIFY(year->hasFocus());
        // One more digit makes four characters. The next call passes (runs 3), and the call after
        // it finds nothing pending and passes without running.
        QTest::keyClicks(year, QStringLiteral("0"));
        QVERIFY(ui::RunPendingExit(rig.window.get()));
        QVERIFY(ui::RunPendingExit(rig.window.get()));
        QCOMPARE(runs, 3);
    }

    void dataAwareEditCommitsOnDemand()
    {
        ToolkitWindow rig;
        auto *edit =
            ui::TBuilder(rig.window.get()).DBEdit(QStringLiteral("DBEditName1"), kName, {10, 10, 100, 24}, false);
        edit->SetDataSource(&rig.source);
        QSignalSpy exited(edit, &ui::TDBEdit::exited);
        rig.Show();
        edit->setFocus();
        // Typing alone does not reach the field, which still holds the first name. The pending
        // exit run by the command writes the edited text and emits exited once.
        QTest::keyClicks(edit, QStringLiteral("X"));
        QCOMPARE(rig.Field(kName), QStringLiteral("青木"));
        QVERIFY(ui::RunPendingExit(rig.window.get()));
        QCOMPARE(rig.Field(kName), QStringLiteral("青木X"));
        QCOMPARE(exited.size(), 1);
    }

    // -----------------------------------------------------------------------
    // Characters no stored text may hold

    // What an edit of the user put in decides, not the whole text: a
    // character a stored value held already is no reason to refuse an edit,
    // one pasted over a selection is, even where it replaces another. Line
    // breaks at the ends of what it put in (a cell copied from a spreadsheet)
    // are dropped; the cursor after the edit tells where that lies.
    void storableTyping_data()
    {
        // The rows give the text before and after one edit, the cursor after it, and where the
        // edit began, -1 when not known. A null kept means refused.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");  // null: refused
        QTest::addColumn<int>("start");     // where the edit began; -1: not known
        const QString refused;
        QTest::newRow("typing") << QStringLiteral("山田") << QStringLiteral("山田太") << 3 << QStringLiteral("山田太") << -1;
        QTest::newRow("a cell with its line break") << QString() << QStringLiteral("山田\n") << 3 << QStringLiteral("山田") << -1;
        QTest::newRow("a cell with its return and line break")
            << QStringLiteral("") << QStringLiteral("山田\r\n") << 4 << QStringLiteral("山田") << -1;
        QTest::newRow("a line break first") << QString() << QStringLiteral("\n山田") << 3 << QStringLiteral("山田") << -1;
        // Before is two characters. After is "東京\r\n港区\n", seven characters with the cursor at 7,
        // so the edit put in "\r\n港区\n". The breaks at both ends of that are dropped, giving 東京港区.
        QTest::newRow("line breaks at both ends, into a text")
            << QStringLiteral("東京") << QStringLiteral("東京\r\n港区\n") << 7 << QStringLiteral("東京港区") << -1;
        // With the cursor at 2, the edit put in a lone line break after the first character. A
        // break alone sits at the ends of what was put in, so it is dropped and the text stays
        // unchanged.
        QTest::newRow("a line break alone, typed inside") << QStringLiteral("山田") << QStringLiteral("山\n田") << 2
                                                        << QStringLiteral("山田") << -1;
        // From an empty text the whole paste is "山\n田". Its break sits between two characters, so
        // the edit is refused.
        QTest::newRow("a line break inside a paste") << QString() << QStringLiteral("山\n田") << 3 << refused << -1;
        QTest::newRow("two cells side by side") << QString() << QStringLiteral("山田\t太郎") << 5 << refused << -1;
        QTest::newRow("a tab at the end") << QString() << QStringLiteral("山田\t") << 3 << refused << -1;
        // The cursor at 3 shows the edit replaced the middle two characters with "中\n". The break
        // at the end of that is dropped, leaving 山中郎.
        QTest::newRow("a cell over a selection")
            << QStringLiteral("山田太郎") << QStringLiteral("山中\n郎") << 3 << QStringLiteral("山中郎") << -1;
        // The cursor at 4 places the insertion before the text already there. "山田\r\n" loses its
        // trailing break, giving 山田山.
        QTest::newRow("a cell before the same text")
            << QStringLiteral("山") << QStringLiteral("山田\r\n山") << 4 << QStringLiteral("山田山") << -1;
        // The same position, but the break is inside what was put in, so the edit is refused.
        QTest::newRow("a line break inside a paste before the same text")
            << QStringLiteral("山") << QStringLiteral("山\n田山") << 3 << refused << -1;
        QTest::newRow("override at the start") << QStringLiteral("名前") << QStringLiteral("\u202E名前") << 1 << refused << -1;
        QTest::newRow("isolate in a paste") << QString() << QStringLiteral("a\u2066b\u2069") << 4 << refused << -1;
        QTest::newRow("C1 next line") << QStringLiteral("港区") << QStringLiteral("港区\u0085") << 3 << refused << -1;
        // The old text held a break and the new one holds one too, but the one in the new text was
        // brought by this edit over the selection, so it is refused.
        QTest::newRow("a selection holding one replaced by one")
            << QStringLiteral("東京都\n港区") << QStringLiteral("大阪\n北区") << 5 << refused << -1;
        // The new character matches one already held. It is still brought by the edit and is
        // refused.
        QTest::newRow("the same character beside one held")
            << QStringLiteral("x\u2028") << QStringLiteral("x\u2028\u2028") << 3 << refused << -1;
        // A character already held is no reason to refuse: typing beside it keeps the whole text
        // as it stands.
        QTest::newRow("typing beside one held")
            << QStringLiteral("山\u2028田") << QStringLiteral("山\u2028田様") << 4 << QStringLiteral("山\u2028田様") << -1;
        // The cursor at 4 shows "b\n" was put in after the held break. Its trailing break is
        // dropped and the held one stays, giving "a\nb".
        QTest::newRow("a cell beside a line break held")
            << QStringLiteral("a\n") << QStringLiteral("a\nb\n") << 4 << QStringLiteral("a\nb") << -1;
        QTest::newRow("one held deleted") << QStringLiteral("山\u2028田") << QStringLiteral("山田") << 1
                                          << QStringLiteral("山田") << -1;
        QTest::newRow("a selection beside one held replaced")
            << QStringLiteral("A\u2028B") << QStringLiteral("A\u2028C") << 3 << QStringLiteral("A\u2028C") << -1;
        QTest::newRow("a paste of plain text over everything")
            << QStringLiteral("東京都\n港区") << QStringLiteral("東京都港区") << 5 << QStringLiteral("東京都港区") << -1;
        QTest::newRow("the cursor not known") << QStringLiteral("山田") << QStringLiteral("山田\n") << -1
                                              << QStringLiteral("山田") << -1;
        // Where the edit began tells what it put in when the paste over a
        // selection begins with the text it replaced.
        QTest::newRow("over a selection, begun with what it replaced")
            << QStringLiteral("山田") << QStringLiteral("山田\n太郎") << 5 << refused << 0;
        QTest::newRow("two rows over a selection")
            << QStringLiteral("佐藤") << QStringLiteral("佐藤\r\n鈴木\r\n") << 8 << refused << 0;
        // Start 0 and the cursor at 3: the edit put in "山田\n" over its own text. The trailing
        // break is dropped and the text stays unchanged.
        QTest::newRow("a cell over a selection of its text")
            << QStringLiteral("山田") << QStringLiteral("山田\n") << 3 << QStringLiteral("山田") << 0;
        // Start 2: "\n太郎" was put in at the end. Its leading break is dropped, giving 山田太郎.
        QTest::newRow("a line break first, at the end")
            << QStringLiteral("山田") << QStringLiteral("山田\n太郎") << 5 << QStringLiteral("山田太郎") << 2;
        // A Backspace leaves the cursor before the given start. Nothing was put in, so the
        // deletion of the held break is kept.
        QTest::newRow("Backspace, the cursor before where it began")
            << QStringLiteral("山\n田") << QStringLiteral("山田") << 1 << QStringLiteral("山田") << 2;
        // Start 2 with the cursor at 2 would mean nothing was put in, which the texts contradict.
        // The expected result is what the texts and cursor alone give: the break before the cursor
        // dropped, leaving 佐田.
        QTest::newRow("a place that does not fit the texts")
            << QStringLiteral("山田") << QStringLiteral("佐\n田") << 2 << QStringLiteral("佐田") << 2;
    }

    void storableTyping()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, start);
        // An empty optional refuses the edit; a value is the text to keep, which may differ from
        // after once breaks are dropped.
        const std::optional<QString> storable = ui::StorableTyping(before, after, cursor, start);
        QCOMPARE(storable.has_value(), !kept.isNull());
        if (storable)
            QCOMPARE(*storable, kept);
    }

    // A paste into a control whose text is stored: line breaks round it are
    // dropped and the rest goes in, within the control's limit; one that
    // still brings a character no stored text may hold is taken back whole,
    // over a selection too, and the refusal shown once the paste is over,
    // naming the field.
    void pasteIntoStoredControls_data()
    {
        QTest::addColumn<QString>("control");
        // When length is 0 the cursor is put at from; otherwise from and length select the text
        // the paste replaces.
        QTest::addColumn<int>("from");    // the selection pasted over: from, length
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");     // the control's text after the paste
        QTest::addColumn<int>("cursor");       // and its cursor
        QTest::addColumn<QString>("refusal");  // what is shown
        QTest::addColumn<bool>("inputMethod");  // committed by an input method, not pasted
        // The expected refusal quotes the text the edit would have made, with each refused
        // character written as <U+XXXX>, and names the name field.
        const auto refusal = [](const QString &text) {
            return QStringLiteral("'%1' には使用できない文字が含まれています（項目：苗字）").arg(text);
        };
        // Every row runs against all three kinds of stored control, so they must agree on text,
        // cursor and message.
        for (const char *control : {"data-aware edit", "grid editor", "stored plain edit"}) {
            QTest::addRow("%s, a cell with its line break", control)
                << control << 0 << 2 << QStringLiteral("山田\n") << QStringLiteral("山田") << 2 << QString() << false;
            QTest::addRow("%s, a cell with its return and line break", control)
                << control << 0 << 2 << QStringLiteral("山田\r\n") << QStringLiteral("山田") << 2 << QString() << false;
            QTest::addRow("%s, a line break first", control)
                << control << 0 << 2 << QStringLiteral("\n山田") << QStringLiteral("山田") << 2 << QString() << false;
            // The second character is selected and replaced by "村\r\n". The trailing break is
            // dropped, giving 青村 with the cursor at 2.
            QTest::addRow("%s, a cell over a selection", control)
                << control << 1 << 1 << QStringLiteral("村\r\n") << QStringLiteral("青村") << 2 << QString() << false;
            // A break inside the paste takes it back whole: the text stays 青木 and the cursor
            // returns to 2, the end of the selection.
            QTest::addRow("%s, a line break inside", control)
                << control << 0 << 2 << QStringLiteral("山\n田") << QStringLiteral("青木") << 2
                << refusal(QStringLiteral("山<U+000A>田")) << false;
            QTest::addRow("%s, two cells side by side", control)
                << control << 0 << 2 << QStringLiteral("山田\t太郎") << QStringLiteral("青木") << 2
                << refusal(QStringLiteral("山田<U+0009>太郎")) << false;
            // The first character is selected and "山\t" pasted over it. The would-be text "山\t木"
            // is refused, and the cursor is back at 1.
            QTest::addRow("%s, a tab over a selection", control)
                << control << 0 << 1 << QStringLiteral("山\t") << QStringLiteral("青木") << 1
                << refusal(QStringLiteral("山<U+0009>木")) << false;
            QTest::addRow("%s, line separator", control)
                << control << 0 << 2 << QStringLiteral("青\u2028木") << QStringLiteral("青木") << 2
                << refusal(QStringLiteral("青<U+2028>木")) << false;
            // The cursor sits at 2 with nothing selected, and the single pasted character would
            // follow the whole text.
            QTest::addRow("%s, right-to-left override", control)
                << control << 2 << 0 << QStringLiteral("\u202E") << QStringLiteral("青木") << 2
                << refusal(QStringLiteral("青木<U+202E>")) << false;
            // Five plain characters replace both; the cursor ends at 5 and nothing is shown.
            QTest::addRow("%s, plain text", control)
                << control << 0 << 2 << QStringLiteral("市区町村X") << QStringLiteral("市区町村X") << 5 << QString() << false;
            // A paste over a selection that begins with the selected text:
            // where the edit began tells the line break is inside it.
            QTest::addRow("%s, over a selection, beginning with it", control)
                << control << 0 << 2 << QStringLiteral("青木\n太郎") << QStringLiteral("青木") << 2
                << refusal(QStringLiteral("青木<U+000A>太郎")) << false;
            QTest::addRow("%s, two rows over a selection", control)
                << control << 0 << 2 << QStringLiteral("青木\r\n鈴木\r\n") << QStringLiteral("青木") << 2
                << refusal(QStringLiteral("青木<U+000D><U+000A>鈴木<U+000D><U+000A>")) << false;
            // An input method tells where it stands before the edit does.
            QTest::addRow("%s, an input method's commit", control)
                << control << 1 << 0 << QStringLiteral("山\t") << QStringLiteral("青木") << 1
                << refusal(QStringLiteral("青山<U+0009>木")) << true;
        }
    }

    void pasteIntoStoredControls()
    {
        QFETCH(QString, control);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, refusal);
        QFETCH(bool, inputMethod);
        ToolkitWindow rig;
        ui::TBuilder b(rig.window.get());
        QLineEdit *edit = nullptr;
        ui::TDBGrid *grid = nullptr;
        // The control kind chosen by the row. The grid's editor is opened after the window is
        // shown, while the other two are built here.
        if (control == QLatin1String("data-aware edit")) {
            ui::TDBEdit *e = b.DBEdit(QStringLiteral("DBEditName1"), kName, {10, 10, 200, 24}, false);
            e->SetDataSource(&rig.source);
            edit = e;
        } else if (control == QLatin1String("grid editor")) {
            grid = new ui::TDBGrid(rig.window.get(), QStringLiteral("DBGrid1"), &rig.source);
            grid->setGeometry(10, 10, 500, 200);
            // The grid is made writable so F2 opens an in-place editor on the name cell.
            grid->SetReadOnly(false);
        } else {
            // As a window whose text goes into the field shows the field's refusal.
            edit = b.StoredEdit(QStringLiteral("Edit1"), {10, 10, 200, 24}, [](const QString &typed) {
                ui::ShowDataError(db::UnstorableTextRefusal(typed, kName));
            });
            // The starting text matches the first row's name, so every control starts from the
            // same two characters.
            edit->setText(QStringLiteral("青木"));
        }
        rig.Show();
        if (grid) {
            edit = openNameEditor(grid);
            QVERIFY(edit);
        }
        // Messages from setup are cleared, so only the paste's refusal is compared.
        ui::Dialogs::Instance().ClearShown();
        QGuiApplication::clipboard()->setText(pasted);
        edit->setFocus();
        if (length > 0)
            edit->setSelection(from, length);
        else
            edit->setCursorPosition(from);

        if (inputMethod) {
            // An input method commit goes straight to the edit as a QInputMethodEvent rather than
            // through the clipboard.
            QInputMethodEvent commit;
            commit.setCommitString(pasted);
            QCoreApplication::sendEvent(edit, &commit);
        } else {
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }

        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->cursorPosition(), cursor);
        // Inside the paste handling nothing has been shown yet. The message appears only once
        // events are processed, so no dialog opens while the edit is still handling the paste.
        QVERIFY(shown().isEmpty());  // not from inside the paste
        QCoreApplication::processEvents();
        QCOMPARE(shown(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        // After the message, focus is still in the edit with the same text, and the grid's editor
        // is still open.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
        QCOMPARE(edit->text(), text);
        if (grid)
            QCOMPARE(grid->InplaceEditor(), static_cast<QWidget *>(edit));
        // Return commits. The data-aware edit and the grid write the kept text to the field, and
        // no second message follows.
        if (grid)
            KeyOnGrid(grid, Qt::Key_Return);
        else
            QTest::keyClick(edit, Qt::Key_Return);
        if (control != QLatin1String("stored plain edit"))
            QCOMPARE(rig.Field(kName), text);
        QCOMPARE(shown(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    }

    // A data-aware edit's limit counts what is left once the line breaks
    // round a paste are dropped; a paste past it is taken back without a word.
    void dataAwareEditLimitAfterTheLineBreaks_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        // With the limit at 2, "山田\n" fits once its break is dropped. "山田太\n" is one character
        // past it and is taken back without a word, leaving the old name.
        QTest::newRow("just fits") << QStringLiteral("山田\n") << QStringLiteral("山田");
        QTest::newRow("just fits, return and line break") << QStringLiteral("\r\n山田\r\n") << QStringLiteral("山田");
        QTest::newRow("one past") << QStringLiteral("山田太\n") << QStringLiteral("青木");
    }
    void dataAwareEditLimitAfterTheLineBreaks()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        ToolkitWindow rig;
        ui::TDBEdit *edit =
            ui::TBuilder(rig.window.get()).DBEdit(QStringLiteral("DBEditName1"), kName, {10, 10, 200, 24}, false);
        edit->SetDataSource(&rig.source);
        // The limit is set after building, so it applies to what a paste leaves after its line
        // breaks are dropped.
        edit->SetMaxLength(2);
        rig.Show();
        ui::Dialogs::Instance().ClearShown();
        QGuiApplication::clipboard()->setText(pasted);
        edit->setFocus();
        // Selecting everything makes the paste replace the whole text, so only its own length
        // counts against the limit.
        edit->selectAll();

        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();

        QCOMPARE(edit->text(), text);
        QVERIFY(shown().isEmpty());
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(rig.Field(kName), text);
    }

    // A paste whose line breaks were dropped is one step of the edit's
    // undo, as any paste is; a refused one is undone as one step, and its
    // redo is refused again wherever the cursor stands. An undo or a redo
    // back to a text the edit held is kept as it stands, a value stored
    // before with a tab among them. The steps before either are kept, the
    // edit's other handlers see each user's edit once, as kept, and nothing
    // the user did not type comes in after a redo.
    void undoAfterAPaste_data()
    {
        // Each row names a control, the text the program puts in first, the steps, and after each
        // step the expected text and the text a refusal quotes.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("initial");    // the text the program put in
        QTest::addColumn<QStringList>("steps");  // "paste …", a key or move by name, "undo", "redo", else typed
        QTest::addColumn<QStringList>("texts");  // the edit's text after each step
        QTest::addColumn<QStringList>("boxes");  // the text quoted by the refusal after each step; empty: none
        const QString paste = QStringLiteral("paste ");
        const QString undo = QStringLiteral("undo");
        const QString redo = QStringLiteral("redo");
        const QString none;
        // These three controls follow the storable-text rule; the loop gives each the same rows.
        const char *const ruled[] = {"data-aware edit", "stored plain edit", "grid editor"};
        for (const char *control : ruled) {
            const QString aoki = QStringLiteral("青木");
            // Trace: typing x gives 青木x; the paste adds 山田 with its line break dropped; one undo
            // takes back the whole paste and the next the x.
            QTest::addRow("%s, a paste whose line break was dropped", control)
                << control << aoki << QStringList{QStringLiteral("x"), paste + QStringLiteral("山田\r\n"), undo, undo}
                << QStringList{QStringLiteral("青木x"), QStringLiteral("青木x山田"), QStringLiteral("青木x"), aoki}
                << QStringList{none, none, none, none};
            const QString refused = QStringLiteral("青木x山田<U+0009>");
            // The refused paste leaves 青木x and a message. A redo refuses it again. An undo takes
            // back the x, and a redo types it back without a message. The next redo reaches the
            // refused paste and refuses it again.
            QTest::addRow("%s, a refused paste", control)
                << control << aoki
                << QStringList{QStringLiteral("x"), paste + QStringLiteral("山田\t"), redo, undo, redo, redo}
                << QStringList{QStringLiteral("青木x"), QStringLiteral("青木x"), QStringLiteral("青木x"), aoki,
                               QStringLiteral("青木x"), QStringLiteral("青木x")}
                << QStringList{none, refused, refused, none, none, refused};
            // The break-dropped paste over the whole text gives 山田, and one undo brings the old
            // name back.
            QTest::addRow("%s, over a selection", control)
                << control << aoki << QStringList{QStringLiteral("select all"), paste + QStringLiteral("山田\r\n"), undo}
                << QStringList{aoki, QStringLiteral("山田"), aoki} << QStringList{none, none, none};
            const QString over = QStringLiteral("山田<U+000A>太郎");
            // The second paste over a selection of 山田 begins with that same text. It is refused,
            // and the redo right after is refused with the same quote.
            QTest::addRow("%s, refused over a selection that it begins with", control)
                << control << aoki
                << QStringList{QStringLiteral("select all"), paste + QStringLiteral("山田"), QStringLiteral("select all"),
                               paste + QStringLiteral("山田\n太郎"), redo}
                << QStringList{aoki, QStringLiteral("山田"), QStringLiteral("山田"), QStringLiteral("山田"),
                               QStringLiteral("山田")}
                << QStringList{none, none, none, over, over};

            // Two rows pasted over the whole text and refused; the redo
            // comes after the cursor moved, to where the redo ends or not.
            const QString name = QStringLiteral("佐藤鈴木花子");
            const QString rows = QStringLiteral("佐藤<U+000D><U+000A>鈴木");
            const QStringList refusal{QStringLiteral("select all"), paste + QStringLiteral("佐藤\r\n鈴木")};
            // Each list is a cursor move made between the refusal and the redo. Every row expects
            // the text to stay and the redo to be refused again with the same quote.
            for (const QStringList &moves :
                 {QStringList{QStringLiteral("End")}, QStringList{QStringLiteral("click at the end")},
                  QStringList{QStringLiteral("Left"), QStringLiteral("Shift+Right")}, QStringList{QStringLiteral("Home")},
                  QStringList{QStringLiteral("Left")}, QStringList{QStringLiteral("Shift+Left")},
                  QStringList{QStringLiteral("Home"), QStringLiteral("Right")}}) {
                // Each move adds an expected step with the unchanged name and no message.
                QStringList texts, boxes;
                for (int i = 0; i < moves.size(); ++i)
                    texts << name, boxes << none;
                // Steps are select all, the refused paste, the moves, then redo. The first two
                // steps expect the name, then no message and the refusal; the moves expect
                // nothing; the redo expects the refusal again.
                QTest::addRow("%s, two rows refused, %s, redo", control, qPrintable(moves.join(QLatin1Char(' '))))
                    << control << name << refusal + moves + QStringList{redo}
                    << QStringList{name, name} + texts + QStringList{name} << QStringList{none, rows} + boxes + QStringList{rows};
            }
            const QString shorter = QStringLiteral("佐藤<U+000D><U+000A>鈴");
            // After Left the cursor sits beyond where the shorter paste would end. The redo is
            // refused with the shorter quote.
            QTest::addRow("%s, two rows refused, the redo ending before the cursor", control)
                << control << name
                << QStringList{QStringLiteral("select all"), paste + QStringLiteral("佐藤\r\n鈴"), QStringLiteral("Left"), redo}
                << QStringList{name, name, name, name} << QStringList{none, shorter, none, shorter};
            // Not a redo: what is left of the text and the second row.
            QTest::addRow("%s, two rows refused, then the second pasted after the first", control)
                << control << name
                << refusal + QStringList{QStringLiteral("End"), QStringLiteral("Backspace"), QStringLiteral("Backspace"),
                                         QStringLiteral("Backspace"), QStringLiteral("Backspace"),
                                         paste + QStringLiteral("\r\n鈴木")}
                << QStringList{name, name, name, QStringLiteral("佐藤鈴木花"), QStringLiteral("佐藤鈴木"), QStringLiteral("佐藤鈴"),
                               QStringLiteral("佐藤"), QStringLiteral("佐藤鈴木")}
                << QStringList{none, rows, none, none, none, none, none, none};

            // A value stored before with a tab: undone back to, it is kept.
            const QString tabbed = QStringLiteral("山\t田");
            // A tabbed value written before the rule comes back by undo and is kept as it stands,
            // with no message at any step.
            QTest::addRow("%s, back to a value stored before", control)
                << control << tabbed
                << QStringList{QStringLiteral("select all"), paste + QStringLiteral("新"), undo, redo, undo}
                << QStringList{tabbed, QStringLiteral("新"), tabbed, QStringLiteral("新"), tabbed}
                << QStringList{none, none, none, none, none};
            // Typing x beside the held tab is kept, and the undo of a later paste returns to that
            // typed text rather than to the stored value.
            QTest::addRow("%s, back to a value stored before and typed to", control)
                << control << tabbed
                << QStringList{QStringLiteral("End"), QStringLiteral("x"), QStringLiteral("select all"),
                               paste + QStringLiteral("新"), undo}
                << QStringList{tabbed, tabbed + QStringLiteral("x"), tabbed + QStringLiteral("x"), QStringLiteral("新"),
                               tabbed + QStringLiteral("x")}
                << QStringList{none, none, none, none, none};

            // A redo of a paste taken back without a word, after the whole
            // text was selected: taken back again without a word, the tab
            // the field held being nothing the redo brought.
            const QString pasted = QStringLiteral("山\t田山田木");
            // The lone break pasted between characters is taken back without a word, and after
            // select all the redo brings nothing new. The held tab is never quoted, because no
            // edit brought it.
            QTest::addRow("%s, a line break taken back, select all, redo", control)
                << control << tabbed
                << QStringList{QStringLiteral("End"), paste + QStringLiteral("山田木"), QStringLiteral("Left"),
                               QStringLiteral("Left"), paste + QStringLiteral("\r\n"), QStringLiteral("select all"), redo}
                << QStringList{tabbed, pasted, pasted, pasted, pasted, pasted, pasted}
                << QStringList{none, none, none, none, none, none, none};

            // Nothing nobody typed after a redo.
            const QString sato = QStringLiteral("佐藤");
            // After the refused paste is undone and redone, only the typed x returns, and the next
            // key appends b to 佐藤x.
            QTest::addRow("%s, typing after a refused paste undone and redone", control)
                << control << sato
                << QStringList{QStringLiteral("End"), QStringLiteral("x"), paste + QStringLiteral("山田\t"), undo, redo,
                               QStringLiteral("b")}
                << QStringList{sato, QStringLiteral("佐藤x"), QStringLiteral("佐藤x"), sato, QStringLiteral("佐藤x"),
                               QStringLiteral("佐藤xb")}
                << QStringList{none, none, QStringLiteral("佐藤x山田<U+0009>"), none, none, none};
        }
        // The program's put of the same record's unchanged value keeps the
        // edit's undo and what it remembers: the refused paste is refused
        // again when redone.
        const QString sato = QStringLiteral("佐藤");
        const QString twoRows = QStringLiteral("佐藤<U+000D><U+000A>鈴木");
        // Eight rows: a record put (the EditRec command, or typing 3 into the month field), then a
        // move to End or Home, then redo by key or by the menu. The refused paste must be refused
        // again after each.
        for (const char *put : {"EditRec", "month 3"}) {
            for (const char *move : {"End", "Home"}) {
                for (const char *again : {"redo", "menu redo"}) {
                    QTest::addRow("data-aware edit, two rows refused, %s, %s, %s", put, move, again)
                        << "data-aware edit" << sato
                        << QStringList{QStringLiteral("select all"), paste + QStringLiteral("佐藤\r\n鈴木"),
                                       QString::fromLatin1(put), QString::fromLatin1(move), QString::fromLatin1(again)}
                        << QStringList{sato, sato, sato, sato, sato} << QStringList{none, twoRows, none, none, twoRows};
                }
            }
        }
        const QString fullName = QStringLiteral("佐藤鈴木花子");
        const QString shortName = QStringLiteral("佐藤花子");
        // Return stores the name pasted over the field's; Esc puts back the
        // field's own, the same name pasted over it.
        const struct {
            const char *key;
            QString initial;
            QString pasted;
        } leaves[] = {{"Return", fullName, shortName}, {"Esc", sato, sato}};
        for (const auto &leave : leaves) {
            for (const char *move : {"End", "Home"}) {
                for (const char *again : {"redo", "menu redo"}) {
                    // Eight rows: each leave is followed by End or Home, then a redo by key or by
                    // the menu, which must refuse the two rows again.
                    const QString &kept = leave.pasted;
                    QTest::addRow("data-aware edit, %s pasted over %s, two rows refused, %s, %s, %s",
                                  qPrintable(kept), qPrintable(leave.initial), leave.key, move, again)
                        << "data-aware edit" << leave.initial
                        << QStringList{QStringLiteral("select all"), paste + kept, QStringLiteral("select all"),
                                       paste + QStringLiteral("佐藤\r\n鈴木"), QString::fromLatin1(leave.key),
                                       QString::fromLatin1(move), QString::fromLatin1(again)}
                        << QStringList{leave.initial, kept, kept, kept, kept, kept, kept}
                        << QStringList{none, none, none, twoRows, none, none, twoRows};
                }
            }
        }
        // Esc puts back another text than the one shown: nothing from before
        // is reached any more.
        QTest::addRow("data-aware edit, a name pasted over, two rows refused, Esc")
            << "data-aware edit" << fullName
            << QStringList{QStringLiteral("select all"), paste + shortName, QStringLiteral("select all"),
                           paste + QStringLiteral("佐藤\r\n鈴木"), QStringLiteral("Esc"), QStringLiteral("redo, nothing"),
                           QStringLiteral("menu redo disabled"), QStringLiteral("menu undo disabled")}
            << QStringList{fullName, shortName, shortName, shortName, fullName, fullName, fullName, fullName}
            << QStringList{none, none, none, twoRows, none, none, none, none};
        // Another record shown with the same text: its undo reaches nothing
        // of the record before.
        const QString inoue = QStringLiteral("井上");
        // EditRec stores 井上 on the first row, and Next moves to the second row, which holds the
        // same text. The undo history is dropped, so undo does nothing and the menu's undo is
        // disabled.
        QTest::addRow("data-aware edit, the next record holding the same text")
            << "data-aware edit" << sato
            << QStringList{QStringLiteral("select all"), paste + inoue, QStringLiteral("EditRec"), QStringLiteral("Next"),
                           QStringLiteral("undo, nothing"), QStringLiteral("menu undo disabled")}
            << QStringList{sato, inoue, inoue, inoue, inoue, inoue} << QStringList{none, none, none, none, none, none};
        // The filter keeps the month-1 rows. Typing 2 into the month field makes EditRec post a
        // row that leaves the filter. The next shown row holds 井上 as well, and undo reaches
        // nothing of the row before.
        QTest::addRow("data-aware edit, a post that leaves the filter for a record of the same text")
            << "data-aware edit" << sato
            << QStringList{QStringLiteral("FilterMonth1"), QStringLiteral("select all"), paste + inoue,
                           QStringLiteral("month 2"), QStringLiteral("EditRec"), QStringLiteral("undo, nothing")}
            << QStringList{sato, sato, inoue, inoue, inoue, inoue} << QStringList{none, none, none, none, none, none};
        // The name is emptied and stored, then a new record, also empty, is appended. The matching
        // empty text does not carry the old record's undo across.
        QTest::addRow("data-aware edit, a new record after the field was emptied")
            << "data-aware edit" << sato
            << QStringList{QStringLiteral("select all"), QStringLiteral("Backspace"), QStringLiteral("EditRec"),
                           QStringLiteral("NewRec"), QStringLiteral("undo, nothing")}
            << QStringList{sato, QString(), QString(), QString(), QString()} << QStringList{none, none, none, none, none};
        // Back to a value stored before the rule, after another was stored:
        // kept as it stands, then refused by the field itself.
        const QString tabbedName = QStringLiteral("山\t田");
        // The tabbed value comes back by undo after 新 was stored. Return then has the field itself
        // refuse it, with the quote naming the whole stored value.
        QTest::addRow("data-aware edit, back to a value stored before after another was stored")
            << "data-aware edit" << tabbedName
            << QStringList{QStringLiteral("select all"), paste + QStringLiteral("新"), QStringLiteral("EditRec"), undo,
                           QStringLiteral("Return")}
            << QStringList{tabbedName, QStringLiteral("新"), QStringLiteral("新"), tabbedName, tabbedName}
            << QStringList{none, none, none, none, QStringLiteral("山<U+0009>田")};
        // Typing is one step of the undo, across the table's edit and a
        // put back on leaving.
        QTest::addRow("data-aware edit, typing undone as one step")
            << "data-aware edit" << sato << QStringList{QStringLiteral("End"), QStringLiteral("x"), QStringLiteral("y"), undo}
            << QStringList{sato, QStringLiteral("佐藤x"), QStringLiteral("佐藤xy"), sato} << QStringList{none, none, none, none};
        // Tab away and Shift+Tab back puts the value back on leaving. The typed x is still one
        // undo step afterwards.
        QTest::addRow("data-aware edit, typing undone after the field was left and entered again")
            << "data-aware edit" << sato
            << QStringList{QStringLiteral("End"), QStringLiteral("x"), QStringLiteral("Tab"), QStringLiteral("Shift+Tab"), undo}
            << QStringList{sato, QStringLiteral("佐藤x"), QStringLiteral("佐藤x"), QStringLiteral("佐藤x"), sato}
            << QStringList{none, none, none, none, none};
        // The program's text put again in a stored plain edit: a value it
        // held before is no longer kept as it stands.
        QTest::addRow("stored plain edit, a value stored before no longer held once the program put its text")
            << "stored plain edit" << tabbedName
            << QStringList{QStringLiteral("select all"), paste + QStringLiteral("新"), QStringLiteral("program puts"),
                           QStringLiteral("select all"), paste + tabbedName}
            << QStringList{tabbedName, QStringLiteral("新"), QStringLiteral("新"), QStringLiteral("新"), QStringLiteral("新")}
            << QStringList{none, none, none, none, QStringLiteral("山<U+0009>田")};
        // The program's clear ends the undo with the memory: a value stored
        // before comes back to nobody.
        QTest::addRow("stored plain edit, undo after the program cleared it")
            << "stored plain edit" << tabbedName
            << QStringList{QStringLiteral("program clears"), QStringLiteral("undo, nothing"), QStringLiteral("menu undo disabled")}
            << QStringList{QString(), QString(), QString()} << QStringList{none, none, none};
        // The program's put of an empty text into an edit emptied by hand:
        // nothing typed before it comes back.
        QTest::addRow("stored plain edit, emptied by hand, then by the program")
            << "stored plain edit" << QString()
            << QStringList{QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                           QStringLiteral("select all"), QStringLiteral("Backspace"), QStringLiteral("program empties"),
                           QStringLiteral("undo, nothing"), QStringLiteral("menu undo disabled"),
                           QStringLiteral("menu redo disabled")}
            << QStringList{QStringLiteral("6"), QStringLiteral("67"), QStringLiteral("678"), QStringLiteral("6789"),
                           QStringLiteral("6789"), QString(), QString(), QString(), QString(), QString()}
            << QStringList{none, none, none, none, none, none, none, none, none, none};
        // A password edit cannot undo: where the rule sets the kept text
        // itself, what the edit held is forgotten with Qt's history.
        QTest::addRow("stored password edit, a value stored before no longer held once the rule set the text")
            << "stored password edit" << tabbedName
            << QStringList{QStringLiteral("select all"), paste + QStringLiteral("新\n"), QStringLiteral("select all"),
                           paste + tabbedName}
            << QStringList{tabbedName, QStringLiteral("新"), QStringLiteral("新"), QStringLiteral("新")}
            << QStringList{none, none, none, QStringLiteral("山<U+0009>田")};
        // A value longer than the limit, shortened and undone back to.
        const QString longName = QStringLiteral("佐藤鈴木花子太郎");
        // The value is 8 characters against a limit of 6. A Backspace leaves 7, still over the
        // limit and kept, and undo returns all 8.
        QTest::addRow("data-aware edit of 6, a longer value shortened and undone")
            << "data-aware edit of 6" << longName << QStringList{QStringLiteral("End"), QStringLiteral("Backspace"), undo}
            << QStringList{longName, QStringLiteral("佐藤鈴木花子太"), longName} << QStringList{none, none, none};
        // At 7 characters, over the limit of 6, a typed x is not accepted and the text stays at 7.
        QTest::addRow("data-aware edit of 6, typing past the limit at a longer value")
            << "data-aware edit of 6" << longName
            << QStringList{QStringLiteral("End"), QStringLiteral("Backspace"), QStringLiteral("x")}
            << QStringList{longName, QStringLiteral("佐藤鈴木花子太"), QStringLiteral("佐藤鈴木花子太")}
            << QStringList{none, none, none};
        // Nine characters after 佐藤 would make 11, over the limit of 6, so the paste is taken back
        // without a word and leaves no step. Undo then takes back the 佐藤 paste, redo brings it
        // back, and the typed character follows it.
        QTest::addRow("data-aware edit of 6, typing after a paste past the limit undone and redone")
            << "data-aware edit of 6" << QStringLiteral("青木")
            << QStringList{QStringLiteral("select all"), paste + QStringLiteral("佐藤"), QStringLiteral("End"),
                           paste + QString(9, QChar(0x3044)), undo, redo, QStringLiteral("う")}
            << QStringList{QStringLiteral("青木"), QStringLiteral("佐藤"), QStringLiteral("佐藤"), QStringLiteral("佐藤"),
                           QStringLiteral("青木"), QStringLiteral("佐藤"), QStringLiteral("佐藤う")}
            << QStringList{none, none, none, none, none, none, none};
        // Plain edits join here because the expectation is ordinary undo behaviour: after undo
        // twice and one redo, only the x returns, and typing b does not bring back the paste.
        for (const char *control : {"data-aware edit", "stored plain edit", "grid editor", "plain edit"}) {
            QTest::addRow("%s, typing after a paste undone twice and redone", control)
                << control << QStringLiteral("青木")
                << QStringList{QStringLiteral("End"), QStringLiteral("x"), paste + QStringLiteral("山田"), undo, undo, redo,
                               QStringLiteral("b")}
                << QStringList{QStringLiteral("青木"), QStringLiteral("青木x"), QStringLiteral("青木x山田"),
                               QStringLiteral("青木x"), QStringLiteral("青木"), QStringLiteral("青木x"),
                               QStringLiteral("青木xb")}
                << QStringList{none, none, none, none, none, none, none};
            // Shift+Left selects the last character and the paste replaces it. After undo and
            // redo, typing x is its own step, and the final undo takes back only the x.
            QTest::addRow("%s, typing after a paste over a selection undone and redone", control)
                << control << QStringLiteral("佐藤花子")
                << QStringList{QStringLiteral("End"), QStringLiteral("Shift+Left"), paste + QStringLiteral("鈴木"), undo,
                               redo, QStringLiteral("x"), undo}
                << QStringList{QStringLiteral("佐藤花子"), QStringLiteral("佐藤花子"), QStringLiteral("佐藤花鈴木"),
                               QStringLiteral("佐藤花子"), QStringLiteral("佐藤花鈴木"), QStringLiteral("佐藤花鈴木x"),
                               QStringLiteral("佐藤花鈴木")}
                << QStringList{none, none, none, none, none, none, none};
        }
        // Keys go to the combo, whose line edit holds the text. The expected steps match the plain
        // edits' row.
        QTest::addRow("typable choice, typing after a paste undone twice and redone")
            << "typable choice" << QStringLiteral("AB")
            << QStringList{QStringLiteral("End"), QStringLiteral("x"), paste + QStringLiteral("CD"), undo, undo, redo,
                           QStringLiteral("b")}
            << QStringList{QStringLiteral("AB"), QStringLiteral("ABx"), QStringLiteral("ABxCD"), QStringLiteral("ABx"),
                           QStringLiteral("AB"), QStringLiteral("ABx"), QStringLiteral("ABxb")}
            << QStringList{none, none, none, none, none, none, none};
    }
    void undoAfterAPaste()
    {
        QFETCH(QString, control);
        QFETCH(QString, initial);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, boxes);
        // The names are given explicitly. The steps rely on the second row holding 井上 and on the
        // months set below.
        ToolkitWindow rig({QStringLiteral("青木"), QStringLiteral("井上"), QStringLiteral("上田")});
        // Months 1, 1, 2: a filter on month 1 shows the first two.
        for (int month : {1, 1, 2}) {
            rig.table->Edit();
            rig.table->FieldByName(kMonth).SetAsInteger(month);
            rig.table->Post();
            rig.table->Next();
        }
        rig.table->CommitUpdates();
        rig.table->First();
        // A value with a character the rule refuses is written by SQL, past the table's checks,
        // and the table is reopened to read it. Other values go through a normal edit, post and
        // commit.
        if (db::HasUnstorableCharacter(initial)) {
            // A value stored before the one-line rule.
            ExecSqlChecked(rig.folder.FilePath(QStringLiteral("staff.db")),
                           QStringLiteral("UPDATE staff SET 苗字 = '%1' WHERE 管理ID = 'A000001';").arg(initial));
            rig.table->Close();
            rig.table->Open();
        } else {
            rig.table->Edit();
            rig.table->FieldByName(kName).SetAsString(initial);
            rig.table->Post();
            rig.table->CommitUpdates();
        }
        ui::TBuilder b(rig.window.get());
        QLineEdit *edit = nullptr;
        QWidget *target = nullptr;  // where the keys go
        ui::TDBGrid *grid = nullptr;
        // The stored plain edits show the same refusal the name field would give, so the expected
        // quotes are the same for every control.
        const auto refusal = [](const QString &typed) { ui::ShowDataError(db::UnstorableTextRefusal(typed, kName)); };
        if (control.startsWith(QLatin1String("data-aware edit"))) {
            ui::TDBEdit *e = b.DBEdit(QStringLiteral("DBEditName1"), kName, {10, 10, 200, 24}, false);
            e->SetDataSource(&rig.source);
            // "of 6" rows set a limit of six characters on the name edit.
            if (control.endsWith(QLatin1String("of 6")))
                e->SetMaxLength(6);
            edit = e;
            // Another field of the row, and the commands of a master form.
            b.DBEdit(QStringLiteral("DBEditMonth"), kMonth, {10, 40, 60, 24}, false)->SetDataSource(&rig.source);
            db::TTable *t = rig.table.get();
            db::TDataSource *source = &rig.source;
            // Builds a speed button named and captioned after the command, connected to run. The
            // lambda captures the builder by reference; the builder lives until the test slot
            // returns.
            const auto command = [&b](const char *name, int left, std::function<void()> run) {
                QToolButton *button =
                    b.SpeedButton(QString::fromLatin1(name), QString::fromLatin1(name), {left, 70, 60, 24});
                connect(button, &QToolButton::clicked, button, run);
            };
            // As the master form's Edit Rec: the typed text taken, the row
            // put into edit and marked (here its month written again),
            // posted and committed.
            command("EditRec", 10, [t, source] {
                // If the typed text cannot be taken, the command stops before putting the row into
                // edit.
                if (!ui::UpdateRecord(source))
                    return;
                ui::EditCurrentRecord(t);
                t->FieldByName(kMonth).SetAsInteger(t->FieldByName(kMonth).AsInteger());
                t->Post();
                t->CommitUpdates();
            });
            // NewRec and Next act only once the source is back in browse mode, with any pending
            // edit dealt with.
            command("NewRec", 80, [t, source] {
                if (ui::CheckBrowseMode(source))
                    t->Append();
            });
            command("Next", 150, [t, source] {
                if (ui::CheckBrowseMode(source))
                    t->Next();
            });
            // Filters on month 1; together with the months set above, this leaves the first two
            // rows visible.
            command("FilterMonth1", 220, [t, source] {
                if (!ui::CheckBrowseMode(source))
                    return;
                t->SetFilter(kMonth, QStringLiteral("1"));
                t->SetFiltered(true);
            });
        } else if (control == QLatin1String("grid editor")) {
            grid = new ui::TDBGrid(rig.window.get(), QStringLiteral("DBGrid1"), &rig.source);
            grid->setGeometry(10, 10, 500, 200);
            // Made writable so the F2 in openNameEditor opens an editor.
            grid->SetReadOnly(false);
        } else if (control == QLatin1String("typable choice")) {
            // The combo's line edit is the edit checked by the steps, while keys go to the combo
            // itself.
            QComboBox *combo = b.TypableChoice(QStringLiteral("ComboBox1"), {QStringLiteral("CD")}, initial, {10, 10, 200, 24});
            edit = combo->lineEdit();
            target = combo;
        } else {
            // An unruled plain edit or a stored edit with the refusal callback. The password row
            // changes the echo mode after building.
            edit = control == QLatin1String("plain edit") ? b.Edit(QStringLiteral("Edit1"), {10, 10, 200, 24})
                                                          : b.StoredEdit(QStringLiteral("Edit1"), {10, 10, 200, 24}, refusal);
            if (control == QLatin1String("stored password edit"))
                edit->setEchoMode(QLineEdit::Password);
            edit->setText(initial);
        }
        rig.Show();
        if (grid) {
            edit = openNameEditor(grid);
            QVERIFY(edit);
        }
        if (!target)
            target = edit;
        // Every control starts from the initial text, whether it came from the field or from
        // setText.
        QCOMPARE(edit->text(), initial);
        QStringList seen;  // the edit's text as a handler of the user's edit finds it
        // Records the edit's text each time a user's edit is reported. Each editing step must
        // report exactly once, with the text finally kept.
        connect(edit, &QLineEdit::textEdited, edit, [&seen, edit] { seen << edit->text(); });
        target->setFocus();
        // Moves the cursor to the end without selecting, so typed steps append.
        edit->end(false);
        // Maps step names to keys. select all is Ctrl+A.
        const QHash<QString, QPair<int, Qt::KeyboardModifiers>> keys{
            {QStringLiteral("Return"), {Qt::Key_Return, Qt::NoModifier}},
            {QStringLiteral("Esc"), {Qt::Key_Escape, Qt::NoModifier}},
            {QStringLiteral("Tab"), {Qt::Key_Tab, Qt::NoModifier}},
            {QStringLiteral("Shift+Tab"), {Qt::Key_Backtab, Qt::ShiftModifier}},
            {QStringLiteral("End"), {Qt::Key_End, Qt::NoModifier}},
            {QStringLiteral("Home"), {Qt::Key_Home, Qt::NoModifier}},
            {QStringLiteral("Left"), {Qt::Key_Left, Qt::NoModifier}},
            {QStringLiteral("Right"), {Qt::Key_Right, Qt::NoModifier}},
            {QStringLiteral("Shift+Left"), {Qt::Key_Left, Qt::ShiftModifier}},
            {QStringLiteral("Shift+Right"), {Qt::Key_Right, Qt::ShiftModifier}},
            {QStringLiteral("Backspace"), {Qt::Key_Backspace, Qt::NoModifier}},
            {QStringLiteral("select all"), {Qt::Key_A, Qt::ControlModifier}}};
        for (int i = 0; i < steps.size(); ++i) {
            const QString &step = steps[i];
            // Per step, the messages and the reported edits are cleared, so each check covers that
            // step alone.
            ui::Dialogs::Instance().ClearShown();
            seen.clear();
            // Typing, pastes and real undo or redo steps are expected to report one user's edit.
            bool edits = true;
            if (keys.contains(step)) {
                const auto key = keys.value(step);
                QTest::keyClick(target, Qt::Key(key.first), key.second);
                // Among the named keys only Backspace changes the text.
                edits = step == QLatin1String("Backspace");
            } else if (step == QLatin1String("click at the end")) {
                // A click 4 pixels inside the right edge at mid height, placing the cursor at the
                // end of the text.
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
                edits = false;
            } else if (QStringList{QStringLiteral("EditRec"), QStringLiteral("NewRec"), QStringLiteral("Next"),
                                   QStringLiteral("FilterMonth1")}
                           .contains(step)) {
                // Commands are clicked by object name. The speed buttons take no focus, so the
                // edit stays focused.
                CLICK(rig.window.get(), step);
                edits = false;
            } else if (step.startsWith(QLatin1String("month "))) {
                // A key in another field of the row, then back.
                auto *month = rig.window->findChild<QLineEdit *>(QStringLiteral("DBEditMonth"));
                month->setFocus();
                month->selectAll();
                QTest::keyClicks(month, step.mid(6));
                target->setFocus();
                edits = false;
            } else if (step == QLatin1String("program puts")) {
                // The program puts the text the edit already shows, through the toolkit's PutText.
                ui::PutText(edit, edit->text());
                edits = false;
            } else if (step == QLatin1String("program clears")) {
                edit->clear();
                edits = false;
            } else if (step == QLatin1String("program empties")) {
                ui::PutText(edit, QString());
                edits = false;
            } else if (step.startsWith(QLatin1String("menu "))) {
                // The edit's own context menu, as the user opens it.
                const bool enabled = !step.endsWith(QLatin1String(" disabled"));
                // The undo or redo entry is found by the start of its shown text.
                const QString name = step.contains(QLatin1String("undo")) ? QStringLiteral("元に戻す")
                                                                          : QStringLiteral("やり直す");
                QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(4, 4), edit->mapToGlobal(QPoint(4, 4)));
                QApplication::sendEvent(edit, &menuEvent);
                // Waits until the menu is the active popup.
                QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QAction *found = nullptr;
                for (QAction *action : menu->actions())
                    if (action->text().startsWith(name))
                        found = action;
                QVERIFY2(found, qPrintable(step));
                const bool wasEnabled = found->isEnabled();
                // Only an enabled entry is triggered. A triggered entry counts as one user's edit.
                if (wasEnabled)
                    found->trigger();
                menu->close();
                QCOMPARE(wasEnabled, enabled);
                edits = enabled;
            } else if (step.startsWith(QLatin1String("undo"))) {
                QTest::keySequence(target, QKeySequence::Undo);
                // "undo, nothing" expects no history, so no edit is reported.
                edits = step == QLatin1String("undo");  // "undo, nothing": no history to undo
            } else if (step.startsWith(QLatin1String("redo"))) {
                // Ctrl+Y where the desktop takes it for a redo, else Ctrl+Shift+Z.
                QTest::keySequence(target, QKeySequence::Redo);
                edits = step == QLatin1String("redo");
            } else if (step.startsWith(QLatin1String("paste "))) {
                // The text after "paste " (six characters) goes on the clipboard, and Ctrl+V
                // pastes it.
                QGuiApplication::clipboard()->setText(step.mid(6));
                QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            } else {
                // Other steps are typed one character at a time, with the text carried by
                // Key_unknown, so any character reaches the edit.
                for (const QChar c : step)
                    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
            // Runs queued work, such as a refusal shown after a paste, before the checks.
            QCoreApplication::processEvents();
            const QString where = QStringLiteral("step %1 (%2)").arg(i + 1).arg(step);
            QVERIFY2(edit->text() == texts[i], qPrintable(where + QStringLiteral(": ") + edit->text()));
            // The expected message is the field's refusal quoting the step's box text, or no
            // message when the box is empty.
            const QStringList box =
                boxes[i].isEmpty()
                    ? QStringList()
                    : QStringList{QStringLiteral("'%1' には使用できない文字が含まれています（項目：苗字）").arg(boxes[i])};
            QVERIFY2(shown() == box, qPrintable(where + QStringLiteral(": ") + shown().join(QLatin1Char('|'))));
            // An editing step must have reported exactly once, with the step's expected text;
            // other steps must report nothing.
            const QStringList once = edits ? QStringList{texts[i]} : QStringList();
            QVERIFY2(seen == once, qPrintable(where + QStringLiteral(": seen ") + seen.join(QLatin1Char('|'))));
        }
        // The field takes the text shown; one that kept a character stored
        // before and has more typed to it is refused as the field refuses it.
        const QString stored = db::HasUnstorableCharacter(texts.last()) ? rig.Field(kName) : texts.last();
        if (grid) {
            KeyOnGrid(grid, Qt::Key_Return);
            QCOMPARE(rig.Field(kName), stored);
        } else if (control.startsWith(QLatin1String("data-aware edit"))) {
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(rig.Field(kName), stored);
        }
    }

    // The program's put of a text the edit shows leaves the cursor and a
    // selection made leftwards where they were, whether the edit's undo
    // goes on (the row posted) or begins anew (another record).
    void putOfTheSameTextKeepsThePlace_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("undoKept");
        QTest::newRow("the row posted") << "EditRec" << true;
        QTest::newRow("the next record holding the same text") << "Next" << false;
    }
    void putOfTheSameTextKeepsThePlace()
    {
        QFETCH(QString, command);
        QFETCH(bool, undoKept);
        // Both rows hold 井上, so Next shows the same text from another record.
        ToolkitWindow rig({QStringLiteral("井上"), QStringLiteral("井上")});
        ui::TBuilder b(rig.window.get());
        ui::TDBEdit *edit = b.DBEdit(QStringLiteral("DBEditName1"), kName, {10, 10, 200, 24}, false);
        edit->SetDataSource(&rig.source);
        db::TTable *t = rig.table.get();
        db::TDataSource *source = &rig.source;
        // Posts the row and commits only when the post went through.
        connect(b.SpeedButton(QStringLiteral("EditRec"), QStringLiteral("Edit Rec"), {10, 40, 60, 24}),
                &QToolButton::clicked, edit, [t, source] {
                    if (ui::PostRecord(source))
                        t->CommitUpdates();
                });
        connect(b.SpeedButton(QStringLiteral("Next"), QStringLiteral("Next"), {80, 40, 60, 24}), &QToolButton::clicked,
                edit, [t, source] {
                    if (ui::CheckBrowseMode(source))
                        t->Next();
                });
        rig.Show();
        edit->setFocus();
        // x is typed and removed again, leaving the text unchanged but edited. Shift+Left then
        // selects the last character leftwards: the selection starts at 1 and the cursor is at 1.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("x"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        // After either command the text is the same. The leftward selection and the cursor at 1
        // must survive the put.
        CLICK(rig.window.get(), command);
        QCOMPARE(edit->text(), QStringLiteral("井上"));
        QCOMPARE(edit->selectionStart(), 1);
        QCOMPARE(edit->selectedText(), QStringLiteral("上"));
        QCOMPARE(edit->cursorPosition(), 1);
        // Undo stays available only when the same row was posted. On the next record it starts
        // anew.
        QCOMPARE(edit->isUndoAvailable(), undoKept);
        QVERIFY(shown().isEmpty());
    }

    // The repair of line edits takes an input mask's blanks for what the
    // edit shows: a cursor before them is in order, and what is typed there
    // goes in there.
    void repairLeavesAMaskedEditInOrder()
    {
        QWidget window;
        auto *edit = new QLineEdit(&window);
        // Four digits with '_' for blanks: the edit shows four underscores until digits are typed.
        edit->setInputMask(QStringLiteral("9999;_"));
        window.show();
        QVERIFY(ActivateWindow(&window));
        edit->setFocus();
        // Trace: Home then 1 gives "1___" with the cursor at 1. Right moves to 2, and 2 typed
        // there gives "1_2_" with the cursor at 3.
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, QStringLiteral("1"));
        QTest::keyClick(edit, Qt::Key_Right);
        QCOMPARE(edit->cursorPosition(), 2);
        QTest::keyClicks(edit, QStringLiteral("2"));
        QCOMPARE(edit->displayText(), QStringLiteral("1_2_"));
        QCOMPARE(edit->cursorPosition(), 3);
    }

    // The input query's line takes no line break: an ID copied from a cell
    // is asked for as typed.
    void inputQueryTakesNoLineBreak()
    {
        TestFolder folder;
        QInputDialog dialog;
        // Sets the dialog's title, prompt and starting text for an ID query.
        ui::SetUpInputQuery(dialog, QStringLiteral("管理ID検索"), QStringLiteral("管理IDを入力してください"), QString());
        dialog.show();
        QVERIFY(ActivateWindow(&dialog));
        auto *edit = dialog.findChild<QLineEdit *>();
        QVERIFY(edit);
        // The copied ID ends in a return and line break; the value read back is the ID alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("KA000002\r\n"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ui::InputQueryValue(dialog), QStringLiteral("KA000002"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("管理ID検索"));
    }

    // -----------------------------------------------------------------------
    // The builder

    // A panel that serves as a button: a left click on it, not a press that
    // ends elsewhere nor another button.
    void panelClicks()
    {
        ToolkitWindow rig;
        auto *panel = new ui::TPanel(rig.window.get(), QStringLiteral("Pnl8"), QStringLiteral("8"));
        panel->setGeometry(10, 10, 49, 17);
        rig.Show();
        QSignalSpy clicked(panel, &ui::TPanel::clicked);
        // A left click counts once. A right click does not count, nor does a left press released
        // at (200, 200), outside the 49 by 17 panel.
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QTest::mouseClick(panel, Qt::RightButton);
        QTest::mousePress(panel, Qt::LeftButton);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(clicked.size(), 1);
    }

    // A sorted list places each new text after the equal ones; texts come and
    // go at their places, and a position beyond the list changes nothing.
    void listBoxKeepsItsTextsInPlace()
    {
        ToolkitWindow rig;
        // The third argument makes the list sorted; SetSorted(false) later turns that off.
        ui::TListBox list(rig.window.get(), QStringLiteral("ListBox1"), true);
        list.SetItems({QStringLiteral("経理"), QStringLiteral("営業"), QStringLiteral("総務")});
        // The sorted order of these texts is read back rather than spelled out, so the checks hold
        // whatever the collation.
        const QStringList sorted = list.Items();
        QCOMPARE(sorted.size(), 3);
        // Adding a text equal to the second sorted one returns index 2, after its equal. "A" sorts
        // first and returns 0.
        QCOMPARE(list.Add(sorted.at(1)), 2);  // after the equal one
        QCOMPARE(list.Add(QStringLiteral("A")), 0);
        QCOMPARE(list.Items(), QStringList({QStringLiteral("A"), sorted[0], sorted[1], sorted[1], sorted[2]}));
        list.SetSorted(false);
        // Unsorted, an insert past the end appends and a negative one goes first. The deletes at
        // 99 and -1 change nothing, so 5 + 2 = 7 texts remain.
        list.Insert(99, QStringLiteral("Z"));
        list.Insert(-5, QStringLiteral("0"));
        list.Delete(99);
        list.Delete(-1);
        QCOMPARE(list.Count(), 7);
        QCOMPARE(list.ItemText(0), QStringLiteral("0"));
        QCOMPARE(list.ItemText(6), QStringLiteral("Z"));
        // Reading past the last index gives an empty text instead of failing.
        QCOMPARE(list.ItemText(7), QString());
        list.Clear();
        QCOMPARE(list.Count(), 0);
        // Clearing leaves no current row.
        QCOMPARE(list.currentRow(), -1);
    }

    // The user chooses by click and by key; a double click or a typed key
    // edits nothing, and removing the chosen row leaves the list as the
    // windows expect it.
    void listBoxAsTheUserDrivesIt()
    {
        ToolkitWindow rig;
        auto *list = new ui::TListBox(rig.window.get(), QStringLiteral("ListBox1"));
        list->setGeometry(0, 0, 200, 200);
        list->SetItems({QStringLiteral("A000001"), QStringLiteral("A000002"), QStringLiteral("B000003")});
        rig.Show();
        QSignalSpy clicked(list, &ui::TListBox::itemClicked);
        QSignalSpy current(list, &ui::TListBox::currentRowChanged);
        QSignalSpy selection(list, &ui::TListBox::itemSelectionChanged);

        // A click on the centre of row 1 reports that row, makes it current and selects it alone.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(1).center());
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.last().at(0).toInt(), 1);
        QCOMPARE(list->ItemIndex(), 1);
        QCOMPARE(list->SelectedRows(), QList<int>{1});
        QVERIFY(selection.size() >= 1);
        // At y = 190 the click is below the three rows and reports no row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(100, 190));  // below the rows
        QCOMPARE(clicked.size(), 1);

        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(current.last().at(0).toInt(), 2);
        // Typing A jumps to the first row starting with it, row 0.
        QTest::keyClick(list, Qt::Key_A);  // typing jumps to the row it starts
        QCOMPARE(list->currentRow(), 0);
        // Neither a double click nor F2 opens an editor, and the text stays as it was.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(0).center());
        QTest::keyClick(list, Qt::Key_F2);
        QVERIFY(!list->isPersistentEditorOpen(list->model()->index(0, 0)));
        QVERIFY(!list->findChild<QLineEdit *>());
        QCOMPARE(list->ItemText(0), QStringLiteral("A000001"));

        // Deleting the current last row leaves two rows and a current row that still exists.
        list->setCurrentRow(2);
        list->Delete(2);
        QCOMPARE(list->Count(), 2);
        QVERIFY(list->currentRow() < 2);
        list->setCurrentRow(-1);
        QVERIFY(list->SelectedRows().isEmpty());
    }

    void listBoxRowsDrawnAsTheStyleDrawsThem_data()
    {
        // -1 means no current row. keyboard moves by keys so the focus frame is drawn; active
        // chooses whether the window is activated.
        QTest::addColumn<int>("current");  // -1: none
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("bold");
        QTest::newRow("nothing chosen") << -1 << false << true << true << false;
        QTest::newRow("chosen by click") << 1 << false << true << true << false;
        QTest::newRow("chosen by key") << 1 << true << true << true << false;
        QTest::newRow("window behind another") << 1 << false << false << true << false;
        QTest::newRow("disabled while printing") << 1 << false << true << false << false;
        QTest::newRow("bold patterns") << 2 << true << true << true << true;
    }

    // The list's own drawing of its rows gives the pixels the style gives a
    // plain text item: selection, focus frame, colours, ellipsis, a glyph cut
    // at its row.
    void listBoxRowsDrawnAsTheStyleDrawsThem()
    {
        QFETCH(int, current);
        QFETCH(bool, keyboard);
        QFETCH(bool, active);
        QFETCH(bool, enabled);
        QFETCH(bool, bold);
        // Texts cover an ID, a name, half-width characters with times, a name long enough to be
        // cut with an ellipsis at 161 pixels, and an empty row.
        const QStringList texts{QStringLiteral("A000001"), QStringLiteral("佐藤太郎"), QStringLiteral("ｽｹｼﾞｭｰﾙ 09:00-18:00"),
                                QStringLiteral("とても長い名前の従業員がここにいます長い長い名前"), QString()};
        // Two separate Fusion styles: one used directly by a plain QListView, the other wrapped by
        // the program's style for the list box.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        ui::TWidgetStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
        QStringListModel model(texts);
        // Draws the same rows either with the program's list box or with a plain QListView over a
        // string model. Each call uses a fresh window and returns the viewport's pixels.
        auto draw = [&](bool program) {
            ToolkitWindow rig;
            QListView *list = program ? new ui::TListBox(rig.window.get(), QStringLiteral("ListBox1"))
                                      : new QListView(rig.window.get());
            list->setStyle(program ? static_cast<QStyle *>(&ours) : fusion.get());
            if (auto *box = qobject_cast<ui::TListBox *>(list))
                box->SetItems(texts);
            else
                list->setModel(&model);
            list->setUniformItemSizes(true);
            list->setFrameShape(QFrame::NoFrame);
            list->setGeometry(0, 0, 161, 120);
            // The same look is applied to both lists: back colour, text colour, 13-pixel size and
            // the row's bold setting.
            ui::style::Apply(list, ui::TLook().Back(QColor(0, 128, 128)).Color(Qt::yellow).Pixels(13).Bold(bold));
            // An activated window draws the active selection colours; the other is only shown and
            // may not be active.
            if (active)
                rig.Show();
            else
                rig.window->show();
            if (current >= 0)
                list->setCurrentIndex(list->model()->index(current, 0));
            // Down then Up returns to the same row, now with keyboard focus, so the focus frame is
            // part of the picture.
            if (keyboard) {
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, Qt::Key_Up);
            }
            list->setEnabled(enabled);
            QCoreApplication::processEvents();
            return list->viewport()->grab().toImage();
        };
        const QImage expected = draw(false);
        // The program's drawing must match the plain view pixel for pixel.
        QCOMPARE(draw(true), expected);
    }

    // A typable choice takes the keys as typed: the start of an item is not
    // completed to it, whether it is typed or confirmed with Enter.
    void typableChoiceCompletesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::newRow("latin start") << "Ap" << false;
        QTest::newRow("japanese start") << "パ" << false;
        QTest::newRow("start confirmed") << "パ" << true;
        // A lowercase start of an item must not be completed to that item either.
        QTest::newRow("other case") << "apple" << false;
    }
    void typableChoiceCompletesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        ToolkitWindow rig;
        const QStringList items{QStringLiteral("Apple"), QStringLiteral("パート"), QStringLiteral("正社員")};
        QComboBox *combo = ui::TBuilder(rig.window.get())
                               .TypableChoice(QStringLiteral("ComBoxKind"), items, QString(), {10, 10, 120, 22});
        rig.Show();
        combo->setFocus();
        TypeKeys(combo->lineEdit(), typed);
        if (enter)
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        // The text is exactly what was typed, with no completed tail selected. Enter adds no item,
        // so the count is unchanged.
        QCOMPARE(combo->currentText(), typed);
        QCOMPARE(combo->lineEdit()->selectedText(), QString());
        QCOMPARE(combo->count(), items.size());
    }

    void builderPlacesNamedControlsInTheSharedStyle()
    {
        ToolkitWindow rig;
        ui::TBuilder b(rig.window.get());
        // A look chains font, colours and a tooltip into one value applied at creation.
        ui::TPanel *panel =
            b.Panel(QStringLiteral("PanelSday"), QStringLiteral("0"), {154, 80, 60, 26},
                    ui::TLook().Bold().Pixels(13).Color(Qt::blue).Back(Qt::white).Hint(QStringLiteral("開始日")));
        QCOMPARE(panel->geometry(), QRect(154, 80, 60, 26));
        QCOMPARE(panel->Caption(), QStringLiteral("0"));
        QCOMPARE(panel->Color(), QColor(Qt::white));
        QVERIFY(panel->font().bold());
        QCOMPARE(panel->font().pixelSize(), 13);
        QCOMPARE(panel->toolTip(), QStringLiteral("開始日"));
        QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(Qt::blue));

        // A builder for the panel places controls inside it. A label made with an empty name is
        // aligned left and centred vertically.
        ui::TBuilder inner = b.In(panel);
        QLabel *label = inner.Label(QString(), QStringLiteral("年"), {1, 2, 20, 24});
        QCOMPARE(label->parentWidget(), panel);
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

        // The danger button's colour comes from a style sheet containing this colour value.
        QPushButton *danger = b.DangerButton(QStringLiteral("BitBtnDele"), QStringLiteral("解除"), {185, 178, 169, 40});
        QVERIFY(danger->styleSheet().contains(QStringLiteral("#d00000")));
        QToolButton *speed =
            b.SpeedButton(QStringLiteral("SpeedBtnFin"), QStringLiteral("最終作成登録完了実行"), {0, 0, 200, 22});
        // Speed buttons take no focus and are drawn flat. The exit-check tests rely on the missing
        // focus.
        QCOMPARE(speed->focusPolicy(), Qt::NoFocus);
        QVERIFY(speed->autoRaise());

        // True makes the data-aware edit read-only and gives it the shared read-only back colour.
        ui::TDBEdit *shows = b.DBEdit(QStringLiteral("DBEditSex"), QStringLiteral("性別"), {130, 10, 62, 24}, true);
        QVERIFY(shows->ReadOnly());
        QCOMPARE(shows->palette().color(QPalette::Base), ui::style::ReadOnlyBack());
        ui::TSelectCombo *choice =
            b.Choice(QStringLiteral("CmbBoxIdHead"), {QStringLiteral("A")}, QStringLiteral("ID先頭"), {92, 8, 80, 24});
        QCOMPARE(choice->currentText(), QStringLiteral("ID先頭"));
        // Every named control is a child found by its object name, as the CLICK and PICK helpers
        // look them up.
        for (const char *name : {"PanelSday", "BitBtnDele", "SpeedBtnFin", "DBEditSex", "CmbBoxIdHead"})
            QVERIFY2(rig.window->findChild<QWidget *>(QString::fromLatin1(name)), name);
    }
};

// A QObject class declared in this .cpp file needs the moc output included below for its slots to
// be found.
TEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
