// The department list window: register, delete, the 20-byte name box, hover
// focus, and what reaches the settings file and the master form's choice.
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/SettingsFile.h"
#include "core/UnitLog.h"
#include "master/UnitMmasta.h"
#include "master/UnitSection.h"
#include "platform/ui/Cp932.h"
#include "platform/ui/Dialogs.h"

namespace {

// The settings file the department list lives in. Each test writes it with WriteFile before Start
// so the start loads it, and reads it back after Close, because the list reaches the file only
// when the window closes. Its bytes are code page 932, which is why expected contents always go
// through sjis().
const QString kFile = QStringLiteral("kovsystem01.kov");
// Shown when an empty name is registered. In that case the list, the log and the file stay as they
// were.
const QString kEmptyName = QStringLiteral("所属部門・部署．．．未設定！");
// Shown when a name holds the ASCII comma, which would split it in the comma-joined file. A
// full-width comma is not refused.
const QString kComma = QStringLiteral("▼ 所属部門・部署名称に「,」（カンマ）は使用できません．．．登録拒否！");
// Shown when delete is pressed with no entry selected; a current row without a selection counts as
// none.
const QString kNothingToDelete = QStringLiteral("所属部門・部署リストに，削除する項目がありません．．．");
// Shown when the focus leaves a name box holding more than 20 bytes. Only a name set from a
// clicked entry can be that long, because typing stops at 20.
const QString kTooLong = QStringLiteral("１０文字以内厳守！！");
// Shown at registration for a character code page 932 lacks or would read back as another. A
// refused paste shows it later, once the event loop runs.
const QString kUnusable = QStringLiteral("▼ 所属部門・部署名称に使用できない文字が含まれています．．．登録拒否！");
// Shown when the stored list plus the new name and its comma would pass 4096 bytes. For example,
// 4077 + 19 fits exactly and 4077 + 20 does not.
const QString kListFull = QStringLiteral("▼ 所属部門・部署リストが設定ファイルの上限（４０９６バイト）を超えます．．．登録拒否！");

// Names picked so that reading, Shift-JIS and Unicode order agree (営業 < 経理 < 総務 < 販売).
QByteArray sjis(const QString &text) { return ui::ToCp932(text); }

// Lists the master form's department choices in their order. They are reloaded from the file only
// at the section window's close or at start, so registrations made while the window is open don't
// show here yet.
QStringList comboItems()
{
    QStringList out;
    for (int i = 0; i < FormMmasta->ComBoxSection->count(); ++i)
        out << FormMmasta->ComBoxSection->itemText(i);
    return out;
}

// The user clicks an entry: it becomes the selected one.
void clickEntry(const QString &name)
{
    // Clicks the row with a real mouse click so the list's own selection handling runs. A failed
    // check inside returns from this helper only, and the calling test goes on.
    ui::TListBox *list = FormSection->ListBox1;
    const int row = list->Items().indexOf(name);
    QVERIFY2(row >= 0, qPrintable(name));
    // Scroll first: RowRect of a row scrolled out of view would put the click outside the
    // viewport, and ItemIndex would not move.
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(row).center());
    QCOMPARE(list->ItemIndex(), row);
}

// The user pastes the text into the name box (Ctrl+V).
void paste(QLineEdit *edit, const QString &text)
{
    // Goes through the clipboard and a real Ctrl+V so the box's own paste path, with its take-back
    // of unstorable text, runs. setText would skip it.
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Sends a button-less move at local point (5, 5) straight to the widget. sendEvent delivers it at
// once, so the focus can be checked right after without spinning the event loop.
void moveMouseOver(QWidget *w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

// Each test function starts its own TestApp. Functions ending in _data supply rows, and the
// function of the same name runs once per row.
class TestSection : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so ShownTexts holds only the messages of
    // the row being checked.
    void init() { ui::Dialogs::Instance().ClearShown(); }

    void windowAsDesigned();
    void firstStartIsEmpty();
    void showFocusesAndHideClears();

    // Registration: where a name goes in the list, what is refused and why, and what reaches the
    // file.
    void registerName_data();
    void registerName();
    void registeredOrderKeptUntilClose();
    void unusableCharactersRefused_data();
    void unusableCharactersRefused();
    void unstorablePasteTakenBack_data();
    void unstorablePasteTakenBack();
    void refusalGoneWithTheWindow();
    void registrationPastFileLimitRefused_data();
    void registrationPastFileLimitRefused();

    // Deletion only acts on a selected entry, whatever the name box holds.
    void deleteName_data();
    void deleteName();
    void deleteAgainNeedsNewChoice();

    // Name box behaviour: a click fills it, Return moves on, 20-byte limits, undo history, and
    // focus on hover.
    void clickShowsName();
    void enterMovesToRegisterButton();
    void leavingNameBox_data();
    void leavingNameBox();
    void typingStopsAtTwentyBytes_data();
    void typingStopsAtTwentyBytes();
    void undoAndRedoOfTheName_data();
    void undoAndRedoOfTheName();
    void nameEmptiedByTheProgramLeavesNothingToUndo_data();
    void nameEmptiedByTheProgramLeavesNothingToUndo();
    void hoverGivesFocus_data();
    void hoverGivesFocus();
};

// Checks the fixed look of the window: captions, tooltips, stay-on-top, a sorted list, a red
// delete button and the first two links of the tab chain.
void TestSection::windowAsDesigned()
{
    TestApp app;
    app.Start();
    QCOMPARE(FormSection->Caption(), QStringLiteral("【所属部門・部署】　ユーザ初期設定登録"));
    QVERIFY(FormSection->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(FormSection->GroupBox1->title(), QStringLiteral("所属部門・部署名称初期設定登録　（10文字以内厳守）"));
    QCOMPARE(FormSection->Panel13->Caption(), QStringLiteral("名称入力"));
    QCOMPARE(FormSection->Edit1->toolTip(), QStringLiteral("入力ボックス"));
    QCOMPARE(FormSection->BitBtn01->text(), QStringLiteral("登録"));
    QCOMPARE(FormSection->BitBtn01->toolTip(), QStringLiteral("登録実行"));
    QCOMPARE(FormSection->BitBtn1->text(), QStringLiteral("削除"));
    QCOMPARE(FormSection->BitBtn1->toolTip(), QStringLiteral("選択削除実行"));
    QCOMPARE(FormSection->ListBox1->toolTip(), QStringLiteral("登録完了ビュー"));
    QVERIFY(FormSection->ListBox1->Sorted());

    // The delete button is drawn red.
    const QImage button = FormSection->BitBtn1->grab().toImage();
    // One pixel at mid-width, 3 pixels below the top edge. The thresholds accept any strong red;
    // for example red 200, green 40, blue 40 passes. The colour's name is printed on failure.
    const QColor middle = button.pixelColor(button.width() / 2, 3);
    QVERIFY2(middle.red() > 150 && middle.green() < 80 && middle.blue() < 80, qPrintable(middle.name()));

    // Tab order: name box, register, delete, list.
    QCOMPARE(FormSection->Edit1->nextInFocusChain(), static_cast<QWidget *>(FormSection->BitBtn01));
    QCOMPARE(FormSection->BitBtn01->nextInFocusChain(), static_cast<QWidget *>(FormSection->BitBtn1));
}

// With no settings file written, both the list and the master form's choices start empty. Opening
// and closing the window leaves the file reading back empty, returns to the main window and shows
// no message.
void TestSection::firstStartIsEmpty()
{
    TestApp app;
    app.Start();
    QCOMPARE(FormSection->ListBox1->Count(), 0);
    QCOMPARE(FormMmasta->ComBoxSection->count(), 0);

    FormSection->Show();
    FormSection->Close();
    QCOMPARE(app.ReadFile(kFile), QByteArray());
    QVERIFY(!FormSection->isVisible());
    QVERIFY(MainWindow()->isVisible());
    QVERIFY(app.ShownTexts().isEmpty());
}

// Show puts the focus in the name box and Hide empties it. Every later Show therefore begins with
// an empty box.
void TestSection::showFocusesAndHideClears()
{
    TestApp app;
    app.Start();
    FormSection->Show();
    QCOMPARE(FormSection->focusWidget(), static_cast<QWidget *>(FormSection->Edit1));
    FormSection->Edit1->setText(QStringLiteral("総務"));
    FormSection->Hide();
    QVERIFY(FormSection->Edit1->text().isEmpty());
}

// Rows for the register button. "list" is the list as shown before the close, and "stored" is the
// file afterwards, with a comma after every name including the last. "editAfter" is the box text:
// empty after a registration, kept after a refusal.
void TestSection::registerName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("selected");  // empty: no entry selected
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("message");  // empty: none
    QTest::addColumn<QString>("editAfter");
    QTest::addColumn<QString>("stored");

    const QString file = QStringLiteral("営業,経理,総務,");
    const QStringList unchanged{"営業", "経理", "総務"};
    // A name goes in before the selected entry, or at the end when none is selected. For example,
    // with 経理 selected at row 1, 販売 takes row 1 and 経理 moves to row 2.
    QTest::newRow("no selection: at the end") << file << QString() << QStringLiteral("販売")
                                              << QStringList{"営業", "経理", "総務", "販売"} << QString() << QString()
                                              << QStringLiteral("営業,経理,総務,販売,");
    QTest::newRow("before the selected entry") << file << QStringLiteral("経理") << QStringLiteral("販売")
                                               << QStringList{"営業", "販売", "経理", "総務"} << QString() << QString()
                                               << QStringLiteral("営業,販売,経理,総務,");
    QTest::newRow("duplicate kept") << file << QString() << QStringLiteral("営業")
                                    << QStringList{"営業", "経理", "総務", "営業"} << QString() << QString()
                                    << QStringLiteral("営業,経理,総務,営業,");
    QTest::newRow("into an empty list") << QString() << QString() << QStringLiteral("総務") << QStringList{"総務"}
                                        << QString() << QString() << QStringLiteral("総務,");
    // The register command itself does not measure the name.
    QTest::newRow("longer than 20 bytes") << file << QString() << QStringLiteral("営業推進第一グループ本")
                                          << QStringList{"営業", "経理", "総務", "営業推進第一グループ本"} << QString()
                                          << QString() << QStringLiteral("営業,経理,総務,営業推進第一グループ本,");
    QTest::newRow("full-width comma is a character") << file << QString() << QStringLiteral("営業，二課")
                                                     << QStringList{"営業", "経理", "総務", "営業，二課"} << QString()
                                                     << QString() << QStringLiteral("営業,経理,総務,営業，二課,");
    // Refused rows leave the file exactly as written at the start.
    QTest::newRow("empty refused") << file << QString() << QString() << unchanged << kEmptyName << QString() << file;
    QTest::newRow("comma refused") << file << QString() << QStringLiteral("営業,二課") << unchanged << kComma
                                   << QStringLiteral("営業,二課") << file;
    QTest::newRow("comma alone refused") << file << QStringLiteral("経理") << QStringLiteral(",") << unchanged
                                         << kComma << QStringLiteral(",") << file;
}

// The name is set with setText, so the typing limit does not apply and a 22-byte name reaches the
// register command. Success logs one line, "【所属部門（部署）登録】 " plus the name. Refusal logs nothing.
void TestSection::registerName()
{
    QFETCH(QString, file);
    QFETCH(QString, selected);
    QFETCH(QString, name);
    QFETCH(QStringList, list);
    QFETCH(QString, message);
    QFETCH(QString, editAfter);
    QFETCH(QString, stored);
    TestApp app;
    app.WriteFile(kFile, sjis(file));
    app.Start();
    FormSection->Show();
    if (!selected.isEmpty())
        clickEntry(selected);
    FormSection->Edit1->setText(name);
    // The focus leaves the name box before the click, as a click on the button would move it. Even
    // for the over-20-byte row the expected message list stays empty.
    FormSection->BitBtn01->setFocus();

    QTest::mouseClick(FormSection->BitBtn01, Qt::LeftButton);

    QCOMPARE(FormSection->ListBox1->Items(), list);
    QCOMPARE(app.ShownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(FormLog->Lines(),
             message.isEmpty() ? QStringList{QStringLiteral("【所属部門（部署）登録】 ") + name} : QStringList());
    QCOMPARE(FormSection->Edit1->text(), editAfter);
    // Whether registered or refused, the focus goes back to the name box for the next entry.
    QCOMPARE(FormSection->focusWidget(), static_cast<QWidget *>(FormSection->Edit1));

    FormSection->Close();
    QCOMPARE(app.ReadFile(kFile), sjis(stored));
}

// Both names are inserted before 営業, which stays selected throughout. Starting from the sorted
// list 営業, 総務, registering 販売 gives 販売, 営業, 総務, and then 経理 gives 販売, 経理, 営業, 総務.
void TestSection::registeredOrderKeptUntilClose()
{
    TestApp app;
    app.WriteFile(kFile, sjis(QStringLiteral("総務,営業,")));
    app.Start();
    FormSection->Show();
    clickEntry(QStringLiteral("営業"));
    for (const QString &name : {QStringLiteral("販売"), QStringLiteral("経理")}) {
        FormSection->Edit1->setText(name);
        CLICK(FormSection, "BitBtn01");
    }
    // Both went in before the entry still selected; the master form still has the old load.
    QCOMPARE(FormSection->ListBox1->Items(), (QStringList{"販売", "経理", "営業", "総務"}));
    QCOMPARE(comboItems(), (QStringList{"総務", "営業"}));

    // The close writes the list in its shown order. The master form reloads from the file in that
    // same order, while the list itself is sorted again.
    FormSection->Close();
    QCOMPARE(app.ReadFile(kFile), sjis(QStringLiteral("販売,経理,営業,総務,")));
    QCOMPARE(comboItems(), (QStringList{"販売", "経理", "営業", "総務"}));
    QCOMPARE(FormSection->ListBox1->Items(), (QStringList{"営業", "経理", "総務", "販売"}));

    // The next start reads the same.
    app.Stop();
    app.Start();
    QCOMPARE(comboItems(), (QStringList{"販売", "経理", "営業", "総務"}));
    QCOMPARE(FormSection->ListBox1->Items(), (QStringList{"営業", "経理", "総務", "販売"}));
}

// The settings file is code page 932 on one line: a name it cannot hold as
// typed comes by a paste (or an input method) and is refused whole, a
// character the code page lacks and one it would give back as another alike.
void TestSection::unusableCharactersRefused_data()
{
    // "readBack" is what the file and the master form hold after registering. It differs from the
    // pasted name where the code page folds a character onto its own spelling.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readBack");  // empty: refused
    QTest::newRow("emoji") << QStringLiteral("営業😀") << QString();
    QTest::newRow("kanji outside the code page") << QStringLiteral("𠮷野") << QString();
    // Written as the bytes of "\", "~" and a blank, they would come back as those.
    QTest::newRow("yen sign") << QStringLiteral("営業¥") << QString();
    QTest::newRow("overline") << QStringLiteral("‾営業") << QString();
    QTest::newRow("no-break space") << QStringLiteral("営業\u00A0二課") << QString();
    // What the code page holds goes in and comes back as it was.
    QTest::newRow("question mark") << QStringLiteral("営業?") << QStringLiteral("営業?");
    QTest::newRow("half-width kana") << QStringLiteral("ｿｳﾑ") << QStringLiteral("ｿｳﾑ");
    QTest::newRow("NEC special character") << QStringLiteral("①営業") << QStringLiteral("①営業");
    QTest::newRow("backslash") << QStringLiteral("営業\\") << QStringLiteral("営業\\");
    // Folded onto the code page's spelling of the same glyph.
    QTest::newRow("wave dash: the code page's tilde") << QStringLiteral("〜営業") << QStringLiteral("～営業");
    QTest::newRow("minus sign: the code page's hyphen-minus") << QStringLiteral("営業−1") << QStringLiteral("営業－1");
}

// The name is pasted, because these characters can't be typed as keys. The box keeps the paste
// unchanged, so the refusal comes only from the register command.
void TestSection::unusableCharactersRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, readBack);
    const bool refused = readBack.isEmpty();
    TestApp app;
    app.WriteFile(kFile, sjis(QStringLiteral("総務,経理,")));
    app.Start();
    FormSection->Show();
    paste(FormSection->Edit1, name);
    QCOMPARE(FormSection->Edit1->text(), name);

    CLICK(FormSection, "BitBtn01");

    if (refused) {
        QCOMPARE(app.ShownTexts(), QStringList{kUnusable});
        QCOMPARE(FormSection->ListBox1->Items(), (QStringList{"経理", "総務"}));
        QCOMPARE(FormLog->Lines(), QStringList());
        QCOMPARE(FormSection->Edit1->text(), name);
        QCOMPARE(FormSection->focusWidget(), static_cast<QWidget *>(FormSection->Edit1));
    } else {
        QVERIFY(app.ShownTexts().isEmpty());
        // The list shows the name as pasted; only the file and the master form get readBack. For
        // example, 〜営業 shows in the list while ～営業 is stored.
        QCOMPARE(FormSection->ListBox1->Items(), (QStringList{"経理", "総務", name}));
    }

    FormSection->Close();
    // No entry is selected, so the new name is appended after the list's sorted pair, and the file
    // keeps that order.
    const QStringList stored = refused ? QStringList{"経理", "総務"} : QStringList{"経理", "総務", readBack};
    QCOMPARE(app.ReadFile(kFile), sjis(stored.join(QLatin1Char(',')) + QLatin1Char(',')));
    QCOMPARE(comboItems(), stored);
}

// A paste that brings a character no stored text may hold is taken back,
// and once the paste is over the window says why; line breaks round a paste
// (a cell copied from a spreadsheet) are dropped, and the 20-byte limit
// counts what is left, taken back without a word.
void TestSection::unstorablePasteTakenBack_data()
{
    // "text" is the box after the paste. "refused" means a message follows once the event loop
    // runs. A take-back past 20 bytes shows nothing: for example, eigyo (5 bytes) plus a
    // 12-character full-width paste (24 bytes) is 29, so the paste is undone silently.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");  // the box's text after the paste
    QTest::addColumn<bool>("refused");  // the window says why
    const QString eigyo = QStringLiteral("eigyo");
    QTest::newRow("line break first") << eigyo << QStringLiteral("\n二課") << QStringLiteral("eigyo二課") << false;
    QTest::newRow("a cell with its return and line break")
        << QString() << QStringLiteral("二課\r\n") << QStringLiteral("二課") << false;
    QTest::newRow("carriage return and line break alone") << eigyo << QStringLiteral("\r\n") << eigyo << false;
    QTest::newRow("line break inside") << eigyo << QStringLiteral("二\n課") << eigyo << true;
    QTest::newRow("tab") << eigyo << QStringLiteral("\t二課") << eigyo << true;
    QTest::newRow("NUL") << eigyo << QChar(0) + QStringLiteral("二課") << eigyo << true;
    QTest::newRow("DEL") << eigyo << QStringLiteral("\x7f") << eigyo << true;
    QTest::newRow("line separator") << eigyo << QStringLiteral("\u2028二課") << eigyo << true;
    QTest::newRow("right-to-left override") << eigyo << QStringLiteral("\u202E二課") << eigyo << true;
    QTest::newRow("isolate") << eigyo << QStringLiteral("\u2066二課\u2069") << eigyo << true;
    QTest::newRow("line break in a paste past the limit")
        << eigyo << QStringLiteral("\n営業推進第一グループ本部") << eigyo << false;
    // 15 full-width characters come to 30 bytes once the line break is dropped, so the whole paste
    // is taken back and the box stays empty.
    QTest::newRow("a 30-byte cell with its line break")
        << QString() << QStringLiteral("営業推進第一グループ本部総務課\n") << QString() << false;
    // 10 full-width characters are exactly 20 bytes, so the paste stays once its line break is
    // dropped.
    QTest::newRow("a 20-byte cell with its line break")
        << QString() << QStringLiteral("営業推進第一グループ\n") << QStringLiteral("営業推進第一グループ") << false;
}

// The message must not appear during the paste itself. It appears only after processEvents, so it
// is queued rather than shown inside the paste handler.
void TestSection::unstorablePasteTakenBack()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    TestApp app;
    app.WriteFile(kFile, sjis(QStringLiteral("総務,経理,")));
    app.Start();
    FormSection->Show();
    FormSection->Edit1->setFocus();
    QTest::keyClicks(FormSection->Edit1, typed);

    paste(FormSection->Edit1, pasted);

    QCOMPARE(FormSection->Edit1->text(), text);
    // After a paste or a take-back, the cursor sits at the end of the text.
    QCOMPARE(FormSection->Edit1->cursorPosition(), text.size());
    QVERIFY(app.ShownTexts().isEmpty());
    QCoreApplication::processEvents();
    const QStringList said =
        refused ? QStringList{QStringLiteral("▼ 所属部門・部署名称に使用できない文字が含まれています．．．登録拒否！")}
                : QStringList();
    QCOMPARE(app.ShownTexts(), said);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(FormSection->Edit1));
    if (text.isEmpty())
        return;
    // Registering what is left must not bring the message a second time.
    CLICK(FormSection, "BitBtn01");
    QCOMPARE(app.ShownTexts(), said);
    FormSection->Close();
    // Both sides are sorted because the new name's position in the file is not what this test
    // checks.
    QStringList names{QStringLiteral("経理"), QStringLiteral("総務"), text};
    QStringList stored = settings::SplitValues(ui::FromCp932(app.ReadFile(kFile)));
    std::sort(names.begin(), names.end());
    std::sort(stored.begin(), stored.end());
    QCOMPARE(stored, names);
}

// A refused paste followed at once by the window's close: the refusal is
// not shown over the main window.
void TestSection::refusalGoneWithTheWindow()
{
    // The refusal is queued after the paste. A close that comes before the event loop runs means
    // it is never shown, not even over the main window.
    TestApp app;
    app.Start();
    FormSection->Show();
    QTest::keyClicks(FormSection->Edit1, QStringLiteral("eigyo"));
    // A tab inside the paste gets the paste refused. The box keeps the typed text.
    paste(FormSection->Edit1, QStringLiteral("二\t課"));
    QCOMPARE(FormSection->Edit1->text(), QStringLiteral("eigyo"));

    FormSection->close();
    QCoreApplication::processEvents();

    QVERIFY(!FormSection->isVisible());
    QCOMPARE(app.ShownTexts(), QStringList());
}

// The file is read up to 4096 bytes: a name that would end past them is refused.
void TestSection::registrationPastFileLimitRefused_data()
{
    // The box accepts all three names, since none is over 20 bytes. The limit here is the file's
    // 4096 bytes: 9 full-width characters are 18 bytes plus a comma, 19, so 4077 + 19 = 4096, and
    // one more byte is refused.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    // The list holds 4077 bytes; the name and its comma take the rest, or one byte more.
    QTest::newRow("to the last byte") << QStringLiteral("営業推進第一グルー") << false;
    QTest::newRow("one byte past") << QStringLiteral("営業推進第一グルーA") << true;
    QTest::newRow("a whole name past") << QStringLiteral("営業推進第一グループ") << true;
}

void TestSection::registrationPastFileLimitRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    // 194 names of "Dept" plus 16 zero-padded digits take 20 bytes each and 21 with a comma, which
    // is 4074 bytes. With "ab," that makes 4077, as the check below asserts.
    QStringList names{QStringLiteral("ab")};  // in sorted order, so the list shows them as the file holds them
    for (int i = 0; i < 194; ++i)
        names << QStringLiteral("Dept%1").arg(i, 16, 10, QLatin1Char('0'));
    const QByteArray file = settings::Compose(names);
    QCOMPARE(file.size(), 4077);
    TestApp app;
    app.WriteFile(kFile, file);
    app.Start();
    FormSection->Show();
    // CommitText enters the name as a commit, so it passes the box's 20-byte check the way the
    // user's input would.
    CommitText(FormSection->Edit1, name);

    CLICK(FormSection, "BitBtn01");

    QCOMPARE(app.ShownTexts(), refused ? QStringList{kListFull} : QStringList());
    QCOMPARE(FormSection->ListBox1->Items(), refused ? names : names + QStringList{name});
    QCOMPARE(FormLog->Lines().size(), refused ? 0 : 1);
    QCOMPARE(FormSection->Edit1->text(), refused ? name : QString());
    FormSection->Close();
    // 4096 means the name and its comma were stored exactly up to the limit the file is read to.
    QCOMPARE(app.ReadFile(kFile).size(), refused ? 4077 : 4096);

    // The next start reads every name stored.
    app.Stop();
    app.Start();
    // After a restart, the list shows every stored name, including the one that ends on byte 4096.
    QCOMPARE(FormSection->ListBox1->Items(), refused ? names : names + QStringList{name});
}

void TestSection::deleteName_data()
{
    // "list" is the list after the delete and also what the file and the master form must hold
    // after the close. "log" is empty when nothing was deleted.
    QTest::addColumn<QString>("clicked");    // empty: no entry clicked
    QTest::addColumn<bool>("currentOnly");   // the list has a current row but nothing selected
    QTest::addColumn<QString>("typed");      // text in the box at the time of the delete
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("editAfter");

    const QStringList all{"営業", "経理", "総務"};
    QTest::newRow("clicked entry") << QStringLiteral("経理") << false << QStringLiteral("経理")
                                   << QStringList{"営業", "総務"} << QString()
                                   << QStringLiteral("【所属部門（部署）削除】 経理") << QString();
    // The log names what was removed, not what the box holds.
    QTest::newRow("box edited after the click") << QStringLiteral("経理") << false << QStringLiteral("経理部")
                                                << QStringList{"営業", "総務"} << QString()
                                                << QStringLiteral("【所属部門（部署）削除】 経理") << QString();
    // The box emptied by hand does not stop the delete. The selection alone decides what is
    // removed.
    QTest::newRow("box emptied after the click") << QStringLiteral("総務") << false << QString()
                                                 << QStringList{"営業", "経理"} << QString()
                                                 << QStringLiteral("【所属部門（部署）削除】 総務") << QString();
    // Without a selection, the box text stays and nothing is logged.
    QTest::newRow("nothing selected") << QString() << false << QStringLiteral("総務") << all << kNothingToDelete
                                      << QString() << QStringLiteral("総務");
    QTest::newRow("current row but nothing selected")
        << QString() << true << QStringLiteral("営業") << all << kNothingToDelete << QString() << QStringLiteral("営業");
}

void TestSection::deleteName()
{
    QFETCH(QString, clicked);
    QFETCH(bool, currentOnly);
    QFETCH(QString, typed);
    QFETCH(QStringList, list);
    QFETCH(QString, message);
    QFETCH(QString, log);
    QFETCH(QString, editAfter);
    TestApp app;
    app.WriteFile(kFile, sjis(QStringLiteral("総務,経理,営業,")));
    app.Start();
    FormSection->Show();
    if (!clicked.isEmpty())
        clickEntry(clicked);
    // NoUpdate moves only the current row. ItemIndex then reports 0 while nothing is selected, and
    // the delete still refuses, so it goes by the selection.
    if (currentOnly) {
        // As the list does by itself when it takes the focus.
        auto *model = FormSection->ListBox1->selectionModel();
        model->setCurrentIndex(FormSection->ListBox1->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        QCOMPARE(FormSection->ListBox1->ItemIndex(), 0);
    }
    FormSection->Edit1->setText(typed);

    QTest::mouseClick(FormSection->BitBtn1, Qt::LeftButton);

    QCOMPARE(FormSection->ListBox1->Items(), list);
    QCOMPARE(app.ShownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(FormLog->Lines(), log.isEmpty() ? QStringList() : QStringList{log});
    QCOMPARE(FormSection->Edit1->text(), editAfter);

    // The file order is the list's sorted order: it was written 総務, 経理, 営業 and comes back as 営業,
    // 経理, 総務 minus the deleted name.
    FormSection->Close();
    QCOMPARE(app.ReadFile(kFile), sjis(list.join(QLatin1Char(',')) + QLatin1Char(',')));
    QCOMPARE(comboItems(), list);
}

// A delete leaves no entry selected. The second click gets kNothingToDelete and adds no second log
// line.
void TestSection::deleteAgainNeedsNewChoice()
{
    TestApp app;
    app.WriteFile(kFile, sjis(QStringLiteral("営業,経理,総務,")));
    app.Start();
    FormSection->Show();
    clickEntry(QStringLiteral("営業"));
    CLICK(FormSection, "BitBtn1");
    CLICK(FormSection, "BitBtn1");
    QCOMPARE(FormSection->ListBox1->Items(), (QStringList{"経理", "総務"}));
    QCOMPARE(app.ShownTexts(), QStringList{kNothingToDelete});
    QCOMPARE(FormLog->Lines(), QStringList{QStringLiteral("【所属部門（部署）削除】 営業")});
}

// The list is sorted, so row 1 is 経理. The click replaces whatever the box held with it.
void TestSection::clickShowsName()
{
    TestApp app;
    app.WriteFile(kFile, sjis(QStringLiteral("営業,経理,")));
    app.Start();
    FormSection->Show();
    FormSection->Edit1->setText(QStringLiteral("総務"));
    ui::TListBox *list = FormSection->ListBox1;
    const QRect rect = list->RowRect(1);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());

    QCOMPARE(FormSection->Edit1->text(), QStringLiteral("経理"));
    QCOMPARE(FormSection->SelectedIndex(), 1);
}

// The window is activated so focus changes are real. QApplication::focusWidget reports focus only
// in the active window.
void TestSection::enterMovesToRegisterButton()
{
    TestApp app;
    app.Start();
    FormSection->Show();
    QVERIFY(ActivateWindow(FormSection));
    FormSection->Edit1->setFocus();
    QSignalSpy returns(FormSection->Edit1, &QLineEdit::returnPressed);

    QTest::keyClicks(FormSection->Edit1, QStringLiteral("abc"));
    QTest::keyClick(FormSection->Edit1, Qt::Key_Return);

    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(FormSection->BitBtn01));
    // Return is consumed before QLineEdit handles it, so returnPressed never fires and nothing is
    // registered.
    QCOMPARE(returns.count(), 0);  // swallowed
    QCOMPARE(FormSection->Edit1->text(), QStringLiteral("abc"));
    QVERIFY(app.ShownTexts().isEmpty());
}

// Up to 20 bytes, leaving the box sends the focus to the register button, whatever the user aimed
// at. Past 20 bytes, the message shows and the focus goes where the user moved it.
void TestSection::leavingNameBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target");  // where the user moves the focus
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("short name: to the register button") << QStringLiteral("総務") << "BitBtn1" << "BitBtn01"
                                                        << QStringList();
    QTest::newRow("20 bytes: to the register button") << QStringLiteral("営業推進第一グループ") << "ListBox1"
                                                      << "BitBtn01" << QStringList();
    // A longer name comes only from a clicked entry; the user's move stands.
    QTest::newRow("22 bytes: message") << QStringLiteral("営業推進第一グループ本") << "BitBtn1" << "BitBtn1"
                                       << QStringList{kTooLong};
    QTest::newRow("21 ASCII bytes: message") << QString(21, QLatin1Char('a')) << "ListBox1" << "ListBox1"
                                             << QStringList{kTooLong};
}

// setText sets names the typing limit would stop. MouseFocusReason makes the move look like the
// user's click on the target.
void TestSection::leavingNameBox()
{
    QFETCH(QString, text);
    QFETCH(QString, target);
    QFETCH(QString, focused);
    QFETCH(QStringList, messages);
    TestApp app;
    app.Start();
    FormSection->Show();
    QVERIFY(ActivateWindow(FormSection));
    FormSection->Edit1->setText(text);
    FormSection->Edit1->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(FormSection->Edit1));

    FormSection->findChild<QWidget *>(target)->setFocus(Qt::MouseFocusReason);

    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(app.ShownTexts(), messages);
    QCOMPARE(FormSection->Edit1->text(), text);
}

// Each input step is one commit, or "<BS>". A commit that would pass 20 bytes is dropped whole.
// For example, a full-width name of 16 bytes refuses "ープ本" (to 22 bytes) and takes "ープ" (to 20
// bytes).
void TestSection::typingStopsAtTwentyBytes_data()
{
    QTest::addColumn<QString>("start");     // set by a click on an entry
    QTest::addColumn<QStringList>("input");  // commits in order; "<BS>" is a backspace
    QTest::addColumn<QString>("result");
    QTest::newRow("ASCII") << QString() << QStringList(25, QStringLiteral("a")) << QString(20, QLatin1Char('a'));
    QTest::newRow("full-width counts 2") << QString() << QStringList(11, QStringLiteral("営"))
                                         << QString(10, QChar(0x55B6));
    // "a" and 9 full-width characters make 19 bytes. The 10th would make 21 and is dropped, and
    // "b" fills the 20th byte.
    QTest::newRow("odd byte left over") << QString()
                                        << (QStringList{"a"} + QStringList(10, QStringLiteral("営")) + QStringList{"b"})
                                        << QStringLiteral("a") + QString(9, QChar(0x55B6)) + QStringLiteral("b");
    QTest::newRow("a commit past the limit is refused whole")
        << QStringLiteral("営業推進第一グル") << QStringList{"ープ本", "ープ"} << QStringLiteral("営業推進第一グループ");
    QTest::newRow("half-width kana count 1") << QString() << QStringList(21, QStringLiteral("ｶ")) << QString(20, QChar(0xFF76));
    // A longer name from the list may be shortened, but not made longer.
    QTest::newRow("long name shortened") << QStringLiteral("営業推進第一グループ本")
                                         << QStringList{"a", "<BS>", "a", "<BS>", "a"}
                                         << QStringLiteral("営業推進第一グルーa");
}

void TestSection::typingStopsAtTwentyBytes()
{
    QFETCH(QString, start);
    QFETCH(QStringList, input);
    QFETCH(QString, result);
    TestApp app;
    app.Start();
    FormSection->Show();
    FormSection->Edit1->setText(start);
    // The cursor goes to the end without selecting, so each commit appends rather than replacing
    // the set text.
    FormSection->Edit1->end(false);
    for (const QString &step : input) {
        if (step == QLatin1String("<BS>"))
            QTest::keyClick(FormSection->Edit1, Qt::Key_Backspace);
        else
            CommitText(FormSection->Edit1, step);
    }
    QCOMPARE(FormSection->Edit1->text(), result);
    QVERIFY(ui::Cp932Length(result) <= 20);
}

// The 20-byte take-back is one step of the box's undo: an undo and a redo
// after it leave nothing in the name that was not typed, and an undo back to
// a longer name from the list is no typing past the limit.
void TestSection::undoAndRedoOfTheName_data()
{
    // Row 1: 青木 is 4 bytes. The 22-byte paste would make 26, so it is taken back as one undo step,
    // and undo then redo still leave 青木. Typing う makes 6 bytes. Row 2: undo restores a 22-byte
    // name from the list without a message.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("steps");  // "paste …", "click …" (an entry), a key by name, else typed
    QTest::addColumn<QString>("text");       // the box's text at the end
    QTest::addColumn<QString>("stored");     // registered and stored at the close; empty: not registered
    QTest::newRow("a paste past the limit, undone and redone, then typing")
        << QStringLiteral("総務,経理,")
        << QStringList{QStringLiteral("paste 青木"), QStringLiteral("End"), QStringLiteral("paste ") + QString(11, QChar(0x55B6)),
                       QStringLiteral("undo"), QStringLiteral("redo"), QStringLiteral("う")}
        << QStringLiteral("青木う") << QStringLiteral("青木う");
    QTest::newRow("an undo back to a longer name from the list")
        << QStringLiteral("営業推進第一グループ本,総務,")
        << QStringList{QStringLiteral("click 営業推進第一グループ本"), QStringLiteral("End"), QStringLiteral("Backspace"),
                       QStringLiteral("undo")}
        << QStringLiteral("営業推進第一グループ本") << QString();
}

// Steps run in order with the focus in the box. A click on an entry takes the focus, so it is
// given back after.
void TestSection::undoAndRedoOfTheName()
{
    QFETCH(QString, file);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    TestApp app;
    app.WriteFile(kFile, sjis(file));
    app.Start();
    FormSection->Show();
    QLineEdit *edit = FormSection->Edit1;
    edit->setFocus();
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("paste "))) {
            paste(edit, step.mid(6));
        } else if (step.startsWith(QLatin1String("click "))) {
            clickEntry(step.mid(6));
            edit->setFocus();
        } else if (step == QLatin1String("End")) {
            QTest::keyClick(edit, Qt::Key_End);
        } else if (step == QLatin1String("Backspace")) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else if (step == QLatin1String("undo")) {
            QTest::keySequence(edit, QKeySequence::Undo);
        } else if (step == QLatin1String("redo")) {
            QTest::keySequence(edit, QKeySequence::Redo);
        } else {
            // Plain text goes in one key event per character, carrying the text with Key_unknown,
            // as typed input rather than a commit.
            for (const QChar c : step)
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    QCoreApplication::processEvents();
    QCOMPARE(edit->text(), text);
    QVERIFY(app.ShownTexts().isEmpty());
    if (stored.isEmpty())
        return;
    CLICK(FormSection, "BitBtn01");
    FormSection->Close();
    QVERIFY(settings::SplitValues(ui::FromCp932(app.ReadFile(kFile))).contains(stored));
    // The stored bytes must hold no ASCII blank.
    QVERIFY(!app.ReadFile(kFile).contains(' '));
}

void TestSection::nameEmptiedByTheProgramLeavesNothingToUndo_data()
{
    // "clicked" names a list entry that fills the box through a click. Empty means the name is
    // committed by hand instead.
    QTest::addColumn<QString>("clicked");  // the entry that puts the name in; empty: the name typed
    QTest::addColumn<QString>("command");  // "close" (and show again), else the button clicked
    QTest::newRow("window closed and shown again") << QString() << "close";
    QTest::newRow("削除") << QStringLiteral("経理") << "BitBtn1";
}

// A name emptied by hand, then emptied again by the window (its close, or
// 削除): the box's undo and redo reach nothing from before.
void TestSection::nameEmptiedByTheProgramLeavesNothingToUndo()
{
    QFETCH(QString, clicked);
    QFETCH(QString, command);
    TestApp app;
    app.WriteFile(kFile, sjis(QStringLiteral("総務,経理,営業,")));
    app.Start();
    app.Connect();
    MainWindow()->Show();
    app.ClearShown();
    TRIGGER(MainWindow(), "N17");
    QVERIFY(ActivateWindow(FormSection));
    QLineEdit *edit = FormSection->Edit1;
    if (!clicked.isEmpty())
        clickEntry(clicked);
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
    if (clicked.isEmpty())
        CommitText(edit, QStringLiteral("経理部"));
    QVERIFY(!edit->text().isEmpty());
    // Select all, then Backspace, empties the box by hand. That step goes into the box's undo
    // history.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString());

    if (command == QLatin1String("close")) {
        FormSection->Close();
        QVERIFY(MainWindow()->isVisible());
        TRIGGER(MainWindow(), "N17");
        QVERIFY(ActivateWindow(FormSection));
    } else {
        CLICK(FormSection, command);
    }
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
    QTest::keySequence(edit, QKeySequence::Undo);

    QCOMPARE(edit->text(), QString());
    // The window's own emptying clears the undo history as well as the text. Otherwise undo would
    // bring back the name emptied by hand.
    QCOMPARE(UndoAndRedoOffered(edit), QStringList());
    QVERIFY(app.ShownTexts().isEmpty());
}

// One row per control that takes the focus when the mouse moves over it.
void TestSection::hoverGivesFocus_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("Edit1MouseMove") << "Edit1";
    QTest::newRow("BitBtn01MouseMove") << "BitBtn01";
    QTest::newRow("BitBtn1MouseMove") << "BitBtn1";
    QTest::newRow("ListBox1MouseMove") << "ListBox1";
}

void TestSection::hoverGivesFocus()
{
    QFETCH(QString, control);
    TestApp app;
    app.WriteFile(kFile, sjis(QStringLiteral("営業,")));
    app.Start();
    FormSection->Show();
    QWidget *w = FormSection->findChild<QWidget *>(control);
    QVERIFY(w);
    // Start from another control so the move has something to change.
    (control == QLatin1String("BitBtn1") ? FormSection->BitBtn01 : FormSection->BitBtn1)->setFocus();
    auto *list = qobject_cast<QAbstractScrollArea *>(w);
    QWidget *surface = list ? list->viewport() : w;
    // Without mouse tracking, Qt sends no button-less move events, so a real hover would not reach
    // the widget.
    QVERIFY(surface->hasMouseTracking());

    moveMouseOver(surface);

    QCOMPARE(FormSection->focusWidget(), w);
}

TEST_MAIN(TestSection)
#include "tst_section.moc"
