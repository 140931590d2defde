// The three look-up table editors: postal codes, municipalities and standard
// work-time patterns.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "core/MainState.h"
#include "master/UnitTimeSet.h"
#include "master/UnitZip.h"
#include "master/UnitZip2.h"
#include "platform/ui/Dialogs.h"

using Nav = ui::TDBNavigator;
using State = db::TTable::State;

namespace {

// Gathers the widgets and data source that one look-up editor's checks touch, so each test body
// works on any of the three forms alike; openItem is the object name of the menu action that opens
// the form, as TriggerAction looks it up.
struct Editor {
    ui::TForm *form;
    ui::TPanel *heading;
    QToolButton *help;
    ui::TDBGrid *grid;
    QGroupBox *box;
    ui::TDBNavigator *nav;
    db::TDataSource *source;
    const char *openItem;
};

// Takes the designed members shared through TLookupEditorBase straight from the form; only the
// data source and the menu item differ between the editors, so the caller supplies them.
Editor editor(TLookupEditorBase *f, db::TDataSource *source, const char *openItem)
{
    return {f, f->Panel1, f->SpeedBtnHelp, f->DBGrid1, f->GroupBox1, f->DBNavigator1, source, openItem};
}

// Chooses form, data source and menu item by the form's object name; any name other than FormZip
// and FormZip2 falls through to the time-pattern editor, so the data rows must spell these two
// names exactly.
Editor editor(const QString &name)
{
    if (name == QLatin1String("FormZip"))
        return editor(FormZip, DataModule1->DataSourceini1, "Nzip1");
    if (name == QLatin1String("FormZip2"))
        return editor(FormZip2, DataModule1->DataSourceini2, "Nzip2");
    return editor(FormTimeSet, DataModule1->DataSourceini3, "Nsche2");
}

// Opens the editor from its menu command, as the user does.
Editor openEditor(const QString &name)
{
    Editor e = editor(name);
    // The menu action lives on the main window, so that window is shown before it is triggered;
    // opening an editor then hides it, as closingReturnsToTheMainWindow checks.
    MainWindow()->Show();
    TriggerAction(MainWindow(), QString::fromLatin1(e.openItem), __FILE__, __LINE__);
    // Makes the editor the active window, as it is after a user opens it, before the tests send it
    // clicks and keys.
    QApplication::setActiveWindow(e.form);
    return e;
}

}  // namespace

// Each test starts its own TestApp, seeds rows where it needs them, opens an editor through its
// menu command and checks the form, the dialogs shown and the rows written to the table's file.
class TestLookupEditors : public QObject {
    Q_OBJECT
private slots:
    void windowsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("columns");
        // The columns' design widths, the last one taking the rest; none: the
        // columns share the grid evenly.
        QTest::addColumn<QList<int>>("widths");
        // Each row gives one form's caption, heading, grid hint, column headers and design widths;
        // the time-pattern row has no widths, so its four columns are expected to share the grid
        // evenly.
        QTest::newRow("postal codes") << "FormZip" << "郵便番号総合登録" << "■ 都道府県，市区町村，所在地，郵便番号，登録設定"
                                      << "必要分登録，全項目必須"
                                      << QStringList{"都道府県", "市区町村", "所在地", "前Zip", "後Zip"}
                                      << QList<int>{90, 130, 200, 60, 60};
        QTest::newRow("municipalities") << "FormZip2" << "郵便番号関連登録" << "■ 都道府県及び市区町村 設定登録"
                                        << "必要分登録，全項目必須" << QStringList{"都道府県", "市区町村"}
                                        << QList<int>{110, 190};
        QTest::newRow("time patterns") << "FormTimeSet" << "社内規定勤務開始・終了時間パターン登録"
                                       << "□ 勤務開始～終了時間設定  （２４時間指定＋分指定）"
                                       << "【数値入力】 ２４時間設定及び分単位入力厳守！"
                                       << QStringList{"開始時", "開始分", "終了時", "終了分"} << QList<int>{};
    }
    void windowsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        QFETCH(QString, hint);
        QFETCH(QStringList, columns);
        QFETCH(QList<int>, widths);
        // The rows only look: they share one start with two rows in each table.
        RowsShare<TestApp>([] {
            // Seeds two rows in each of the three tables before the start, so every editor's grid
            // is expected to show exactly two rows.
            auto app = std::make_unique<TestApp>();
            app->SeedRows(QStringLiteral("kovsystemini1"),
                          {{"東京都", "千代田区", "丸の内", "100", "0005"}, {"大阪府", "大阪市北区", "梅田", "530", "0001"}});
            app->SeedRows(QStringLiteral("kovsystemini2"), {{"東京都", "千代田区"}, {"大阪府", "大阪市北区"}});
            // The second pattern runs past midnight (20:30 to 2:30), the case the time-pattern
            // notice describes.
            app->SeedRows(QStringLiteral("kovsystemini3"), {{"8", "30", "17", "30"}, {"20", "30", "2", "30"}});
            app->Start();
            app->Connect();
            return app;
        });
        const Editor e = openEditor(name);
        QCOMPARE(e.form->objectName(), name);
        QCOMPARE(e.form->Caption(), caption);
        QVERIFY(e.form->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(e.heading->Caption(), heading);
        QCOMPARE(e.grid->toolTip(), hint);
        QCOMPARE(e.grid->objectName(), QStringLiteral("DBGrid1"));
        QVERIFY(!e.grid->ReadOnly());
        QCOMPARE(e.grid->DataSource(), e.source);
        QCOMPARE(e.nav->DataSource(), e.source);
        QCOMPARE(e.nav->objectName(), QStringLiteral("DBNavigator1"));
        QCOMPARE(e.nav->parentWidget(), e.box);
        QCOMPARE(e.box->title(), QStringLiteral("操作コントロール"));
        QCOMPARE(e.help->objectName(), QStringLiteral("SpeedBtnHelp"));
        QCOMPARE(e.help->text(), QStringLiteral("【注】"));
        QCOMPARE(e.help->toolTip(), QStringLiteral("登録時，注意事項！"));
        QStringList headers;
        for (int c = 0; c < e.grid->model()->columnCount(); ++c)
            headers << e.grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, columns);
        QCOMPARE(e.grid->model()->rowCount(), 2);
        // The columns have their design shares as the window first shows.
        const int first = e.grid->columnWidth(0);
        // Counts the columns whose widths are compared with the first. With design widths the last
        // column takes the rest, so it is left out: postal codes {90, 130, 200, 60, 60} give 4,
        // and with a first column of 90 px columns 1 to 3 are expected at 130, 200 and 60.
        // Municipalities {110, 190} give 1, so the loop checks nothing. Without widths all four
        // time-pattern columns count, each expected to match the first.
        const int shared = widths.isEmpty() ? int(columns.size()) : int(widths.size()) - 1;
        for (int c = 1; c < shared; ++c) {
            const int expected = widths.isEmpty() ? first : first * widths[c] / widths[0];
            // Two pixels of slack absorb the integer rounding of the proportional widths.
            QVERIFY2(qAbs(e.grid->columnWidth(c) - expected) <= 2,
                     qPrintable(QStringLiteral("column %1: %2, not %3").arg(c).arg(e.grid->columnWidth(c)).arg(expected)));
        }
        // Every column and the navigator fit the window without scrolling sideways.
        QVERIFY(!e.grid->horizontalScrollBar()->isVisible());
        // The navigator's box must lie inside the window and clear of the help button, so both
        // stay visible and clickable.
        QVERIFY(e.form->rect().contains(e.box->geometry()));
        QVERIFY(!e.help->geometry().intersects(e.box->geometry()));

        // A look at the window as the user sees it: DIENVO_GRAB_DIR=/some/folder.
        const QString grabDir = qEnvironmentVariable("DIENVO_GRAB_DIR");
        // Screenshots are taken only when DIENVO_GRAB_DIR names a folder; without it the test
        // makes no grabs.
        if (!grabDir.isEmpty()) {
            e.form->grab().save(QDir(grabDir).filePath(name + QStringLiteral(".png")));
            // Inserts and types a value only for the picture, then cancels, so the seeded tables
            // keep their two rows.
            e.nav->BtnClick(Nav::nbInsert);
            TypeIntoGrid(e.grid, QStringLiteral("12"));
            e.form->grab().save(QDir(grabDir).filePath(name + QStringLiteral("-insert.png")));
            e.nav->BtnClick(Nav::nbCancel);
            // Grabs at one and a half times the size, then shrinks by two thirds to bring the
            // window back to about its former size before it closes.
            e.form->resize(e.form->width() * 3 / 2, e.form->height() * 3 / 2);
            e.form->grab().save(QDir(grabDir).filePath(name + QStringLiteral("-large.png")));
            e.form->resize(e.form->width() * 2 / 3, e.form->height() * 2 / 3);
        }
        e.form->Close();
    }

    void noticesShowTheirExactText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notice");
        // The two postal notices: CR LF, then a lone CR after the heading.
        QTest::newRow("postal codes")
            << "FormZip"
            << "【郵便番号総合登録】\r\n\r都道府県，市区町村，所在地，郵便番号の４項目（入力項目）全てに情報登録厳守！";
        QTest::newRow("municipalities") << "FormZip2"
                                        << "【郵便番号関連登録】\r\n\r都道府県，市区町村の２項目（入力項目）全てに情報登録厳守！";
        QTest::newRow("time patterns")
            << "FormTimeSet"
            << "【勤務開始・終了時間登録説明】\r\n\r\n２４時間指定で数値登録厳守！本ソフトウェアは，２４時間営業仕様であるため必ず従っ"
               "てください．\r\n\r\n\r\n\r\n【時間登録説明例】\r\n\r\n□ ＜午前8時30分～午後5時30＞ 勤務の場合，左から順に8,30,17."
               "30と数値入力のこと．\r\n\r\n■ ＜午後8時30分～翌日の午前2時30＞ 勤務の場合，左から順に20,30,2.30と数値入力のこと．"
               "\r\n\r\n☆ 勤務時間帯の初期登録は，貴社での勤務形態をあらかじめ全て登録してください．";
    }
    // The help button must show its notice as one information box with only an OK button, leaving
    // the editor open.
    void noticesShowTheirExactText()
    {
        QFETCH(QString, name);
        QFETCH(QString, notice);
        TestApp app;
        app.Start();
        app.Connect();
        const Editor e = openEditor(name);
        // Clears what opening the editor may have shown, so only the help click's text is
        // compared.
        app.ClearShown();
        QTest::mouseClick(e.help, Qt::LeftButton);
        QCOMPARE(app.ShownTexts(), QStringList{notice});
        const ui::ShownDialog shown = ui::Dialogs::Instance().Shown().first();
        QCOMPARE(shown.type, ui::MsgType::Information);
        QCOMPARE(shown.buttons, int(ui::mbOK));
        QVERIFY(e.form->isVisible());
    }

    void closingReturnsToTheMainWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("postal codes") << "FormZip";
        QTest::newRow("municipalities") << "FormZip2";
        QTest::newRow("time patterns") << "FormTimeSet";
    }
    void closingReturnsToTheMainWindow()
    {
        QFETCH(QString, name);
        TestApp app;
        app.Start();
        app.Connect();
        const Editor e = openEditor(name);
        QVERIFY(e.form->isVisible());
        // While an editor is open the main window is hidden; closing the editor must show it again
        // and put up no message.
        QVERIFY(!MainWindow()->isVisible());
        e.form->close();
        QVERIFY(!e.form->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QVERIFY(app.ShownTexts().isEmpty());
    }

    // Three rows are seeded; clicking grid row 1 moves the table to RecNo 1, which the close
    // leaves in place, so the reopened grid is back on row 1 and the table on 新宿区.
    void reopeningKeepsTheCursor()
    {
        TestApp app;
        app.SeedRows(QStringLiteral("kovsystemini2"), {{"東京都", "港区"}, {"東京都", "新宿区"}, {"東京都", "中野区"}});
        app.Start();
        app.Connect();
        Editor e = openEditor(QStringLiteral("FormZip2"));
        e.nav->BtnClick(Nav::nbFirst);
        ClickGridCell(e.grid, 1);
        QCOMPARE(DataModule1->kovsystemini2->RecNo(), 1);
        e.form->close();
        QCOMPARE(DataModule1->kovsystemini2->RecNo(), 1);
        e = openEditor(QStringLiteral("FormZip2"));
        QCOMPARE(e.grid->currentIndex().row(), 1);
        QCOMPARE(DataModule1->kovsystemini2->FieldByName(QStringLiteral("市区町村")).AsString(), QStringLiteral("新宿区"));
    }

    // The empty third field is stored as null rather than empty text, and the fifth field, never
    // typed, is null as well; nothing is shown, so no field is enforced as required on posting.
    void postalRowWithAnEmptyFieldIsStoredAsEntered()
    {
        TestApp app;
        app.Start();
        app.Connect();
        const Editor e = openEditor(QStringLiteral("FormZip"));
        e.nav->BtnClick(Nav::nbInsert);
        TypeGridRow(e.grid, {"神奈川県", "横浜市西区", "", "220"});
        e.nav->BtnClick(Nav::nbPost);
        QVERIFY(app.ShownTexts().isEmpty());
        QCOMPARE(FileRows(app.FilePath(QStringLiteral("kovsystemini1.db")), QStringLiteral("kovsystemini1"), true),
                 (QList<QStringList>{{"text:神奈川県", "text:横浜市西区", "null:", "text:220", "null:"}}));
    }

    // The seeded pattern gives a count of 1 at connection. The row typed in the editor reaches the
    // file when Return is pressed, but the count and FormData's grid change only at the next
    // connection, after a stop and a start.
    void patternPastMidnightIsStoredAndOfferedFromTheNextConnection()
    {
        TestApp app;
        app.SeedRows(QStringLiteral("kovsystemini3"), {{"9", "0", "18", "0"}});
        app.Start();
        app.Connect();
        QCOMPARE(MainState->TimePatternCount, 1);
        const Editor e = openEditor(QStringLiteral("FormTimeSet"));
        e.nav->BtnClick(Nav::nbInsert);
        TypeGridRow(e.grid, {"20", "30", "2", "30"});
        KeyOnGrid(e.grid, Qt::Key_Return);
        QVERIFY(app.ShownTexts().isEmpty());
        QCOMPARE(FileRows(app.FilePath(QStringLiteral("kovsystemini3.db")), QStringLiteral("kovsystemini3"), true),
                 (QList<QStringList>{{"int:9", "int:0", "int:18", "int:0"}, {"int:20", "int:30", "int:2", "int:30"}}));
        e.form->close();
        QCOMPARE(MainState->TimePatternCount, 1);
        QVERIFY(FormData->StringGrid1->Cells(0, 1).isEmpty());

        app.Stop();  // the next start
        app.Start();
        app.Connect();
        QCOMPARE(MainState->TimePatternCount, 2);
        // The stored end hour 2 comes back in the main grid as "02".
        QCOMPARE(FormData->StringGrid1->Row(1), (QStringList{"20", "30", "02", "30"}));
    }

    void deletingThroughTheNavigatorRemovesTheRowAtOnce()
    {
        TestApp app;
        app.SeedRows(QStringLiteral("kovsystemini3"), {{"9", "0", "18", "0"}, {"22", "0", "6", "0"}});
        app.Start();
        app.Connect();
        const Editor e = openEditor(QStringLiteral("FormTimeSet"));
        e.nav->BtnClick(Nav::nbFirst);
        // Queues the OK answer before the click, so the delete confirmation is answered without a
        // user.
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        QTest::mouseClick(e.nav->Button(Nav::nbDelete), Qt::LeftButton);
        QCOMPARE(app.ShownTexts(), QStringList{QStringLiteral("レコードを削除しますか?")});
        // Only the first row, the one the navigator moved to, is gone from the file once the
        // confirmation is answered.
        QCOMPARE(FileRows(app.FilePath(QStringLiteral("kovsystemini3.db")), QStringLiteral("kovsystemini3"), true),
                 (QList<QStringList>{{"int:22", "int:0", "int:6", "int:0"}}));
    }

    // The cell takes back a paste that brings a character no stored text may
    // hold, as it comes, and says why once the paste is over; line breaks
    // round a paste (a cell copied from a spreadsheet) are dropped. A row
    // stored with one before is read as it is; text typed beside it is
    // refused with the table layer's error as the row is posted, and nothing
    // is stored.
    void municipalityCellRefusesUnstorableCharacters_data()
    {
        QTest::addColumn<QString>("held");    // the row's 市区町村 in the file before the start
        QTest::addColumn<QString>("pasted");  // over the cell's text; empty: "X" typed at its end
        QTest::addColumn<QString>("stored");  // the row's 市区町村 in the file after Enter
        QTest::addColumn<QString>("message");  // empty: none
        // The table layer's refusal names the field and shows each character it cannot store as
        // <U+XXXX>.
        const auto refusal = [](const QString &text) {
            return QStringLiteral("'%1' には使用できない文字が含まれています（項目：市区町村）").arg(text);
        };
        const QString held = QStringLiteral("町村");
        // A trailing CR LF, as a spreadsheet cell copy carries, is dropped and the paste kept; a
        // line break, line separator or direction override inside the text makes the cell take the
        // paste back and keep the held text.
        QTest::newRow("a cell from a spreadsheet pasted")
            << held << QStringLiteral("市区町村X\r\n") << QStringLiteral("市区町村X") << QString();
        QTest::newRow("line break pasted")
            << held << QStringLiteral("市区\n町村X") << held << refusal(QStringLiteral("市区<U+000A>町村X"));
        QTest::newRow("line separator pasted")
            << held << QStringLiteral("市区\u2028町村X") << held << refusal(QStringLiteral("市区<U+2028>町村X"));
        QTest::newRow("override pasted")
            << held << QStringLiteral("\u202E町村X") << held << refusal(QStringLiteral("<U+202E>町村X"));
        QTest::newRow("stored with a line break, typed beside it")
            << QStringLiteral("市区\n町村") << QString() << QStringLiteral("市区\n町村")
            << refusal(QStringLiteral("市区<U+000A>町村X"));
    }
    void municipalityCellRefusesUnstorableCharacters()
    {
        QFETCH(QString, held);
        QFETCH(QString, pasted);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        TestApp app;
        const QString file = app.FilePath(QStringLiteral("kovsystemini2.db"));
        // The row is written straight into the file before the start, so a held value with a line
        // break gets past the editor's checks.
        ExecSqlChecked(file, QStringLiteral("INSERT INTO kovsystemini2 VALUES ('東京都', '%1');").arg(held));
        app.Start();
        app.Connect();
        const Editor e = openEditor(QStringLiteral("FormZip2"));
        QCOMPARE(DataModule1->kovsystemini2->FieldByName(QStringLiteral("市区町村")).AsString(), held);
        // Row 0, column 1: the 市区町村 cell; F2 then opens its in-place editor.
        ClickGridCell(e.grid, 0, 1);
        KeyOnGrid(e.grid, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(e.grid->InplaceEditor());
        QVERIFY(editor);
        if (pasted.isEmpty()) {
            editor->end(false);
            TypeIntoGrid(e.grid, QStringLiteral("X"));
        } else {
            QGuiApplication::clipboard()->setText(pasted);
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            // Right after the paste the cell holds either the accepted text or, if it was taken
            // back, the held text unchanged.
            QCOMPARE(editor->text(), message.isEmpty() ? stored : held);
            // The refusal is shown only once the paste is over, so pending events are processed
            // before the shown texts are compared.
            QCoreApplication::processEvents();
            QCOMPARE(app.ShownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
            // The in-place editor survives the refusal, so the following Return still goes to the
            // same cell.
            QCOMPARE(e.grid->InplaceEditor(), static_cast<QWidget *>(editor));
        }

        // Return posts the row; a refused row leaves the file as it was, and the message list is
        // compared again to show no second message came.
        KeyOnGrid(e.grid, Qt::Key_Return);

        QCOMPARE(app.ShownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(FileRows(file, QStringLiteral("kovsystemini2")), (QList<QStringList>{{"東京都", stored}}));
    }

    void closingFinishesTheRowBeingEdited_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("messages");
        QTest::newRow("a number: posted") << "19" << QStringList{"int:9", "int:0", "int:19", "int:0"} << 0;
        QTest::newRow("not a number: dropped") << "x" << QStringList{"int:9", "int:0", "int:18", "int:0"} << 1;
    }
    void closingFinishesTheRowBeingEdited()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, stored);
        QFETCH(int, messages);
        TestApp app;
        app.SeedRows(QStringLiteral("kovsystemini3"), {{"9", "0", "18", "0"}});
        app.Start();
        app.Connect();
        const Editor e = openEditor(QStringLiteral("FormTimeSet"));
        // Row 0, column 2 is the end hour, seeded as 18; typing into it puts the table in Edit.
        ClickGridCell(e.grid, 0, 2);
        TypeIntoGrid(e.grid, typed);
        QCOMPARE(DataModule1->kovsystemini3->GetState(), State::Edit);
        // Closing the form ends the edit either way: a number is posted, while "x" brings one
        // message and the row is dropped, leaving 18 stored and the table back in Browse.
        e.form->close();
        QCOMPARE(app.ShownTexts().size(), messages);
        QCOMPARE(DataModule1->kovsystemini3->GetState(), State::Browse);
        QCOMPARE(FileRows(app.FilePath(QStringLiteral("kovsystemini3.db")), QStringLiteral("kovsystemini3"), true),
                 QList<QStringList>{stored});
        QVERIFY(!e.form->isVisible());
        QVERIFY(MainWindow()->isVisible());
    }
};

TEST_MAIN(TestLookupEditors)
#include "tst_lookup_editors.moc"
