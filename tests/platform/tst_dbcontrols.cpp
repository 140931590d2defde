// The data-aware grid and navigator: one cursor shared with the table, editing
// in place, and every post and delete of a look-up table written to its file at once.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/UnitDataModule.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Dialogs.h"

using Nav = ui::TDBNavigator;
using State = db::TTable::State;

namespace {

// Returns a marker text when no line editor is open, so a comparison fails with a readable value
// instead of crashing.
QString editorText(ui::TDBGrid *grid)
{
    auto *line = qobject_cast<QLineEdit *>(grid->InplaceEditor());
    return line ? line->text() : QStringLiteral("<no editor>");
}

// A started, connected program with one look-up table seeded, and an editable
// grid and a navigator on its data source in a window of their own.
struct LookupGrid {
    LookupGrid(int lookup, const QList<QStringList> &rows)
    {
        // lookup 1, 2 or 3 selects the table and file named with that number.
        const QString name = QStringLiteral("kovsystemini%1").arg(lookup);
        file = app.FilePath(name + QStringLiteral(".db"));
        // Rows are seeded before Start so the program opens the file with them.
        app.SeedRows(name, rows);
        app.Start();
        app.Connect();
        // Clears messages from start-up so checks see only the test's own.
        app.ClearShown();
        // Any lookup other than 1 or 2 uses the third data source.
        source = lookup == 1 ? DataModule1->DataSourceini1 : lookup == 2 ? DataModule1->DataSourceini2 : DataModule1->DataSourceini3;
        table = source->DataSet();
        host = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(host.get());
        grid = new ui::TDBGrid(host.get(), QStringLiteral("DBGrid1"), source);
        // Made editable here; the viewers bind the grid read-only.
        grid->SetReadOnly(false);
        nav = new ui::TDBNavigator(host.get(), QStringLiteral("DBNavigator1"), source);
        layout->addWidget(grid);
        layout->addWidget(nav);
        host->resize(600, 300);
        host->show();
        // Activating the window and focusing the grid lets simulated keys reach the grid.
        QApplication::setActiveWindow(host.get());
        grid->setFocus();
        // Puts the shared cursor on the first row before each test.
        table->First();
    }
    // Destroys the window with its grid and navigator in the destructor body, before any member
    // including app is destroyed.
    ~LookupGrid() { host.reset(); }
    // Reads the rows back from the file, not from the table, so tests see what was really stored.
    QList<QStringList> FileRows() const { return ::FileRows(file, table->TableName()); }
    QString Cell(int row, int col) const { return grid->model()->index(row, col).data().toString(); }

    TestApp app;
    QString file;
    db::TDataSource *source = nullptr;
    db::TTable *table = nullptr;
    std::unique_ptr<QWidget> host;
    ui::TDBGrid *grid = nullptr;
    ui::TDBNavigator *nav = nullptr;
};

const QList<QStringList> kPostal = {
    {"東京都", "千代田区", "丸の内", "100", "0005"},
    {"大阪府", "大阪市北区", "梅田", "530", "0001"},
    {"北海道", "札幌市中央区", "北一条西", "060", "0001"},
};
// All four columns hold integers; nonNumberInIntegerFieldIsRefused relies on that.
const QList<QStringList> kPatterns = {{"8", "30", "17", "30"}, {"9", "0", "18", "0"}, {"20", "30", "2", "30"}};

}  // namespace

class TestDBControls : public QObject {
    Q_OBJECT
private slots:
    void gridShowsTheTableAndSharesItsCursor()
    {
        LookupGrid b(1, kPostal);
        QCOMPARE(b.grid->model()->columnCount(), 5);
        QStringList headers;
        for (int c = 0; c < 5; ++c)
            headers << b.grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"都道府県", "市区町村", "所在地", "前Zip", "後Zip"}));
        QCOMPARE(b.grid->model()->rowCount(), 3);
        QCOMPARE(b.Cell(1, 2), QStringLiteral("梅田"));

        // Moving the table moves the grid's current row, and the navigator moves both.
        b.table->MoveTo(2);
        QCOMPARE(b.grid->currentIndex().row(), 2);
        b.nav->BtnClick(Nav::nbPrior);
        QCOMPARE(b.grid->currentIndex().row(), 1);
        // A click on row 0 moves the table to record 0 without starting an edit.
        ClickGridCell(b.grid, 0);
        QCOMPARE(b.table->RecNo(), 0);
        QCOMPARE(b.table->GetState(), State::Browse);

        // Read-only as the viewers bind it: typing changes nothing.
        b.grid->SetReadOnly(true);
        TypeIntoGrid(b.grid, QStringLiteral("x"));
        // No in-place editor opens, the table stays in browse and the file is unchanged.
        QVERIFY(!b.grid->InplaceEditor());
        QCOMPARE(b.table->GetState(), State::Browse);
        QCOMPARE(b.FileRows(), kPostal);
    }

    void appendedRowIsWrittenAtOnce_data()
    {
        QTest::addColumn<QString>("finish");
        QTest::newRow("Enter") << "enter";
        QTest::newRow("post button") << "post";
        QTest::newRow("leaving the row") << "leave";
    }
    void appendedRowIsWrittenAtOnce()
    {
        QFETCH(QString, finish);
        LookupGrid b(1, kPostal.mid(0, 1));
        // Insert adds the new row at the end, row 1 here, makes its first cell current and opens
        // an editor at once.
        b.nav->BtnClick(Nav::nbInsert);
        QCOMPARE(b.table->GetState(), State::Insert);
        QCOMPARE(b.grid->model()->rowCount(), 2);
        QCOMPARE(b.grid->currentIndex(), b.grid->model()->index(1, 0));
        QVERIFY(b.grid->InplaceEditor());  // typing goes into the new row at once

        const QStringList values{"京都府", "京都市下京区", "東塩小路町", "600", "8216"};
        TypeGridRow(b.grid, values);
        QCOMPARE(b.FileRows(), kPostal.mid(0, 1));  // nothing stored before the post

        // Three ways to finish the row; each must write the row to the file at once.
        if (finish == QLatin1String("enter"))
            KeyOnGrid(b.grid, Qt::Key_Return);
        else if (finish == QLatin1String("post"))
            b.nav->BtnClick(Nav::nbPost);  // takes the open editor's text first
        else
            ClickGridCell(b.grid, 0);

        // No message, browse state, and both rows in the file, the table and the grid.
        QVERIFY(b.app.ShownTexts().isEmpty());
        QCOMPARE(b.table->GetState(), State::Browse);
        QCOMPARE(b.FileRows(), (QList<QStringList>{kPostal[0], values}));
        QCOMPARE(b.table->RecordCount(), 2);
        QCOMPARE(b.grid->model()->rowCount(), 2);
        QCOMPARE(b.Cell(1, 4), QStringLiteral("8216"));
        // Leaving the row by clicking row 0 ends there; Enter and the post button stay on the new
        // row 1.
        QCOMPARE(b.table->RecNo(), finish == QLatin1String("leave") ? 0 : 1);
        QCOMPARE(b.grid->currentIndex().row(), b.table->RecNo());
    }

    void untouchedNewRowIsDropped()
    {
        LookupGrid b(2, {{"東京都", "港区"}, {"東京都", "新宿区"}});
        // A new row with nothing typed in it is dropped when left: counts stay at 2 in the table,
        // grid and file.
        b.nav->BtnClick(Nav::nbInsert);
        QCOMPARE(b.grid->model()->rowCount(), 3);
        ClickGridCell(b.grid, 0);
        QCOMPARE(b.table->GetState(), State::Browse);
        QCOMPARE(b.table->RecordCount(), 2);
        QCOMPARE(b.grid->model()->rowCount(), 2);
        QCOMPARE(b.table->RecNo(), 0);
        QCOMPARE(b.FileRows().size(), 2);
    }

    void changedRowIsPostedWhenLeft()
    {
        LookupGrid b(3, kPatterns);
        // Row 1, column 3: the last value 0 of the second pattern.
        ClickGridCell(b.grid, 1, 3);
        TypeIntoGrid(b.grid, QStringLiteral("15"));
        QCOMPARE(b.table->GetState(), State::Edit);
        // Clicking row 2 posts the edit before moving, so only column 3 of row 1 changes, from 0
        // to 15.
        ClickGridCell(b.grid, 2);
        QCOMPARE(b.table->GetState(), State::Browse);
        QCOMPARE(b.table->RecNo(), 2);
        QCOMPARE(b.FileRows().at(1), (QStringList{"9", "0", "18", "15"}));
        QVERIFY(b.app.ShownTexts().isEmpty());
    }

    void deleteAsksAndRemovesAtOnce_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<QStringList>>("left");
        // OK removes the middle row; Cancel keeps all three.
        QTest::newRow("OK") << int(ui::mrOk) << QList<QStringList>{kPostal[0], kPostal[2]};
        QTest::newRow("Cancel") << int(ui::mrCancel) << kPostal;
    }
    void deleteAsksAndRemovesAtOnce()
    {
        QFETCH(int, answer);
        QFETCH(QList<QStringList>, left);
        LookupGrid b(1, kPostal);
        ClickGridCell(b.grid, 1);
        // The answer is queued before the click because the confirmation is answered from this
        // queue.
        ui::Dialogs::Instance().QueueAnswer(answer);
        b.nav->BtnClick(Nav::nbDelete);
        QCOMPARE(b.app.ShownTexts(), QStringList{QStringLiteral("レコードを削除しますか?")});
        const ui::ShownDialog shown = ui::Dialogs::Instance().Shown().first();
        QCOMPARE(shown.type, ui::MsgType::Confirmation);
        QCOMPARE(shown.buttons, int(ui::mbOK | ui::mbCancel));
        QCOMPARE(b.FileRows(), left);
        QCOMPARE(b.grid->model()->rowCount(), left.size());
        // The cursor stays at row 1 in both cases: after OK that row is the former row 2 (北海道),
        // after Cancel still 大阪府.
        QCOMPARE(b.table->RecNo(), 1);
        QCOMPARE(b.Cell(1, 0), left[1][0]);
    }

    void editThenCancelLeavesTheRow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc in the editor") << "esc";
        QTest::newRow("Esc in the next cell") << "tab esc";
        QTest::newRow("cancel button") << "cancel";
    }
    void editThenCancelLeavesTheRow()
    {
        QFETCH(QString, how);
        LookupGrid b(1, kPostal);
        ClickGridCell(b.grid, 1, 2);
        // Replaces 梅田 in row 1's third column; the row enters edit and cancel becomes available.
        TypeIntoGrid(b.grid, QStringLiteral("曽根崎"));
        QCOMPARE(editorText(b.grid), QStringLiteral("曽根崎"));
        QCOMPARE(b.table->GetState(), State::Edit);
        QVERIFY(b.nav->Button(Nav::nbCancel)->isEnabled());
        if (how == QLatin1String("esc")) {
            KeyOnGrid(b.grid, Qt::Key_Escape);
        } else if (how == QLatin1String("tab esc")) {
            KeyOnGrid(b.grid, Qt::Key_Tab);
            QCOMPARE(b.Cell(1, 2), QStringLiteral("曽根崎"));  // in the record, not yet posted
            QCOMPARE(b.table->GetState(), State::Edit);
            KeyOnGrid(b.grid, Qt::Key_Escape);
        } else {
            b.nav->BtnClick(Nav::nbCancel);
        }
        // Every way ends the same: browse, no editor, 梅田 back in the grid, the field and the file,
        // and no message.
        QCOMPARE(b.table->GetState(), State::Browse);
        QVERIFY(!b.grid->InplaceEditor());
        QCOMPARE(b.Cell(1, 2), QStringLiteral("梅田"));
        QCOMPARE(b.table->FieldByName(QStringLiteral("所在地")).AsString(), QStringLiteral("梅田"));
        QCOMPARE(b.FileRows(), kPostal);
        QVERIFY(b.app.ShownTexts().isEmpty());
    }

    void navigatorEnabling_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("state");
        // first prior next last insert delete edit post cancel refresh
        QTest::addColumn<QString>("enabled");
        QTest::newRow("first row") << 3 << 0 << "browse" << "0011111001";
        QTest::newRow("middle row") << 3 << 1 << "browse" << "1111111001";
        QTest::newRow("last row") << 3 << 2 << "browse" << "1100111001";
        QTest::newRow("single row") << 1 << 0 << "browse" << "0000111001";
        QTest::newRow("empty table") << 0 << 0 << "browse" << "0000100001";
        QTest::newRow("editing the first row") << 3 << 0 << "edit" << "0011110111";
        QTest::newRow("inserting") << 3 << 1 << "insert" << "1100110111";
        QTest::newRow("inserting into an empty table") << 0 << 0 << "insert" << "0000110111";
    }
    void navigatorEnabling()
    {
        QFETCH(int, rows);
        QFETCH(int, position);
        QFETCH(QString, state);
        QFETCH(QString, enabled);
        LookupGrid b(3, kPatterns.mid(0, rows));
        // An empty table has no row to click.
        if (rows > 0)
            ClickGridCell(b.grid, position);
        if (state == QLatin1String("edit"))
            b.nav->BtnClick(Nav::nbEdit);
        else if (state == QLatin1String("insert"))
            b.nav->BtnClick(Nav::nbInsert);
        QString actual;
        // Built in NavigateBtn order 0 to ButtonCount-1, which must match the column order of the
        // expected strings.
        for (int i = 0; i < Nav::ButtonCount; ++i)
            actual += b.nav->Button(Nav::NavigateBtn(i))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(actual, enabled);

        // Switched off with its data source.
        b.source->SetEnabled(false);
        // Checked first so the loop below is known to cover exactly ButtonCount buttons.
        QCOMPARE(b.nav->findChildren<QToolButton *>().size(), Nav::ButtonCount);
        for (QToolButton *button : b.nav->findChildren<QToolButton *>())
            QVERIFY(!button->isEnabled());
        QCOMPARE(b.grid->model()->rowCount(), 0);
    }

    void navigatorMovesTheSharedCursor()
    {
        LookupGrid b(3, kPatterns);
        b.nav->BtnClick(Nav::nbLast);
        QCOMPARE(b.table->RecNo(), 2);
        QCOMPARE(b.grid->currentIndex().row(), 2);
        b.nav->BtnClick(Nav::nbNext);  // disabled at the last row: nothing happens
        QCOMPARE(b.table->RecNo(), 2);
        b.nav->BtnClick(Nav::nbFirst);
        QCOMPARE(b.grid->currentIndex().row(), 0);
        b.nav->BtnClick(Nav::nbNext);
        QCOMPARE(b.grid->currentIndex().row(), 1);
        // Row 1 is the second pattern, whose 開始時 value is 9.
        QCOMPARE(b.table->FieldByName(QStringLiteral("開始時")).AsInteger(), 9);
    }

    void nonNumberInIntegerFieldIsRefused_data()
    {
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<QString>("finish");
        QTest::newRow("new row, Enter") << true << "enter";
        QTest::newRow("new row, post button") << true << "post";
        QTest::newRow("new row, first button") << true << "first";
        QTest::newRow("row edit, Enter") << false << "enter";
        QTest::newRow("row edit, Tab") << false << "tab";
        QTest::newRow("row edit, leaving the row") << false << "leave";
        QTest::newRow("row edit, next button") << false << "next";
    }
    void nonNumberInIntegerFieldIsRefused()
    {
        QFETCH(bool, newRow);
        QFETCH(QString, finish);
        LookupGrid b(3, kPatterns.mid(0, 2));
        // A new row is appended after the two seeded rows at index 2; an edit uses row 0.
        const int line = newRow ? 2 : 0;
        if (newRow) {
            b.nav->BtnClick(Nav::nbInsert);
        } else {
            ClickGridCell(b.grid, 0);
        }
        // Typed into column 0, 開始時, the current cell in both cases.
        TypeIntoGrid(b.grid, QStringLiteral("8時"));
        if (finish == QLatin1String("enter"))
            KeyOnGrid(b.grid, Qt::Key_Return);
        else if (finish == QLatin1String("tab"))
            KeyOnGrid(b.grid, Qt::Key_Tab);
        else if (finish == QLatin1String("post"))
            b.nav->BtnClick(Nav::nbPost);
        else if (finish == QLatin1String("first"))
            b.nav->BtnClick(Nav::nbFirst);
        else if (finish == QLatin1String("next"))
            b.nav->BtnClick(Nav::nbNext);
        else
            ClickGridCell(b.grid, 1);

        // Exactly one error with only an OK button, naming both the typed text and the field.
        QCOMPARE(b.app.ShownTexts().size(), 1);
        const ui::ShownDialog shown = ui::Dialogs::Instance().Shown().first();
        QCOMPARE(shown.type, ui::MsgType::Error);
        QCOMPARE(shown.buttons, int(ui::mbOK));
        QVERIFY2(shown.text.contains(QStringLiteral("8時")) && shown.text.contains(QStringLiteral("開始時")),
                 qPrintable(shown.text));
        // The row stays in edit with the typed text in its cell.
        QCOMPARE(b.table->GetState(), newRow ? State::Insert : State::Edit);
        QCOMPARE(editorText(b.grid), QStringLiteral("8時"));
        QCOMPARE(b.grid->currentIndex(), b.grid->model()->index(line, 0));
        // The file still holds only the two seeded rows.
        QCOMPARE(b.FileRows(), kPatterns.mid(0, 2));

        // Another click on another row: refused again, with one message.
        ClickGridCell(b.grid, 1 - line % 2);
        QCOMPARE(b.app.ShownTexts().size(), 2);
        QCOMPARE(b.grid->currentIndex(), b.grid->model()->index(line, 0));
        QCOMPARE(editorText(b.grid), QStringLiteral("8時"));

        // Esc drops the row's edit; nothing was stored.
        KeyOnGrid(b.grid, Qt::Key_Escape);
        QCOMPARE(b.table->GetState(), State::Browse);
        // For a new row the inserted row is gone again; the count is back to 2.
        QCOMPARE(b.table->RecordCount(), 2);
        QCOMPARE(b.grid->model()->rowCount(), 2);
        QCOMPARE(b.FileRows(), kPatterns.mid(0, 2));
        QCOMPARE(b.app.ShownTexts().size(), 2);
    }

    void mendedTextIsStored()
    {
        LookupGrid b(3, {});
        b.nav->BtnClick(Nav::nbInsert);
        // x in the first integer column is refused on Enter with one message, and the editor stays
        // open with it.
        TypeIntoGrid(b.grid, QStringLiteral("x"));
        KeyOnGrid(b.grid, Qt::Key_Return);
        QCOMPARE(b.app.ShownTexts().size(), 1);
        // Backspace removes the x; then the four values are typed, Tab moving to the next column
        // after each.
        KeyOnGrid(b.grid, Qt::Key_Backspace);
        for (const char *v : {"22", "5", "6", "0"}) {
            TypeIntoGrid(b.grid, QString::fromLatin1(v));
            KeyOnGrid(b.grid, Qt::Key_Tab);
        }
        b.nav->BtnClick(Nav::nbPost);
        // Still one message: the mended row posts without a further error.
        QCOMPARE(b.app.ShownTexts().size(), 1);
        QCOMPARE(b.FileRows(), (QList<QStringList>{{"22", "5", "6", "0"}}));
    }

    void refreshRereadsTheFileAndKeepsFilterAndRow()
    {
        LookupGrid b(2, {{"東京都", "港区"}, {"大阪府", "堺市"}, {"東京都", "新宿区"}});
        // Filtering on 東京都 leaves two of the three rows; the click selects 新宿区 at row 1.
        b.table->SetFilter(QStringLiteral("都道府県"), QStringLiteral("東京都"));
        b.table->SetFiltered(true);
        QCOMPARE(b.grid->model()->rowCount(), 2);
        ClickGridCell(b.grid, 1);
        // Another writer adds two rows and changes the first.
        seed::FolderTables(b.app.StartDir()).AddRows(QStringLiteral("kovsystemini2"), {{"東京都", "八王子市"}, {"大阪府", "豊中市"}});
        QVERIFY(ExecSql(b.file, QStringLiteral("UPDATE kovsystemini2 SET 市区町村='渋谷区' WHERE rowid=1")));
        // The table does not see them until refreshed.
        QCOMPARE(b.table->RecordCount(), 2);
        b.nav->BtnClick(Nav::nbRefresh);
        QVERIFY(b.app.ShownTexts().isEmpty());
        // After refresh the filter still applies: 渋谷区, 新宿区 and 八王子市 show, 豊中市 is filtered out.
        QCOMPARE(b.table->RecordCount(), 3);
        QCOMPARE(b.grid->model()->rowCount(), 3);
        QCOMPARE(b.Cell(0, 1), QStringLiteral("渋谷区"));
        QCOMPARE(b.Cell(2, 1), QStringLiteral("八王子市"));
        // The cursor stays at row 1, still on 新宿区.
        QCOMPARE(b.table->RecNo(), 1);
        QCOMPARE(b.table->FieldByName(QStringLiteral("市区町村")).AsString(), QStringLiteral("新宿区"));
        QCOMPARE(b.grid->currentIndex().row(), 1);
    }

    void refreshRefusesPendingCachedChanges()
    {
        TestApp app;
        app.Start();
        app.Connect();
        db::TTable *t = DataModule1->kovsystemdb25;
        t->Append();
        t->FieldByName(QStringLiteral("管理ID")).SetAsString(QStringLiteral("A000001"));
        // The posted row stays pending in the table until CommitUpdates; Refresh with it pending
        // throws EDatabaseError.
        t->Post();
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, t->Refresh());
        QCOMPARE(t->RecordCount(), 1);  // the pending row is still there
        t->CommitUpdates();
        // After the commit Refresh succeeds and the row is still there.
        t->Refresh();
        QCOMPARE(t->RecordCount(), 1);
    }
};

TEST_MAIN(TestDBControls)
#include "tst_dbcontrols.moc"
